#pragma once

#include "engine/random/Random.h"

namespace engine {

// A setting that is either one constant or drawn anew, uniformly between two constants, each time it is
// used (per particle). Converts from a plain float so `main.startSize = 0.5f` reads naturally.
struct FloatRange {
    float min = 0;
    float max = 0;
    bool random = false;

    constexpr FloatRange() = default;
    constexpr FloatRange(float constant) : min(constant), max(constant) {}  // NOLINT: implicit by design
    static constexpr FloatRange Constant(float value) { return FloatRange(value); }
    static constexpr FloatRange Between(float a, float b) {
        FloatRange r;
        r.min = a;
        r.max = b;
        r.random = true;
        return r;
    }

    float Pick(Random& rng) const { return random ? rng.Range(min, max) : min; }
};

}  // namespace engine
