/*
 * Drives a whole colour, alpha included. The component is looked up on each call, so both methods
 * must test in the same order.
 */
#include "engine/ui/tweens/TweenColor.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIWidget.h"

namespace engine {

Color TweenColor::Value() const {
    if (const auto* widget = gameObject().GetComponent<UIWidget>())
        return widget->color;
    if (const auto* sprite = gameObject().GetComponent<SpriteRenderer>())
        return sprite->color;
    // Without a widget or sprite, Begin starts from white and SetValue changes nothing.
    return Color::White();
}

void TweenColor::SetValue(Color v) {
    if (auto* widget = gameObject().GetComponent<UIWidget>())
        widget->color = v;
    else if (auto* sprite = gameObject().GetComponent<SpriteRenderer>())
        sprite->color = v;
}

}  // namespace engine
