#pragma once

#include "engine/core/Math.h"
#include "engine/ui/tweens/UIValueTween.h"

namespace engine {

// Tweens the object's local Euler angles in degrees, each angle on its own with no wrapping,
// so 0 to 720 is two whole turns.
class TweenRotation : public UIValueTween<TweenRotation, Vec3> {
  public:
    Vec3 Value() const;
    void SetValue(Vec3 v);
};

}  // namespace engine
