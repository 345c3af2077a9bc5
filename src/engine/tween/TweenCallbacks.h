#pragma once

#include <functional>

#include "engine/tween/TweenId.h"

namespace engine {

// The rarely touched part of a tween or sequence: callbacks and tag.
struct TweenCallbacks {
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onStepComplete;  // end of every loop
    std::function<void()> onComplete;
    std::function<void()> onKill;
    TweenId id;
};

}  // namespace engine
