#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/Object.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

enum class TweenLife : uint8_t { Free, Alive, Killed };

// Play state shared by tweens and sequences. `time` runs over delay + loops; `position` is the part
// after the delay.
struct TweenTimeline {
    uint32_t generation = 1;
    TweenLife life = TweenLife::Free;
    LoopType loopType = LoopType::Restart;
    bool playing = true;
    bool touched = false;        // positioned at least once
    bool started = false;        // past its delay once (start values taken)
    bool startFired = false;     // OnStart has run
    bool completeFired = false;  // OnComplete has run for the current pass
    bool inSequence = false;     // owned by a sequence; no longer runs on its own
    bool completing = false;     // inside Kill(complete)
    bool hasOnUpdate = false;    // spares a look at the callbacks every frame
    ObjectId link;               // killed silently once this object is gone
    int loops = 1;               // -1: infinite
    int completedLoops = 0;
    float delay = 0;
    double duration = 0;  // one loop (units per second for a speed-based tween until it starts)
    double time = 0;
    double position = 0;

    // Fresh state for a slot taken from the pool; the generation carries on so old handles stay dead.
    void Revive() {
        const uint32_t keep = generation;
        *this = TweenTimeline{};
        generation = keep;
        life = TweenLife::Alive;
    }

    bool Infinite() const { return loops < 0; }
    double Full() const { return Infinite() ? std::numeric_limits<double>::infinity() : duration * loops; }
    double Total() const { return delay + Full(); }
    bool AtEnd() const { return touched && !Infinite() && time >= Total(); }

    // Index of the loop played at `pos`; the last loop at the very end.
    int LoopAt(double pos) const {
        if (duration <= 0)
            return Infinite() ? 0 : loops - 1;
        if (!Infinite() && pos >= Full())
            return loops - 1;
        const double k = std::max(0.0, pos / duration);
        const int cap = Infinite() ? std::numeric_limits<int>::max() - 1 : loops - 1;
        return k >= cap ? cap : static_cast<int>(k);
    }

    int CompletedLoopsAt(double pos) const {
        if (!Infinite() && pos >= Full())
            return loops;
        if (duration <= 0)
            return 0;
        const double k = std::max(0.0, pos / duration);
        return k >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(k);
    }
};

}  // namespace engine
