#pragma once

#include "engine/core/Math.h"
#include "engine/ui/tweens/UIValueTween.h"

namespace engine {

// Tweens the object's local scale.
class TweenScale : public UIValueTween<TweenScale, Vec3> {
  public:
    TweenScale() { from = to = Vec3::One(); }
    Vec3 Value() const;
    void SetValue(Vec3 v);
};

}  // namespace engine
