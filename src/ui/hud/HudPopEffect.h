#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/task/Task.h"

// A pooled display effect that animates itself and goes back to the pool: pops in, stays, fades.
class HudPopEffect : public engine::Component {
  public:
    float m_popSeconds = 0.25f;
    float m_holdSeconds = 1.2f;
    float m_fadeSeconds = 0.3f;
    // The size it pops to: the pool keeps a copy's world size when it hands it out under a new
    // parent, so the copy's own scale at that moment is no measure.
    engine::Vec3 m_scale = engine::Vec3::One();

    void OnEnable() override;

  private:
    engine::Task Co_Play();
};
