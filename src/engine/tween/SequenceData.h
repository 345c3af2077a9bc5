#pragma once

#include <functional>
#include <vector>

#include "engine/tween/TweenCallbacks.h"
#include "engine/tween/TweenRef.h"
#include "engine/tween/TweenTimeline.h"

namespace engine {

// One sequence slot: a timeline of child tweens, child sequences and callbacks.
struct SequenceData {
    // A child placed at `time`; a callback when child.generation is 0.
    struct Entry {
        double time = 0;
        TweenRef child;
        std::function<void()> callback;
    };

    TweenTimeline timeline;       // duration: one loop, grown by every append
    bool startPassFired = false;  // callbacks at the start of the current pass have run
    double lastPlaced = 0;        // where Join places the next child
    std::vector<Entry> entries;   // sorted by time; equal times keep insertion order
    TweenCallbacks callbacks;
};

}  // namespace engine
