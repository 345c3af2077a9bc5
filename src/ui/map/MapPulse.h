#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

// A gentle scale pulse that draws the eye to a button (a full box, an affordable exchange, a sale).
class MapPulse : public engine::Component {
  public:
    float m_scale = 1.12f;    // scale at the top of a beat
    float m_seconds = 0.45f;  // half a beat

    // Starts the pulse from rest, or stops it with the object back at scale one.
    void Run(bool on);
    bool IsRunning() const { return m_tween.IsActive(); }
    void OnDisable() override { Run(false); }

  private:
    engine::TweenHandle m_tween;
};
