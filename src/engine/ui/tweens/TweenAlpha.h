#pragma once

#include "engine/core/Math.h"
#include "engine/ui/tweens/UIValueTween.h"

namespace engine {

// Tweens the alpha of the object's UIPanel, else its UIWidget, else its SpriteRenderer.
class TweenAlpha : public UIValueTween<TweenAlpha, float> {
  public:
    TweenAlpha() { from = to = 1; }
    float Value() const;
    void SetValue(float v);
};

}  // namespace engine
