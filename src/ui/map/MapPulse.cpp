/*
 * Run kills the old tween and resets the scale before starting another, so repeated calls never
 * stack and each pulse grows from one.
 */
#include "ui/map/MapPulse.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

void MapPulse::Run(bool on) {
    m_tween.Kill();
    m_tween = {};
    transform().SetLocalScale({1, 1, 1});
    if (!on || !gameObject().ActiveInHierarchy())
        return;
    m_tween = engine::Tweens::Scale(this, m_scale, m_seconds)
                  .SetEase(engine::Ease::InOutSine)
                  .SetLoops(-1, engine::LoopType::Yoyo)
                  .SetLink(&gameObject());
}
