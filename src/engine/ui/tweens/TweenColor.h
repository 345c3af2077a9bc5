#pragma once

#include "engine/core/Math.h"
#include "engine/ui/tweens/UIValueTween.h"

namespace engine {

// Tweens the colour of the object's UIWidget, else its SpriteRenderer.
class TweenColor : public UIValueTween<TweenColor, Color> {
  public:
    TweenColor() { from = to = Color::White(); }
    Color Value() const;
    void SetValue(Color v);
};

}  // namespace engine
