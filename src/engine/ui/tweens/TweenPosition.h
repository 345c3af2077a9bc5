#pragma once

#include "engine/core/Math.h"
#include "engine/ui/tweens/UIValueTween.h"

namespace engine {

// Tweens the object's local position.
class TweenPosition : public UIValueTween<TweenPosition, Vec3> {
  public:
    Vec3 Value() const;
    void SetValue(Vec3 v);
};

}  // namespace engine
