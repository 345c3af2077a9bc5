/*
 * Gives the tween base one opacity to read and write. Both methods look the component up again on
 * each call and must test in the same order, or a tween would start from one component's alpha and
 * fade another.
 */
#include "engine/ui/tweens/TweenAlpha.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

namespace engine {

float TweenAlpha::Value() const {
    if (const auto* panel = gameObject().GetComponent<UIPanel>())
        return panel->alpha;
    if (const auto* widget = gameObject().GetComponent<UIWidget>())
        return widget->alpha;
    if (const auto* sprite = gameObject().GetComponent<SpriteRenderer>())
        return sprite->color.a;
    // With none of the three present the object reads as opaque, and SetValue does nothing.
    return 1;
}

void TweenAlpha::SetValue(float v) {
    if (auto* panel = gameObject().GetComponent<UIPanel>())
        panel->alpha = v;
    else if (auto* widget = gameObject().GetComponent<UIWidget>())
        widget->alpha = v;
    else if (auto* sprite = gameObject().GetComponent<SpriteRenderer>())
        sprite->color.a = v;
}

}  // namespace engine
