#pragma once

#include <functional>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenControl.h"

namespace engine {

struct TweenData;

// Game code's grip on one tween; safe to keep after the tween ends.
class TweenHandle : public TweenControl<TweenHandle> {
  public:
    TweenHandle() = default;
    explicit TweenHandle(TweenRef ref) : TweenControl(ref) {}

    TweenHandle SetEase(Ease ease) const;
    // A custom curve on [0, 1]; it should map 0 to 0 and 1 to 1.
    TweenHandle SetEase(std::function<float(float)> curve) const;
    // The given value is added to the start value (end = start + value). Set before the tween starts.
    TweenHandle SetRelative(bool relative = true) const;
    // Plays from the given value to the current one. Set before the tween starts.
    TweenHandle From() const;
    // The duration is read as units per second; the real duration follows from the distance when the
    // tween starts. Ignored inside a sequence.
    TweenHandle SetSpeedBased(bool speedBased = true) const;

  private:
    TweenData* Data() const;
    // Settings that shape the start and end values only count before the start values are taken.
    TweenData* DataBeforeStart(const char* what) const;
};

}  // namespace engine
