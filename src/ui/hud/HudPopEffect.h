#pragma once

#include "engine/scene/Component.h"
#include "engine/task/Task.h"

// A pooled display effect that animates itself and goes back to the pool: pops in, stays, fades.
class HudPopEffect : public engine::Component {
  public:
    float m_popSeconds = 0.25f;
    float m_holdSeconds = 1.2f;
    float m_fadeSeconds = 0.3f;

    void OnEnable() override;

  private:
    engine::Task Co_Play();
};
