#include "engine/ui/tweens/UITweener.h"

#include <cmath>

#include "engine/core/Engine.h"

namespace engine {

void UITweener::Play(bool forward) {
    m_forward = forward;
    SetEnabled(true);
}

void UITweener::StartForward() {
    m_forward = true;
    ResetToBeginning();
    SetEnabled(true);
}

void UITweener::Toggle() {
    Play(!m_forward);
}

void UITweener::ResetToBeginning() {
    m_started = false;
    m_factor = m_forward ? 0.0f : 1.0f;
    Sample(m_factor);
}

void UITweener::SetTweenFactor(float factor) {
    m_factor = Clamp01(factor);
    Sample(m_factor);
}

void UITweener::Sample(float factor) {
    OnUpdate(Easing::Evaluate(ease, factor));
}

void UITweener::OnEnable() {
    // Each (re)start waits for the delay again.
    m_started = false;
}

void UITweener::Update() {
    Advance(Engine::Current().DeltaTime());
}

void UITweener::Advance(float dt) {
    if (!m_started) {
        m_started = true;
        m_delayLeft = delay;
    }
    if (m_delayLeft > 0) {
        m_delayLeft -= dt;
        if (m_delayLeft > 0)
            return;
        dt = -m_delayLeft;  // the part of the frame past the delay still counts
        m_delayLeft = 0;
    }
    if (duration <= 0) {
        // No time to run through: show the end of the current direction.
        m_factor = m_forward ? 1.0f : 0.0f;
        Sample(m_factor);
        if (style == Style::Once)
            Finish();
        return;
    }
    const float step = dt / duration;
    float f = m_factor + (m_forward ? step : -step);
    switch (style) {
        case Style::Once:
            if (f >= 1 || f <= 0) {
                m_factor = f >= 1 ? 1.0f : 0.0f;
                Sample(m_factor);
                Finish();
                return;
            }
            break;
        case Style::Loop:
            f -= std::floor(f);
            break;
        case Style::PingPong:
            // Fold back into 0..1, turning at each end crossed (a long frame may cross several).
            while (f > 1 || f < 0) {
                f = f > 1 ? 2 - f : -f;
                m_forward = !m_forward;
            }
            break;
    }
    m_factor = f;
    Sample(m_factor);
}

void UITweener::Finish() {
    SetEnabled(false);
    // A handler may restart this tween or change the list: walk a copy.
    const std::vector<Callback> handlers = onFinished;
    for (const Callback& fn : handlers)
        if (fn)
            fn();
}

}  // namespace engine
