#include "abilities/effects/SignEffect.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float kInFront = 0.01f;
// Frame times add up in floats: 30 frames of 1/60 s must count as the 0.5 s they are.
constexpr float kTimeSlack = 1e-4f;

}  // namespace

void SignEffect::Play(engine::SpriteRenderer* render, float time) {
    if (!render) {
        Restore();  // nothing to blink over
        return;
    }
    engine::GameObject& over = render->gameObject();
    gameObject().SetParent(&over, true);
    const engine::Vec3 at = over.transform().Position();
    transform().SetPosition({at.x, at.y, at.z - kInFront});
    transform().SetLocalScale({1, 1, 1});
    transform().SetLocalEulerAngles({0, 0, 0});
    if (m_Sr) {
        m_Sr->sprite = render->sprite;
        m_Sr->sortingOrder = render->sortingOrder;
    }
    m_Time = time;
    if (gameObject().ActiveInHierarchy())
        StartTask(Co_AdditiveEffect());
    else
        m_isStartPlay = true;
}

void SignEffect::OnEnable() {
    if (!m_isStartPlay)
        return;
    m_isStartPlay = false;
    StartTask(Co_AdditiveEffect());
}

engine::Task SignEffect::Co_AdditiveEffect() {
    if (!m_Sr) {
        Restore();
        co_return;
    }
    m_blinking = true;
    m_Sr->color = engine::Color::Black();
    engine::SpriteRenderer* sr = m_Sr;
    engine::Tweens::To(
        sr, [sr] { return sr->color; }, [sr](engine::Color c) { sr->color = c; }, engine::Color::White(),
        kHalfFlash)
        .SetLoops(-1, engine::LoopType::Yoyo);
    float elapsed = 0;
    while (true) {
        co_await engine::NextFrame{};
        elapsed += engine::Engine::Current().DeltaTime();
        if (elapsed + kTimeSlack >= m_Time)
            break;
    }
    StopBlink();
    Restore();
}

void SignEffect::StopBlink() {
    m_blinking = false;
    if (m_Sr)
        engine::Tweens::KillTarget(m_Sr);
}

void SignEffect::OnIdle() {
    m_isStartPlay = false;
    StopBlink();
}

void SignEffect::OnHiddenByParent() {
    // The piece went away mid-blink and took the task with it: without this the overlay would come
    // back, frozen, on whatever piece reuses that object.
    if (!m_blinking)
        return;
    StopBlink();
    Invoke([this] { Restore(); }, 0);
}
