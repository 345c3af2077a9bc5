#pragma once

#include <cstdint>

namespace engine {

// The easing curves a tween can use; OutQuad is the default.
enum class Ease : uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Count  // not a curve: the number of curves
};

// Evaluation of the easing curves on normalised time.
class Easing {
  public:
    // t is clamped to [0, 1]; the result is exactly 0 at 0 and exactly 1 at 1 for every curve
    // (Back and Elastic overshoot in between). An out-of-range ease evaluates as Linear.
    static float Evaluate(Ease ease, float t);
    static const char* Name(Ease ease);
};

}  // namespace engine
