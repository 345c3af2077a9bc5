#pragma once

#include "abilities/effects/BaseRestore.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class GameObject;
}

// A flight from one piece to another that swells and jitters the end piece after it lands. The
// dispenser does not hand it out; it is kept beside the comet flight.
class RainbowMoveEffect : public BaseRestore {
  public:
    static constexpr float kTakeOff = 0.1f;
    static constexpr float kLinger = 1.4f;

    float VibrationTime = 0.8f;
    engine::Ref<engine::GameObject> m_StartItem;
    engine::Ref<engine::GameObject> m_EndItem;
    float m_Time = 0;
    engine::Vec3 m_EndPos;
    bool vibration = false;
    bool on = true;

    void SetInfo(engine::GameObject* start, engine::GameObject* end, float time);
    void DoMove();
    void OnVibration();
    void RePosition();
    void ReStore();

    void Update() override;

  protected:
    void OnIdle() override;

  private:
    engine::TweenHandle m_swell;
};
