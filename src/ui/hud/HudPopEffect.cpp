/*
 * Plays one pop, hold and fade each time the object is enabled, then gives it up. Co_Play resets
 * alpha and scale first, because a reused copy still has the zero alpha its last fade left.
 */
#include "ui/hud/HudPopEffect.h"

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIWidget.h"
#include "foundation/core/ObjectPool.h"

void HudPopEffect::OnEnable() {
    StartTask(Co_Play());
}

engine::Task HudPopEffect::Co_Play() {
    std::vector<engine::UIWidget*> widgets;
    gameObject().GetComponentsInChildren<engine::UIWidget>(widgets, true);
    for (engine::UIWidget* w : widgets)
        w->alpha = 1;
    engine::Transform& t = transform();
    const engine::Vec3 scale = m_scale;
    t.SetLocalScale(scale * 0.2f);
    engine::Tweens::Scale(t, scale, m_popSeconds).SetEase(engine::Ease::OutBack).SetLink(&gameObject());
    // Counts from the start of the pop: 0.25 + 1.2 = 1.45 seconds with the defaults.
    co_await engine::Seconds{m_popSeconds + m_holdSeconds};
    for (engine::UIWidget* w : widgets)
        engine::Tweens::To(
            w, [w] { return w->alpha; }, [w](float a) { w->alpha = a; }, 0.0f, m_fadeSeconds)
            .SetLink(&gameObject());
    // Returning earlier would cut the fade off.
    co_await engine::Seconds{m_fadeSeconds};
    // Back to the pool when it came from one; a plain object just hides.
    if (ObjectPool* pool = ObjectPool::Instance())
        pool->Restore(&gameObject());
    else
        gameObject().SetActive(false);
}
