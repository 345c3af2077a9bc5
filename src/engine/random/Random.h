#pragma once

#include <cstdint>

namespace engine {

// A seeded random stream with our own draws, so a replay gives the same numbers on every platform.
// The generator is xoshiro256** with its state filled from the seed by SplitMix64; no std::
// distribution is used anywhere, because their results differ between standard libraries.
class Random {
  public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    // Restarts the stream: the same seed always gives the same sequence.
    void Seed(uint64_t seed);
    uint64_t NextU64();
    // The high half of NextU64 (the better-mixed bits).
    uint32_t NextU32() { return static_cast<uint32_t>(NextU64() >> 32); }
    // Uniform over [min, max) with no modulo bias; returns min when max <= min.
    int Range(int min, int max);
    // Uniform over [min, max], both ends included; between the two when max < min.
    float Range(float min, float max);

  private:
    uint64_t m_state[4] = {0, 0, 0, 0};
};

}  // namespace engine
