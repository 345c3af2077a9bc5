#pragma once

#include "abilities/effects/BaseRestore.h"
#include "engine/task/Task.h"

namespace engine {
class SpriteRenderer;
}

// The warning blink before a bomb goes off: a copy of the piece's sprite laid over it, drawn additively,
// flashing black to white and back until the time is up.
class SignEffect : public BaseRestore {
  public:
    static constexpr float kHalfFlash = 0.1f;  // black to white

    engine::SpriteRenderer* m_Sr = nullptr;  // additive: black shows nothing, white brightens
    float m_Time = 0;
    bool m_isStartPlay = false;  // asked for while inactive; starts when enabled

    void Play(engine::SpriteRenderer* render, float time);
    engine::Task Co_AdditiveEffect();

    void OnEnable() override;

  protected:
    void OnIdle() override;
    void OnHiddenByParent() override;

  private:
    void StopBlink();
    bool m_blinking = false;
};
