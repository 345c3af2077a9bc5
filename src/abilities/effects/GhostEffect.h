#pragma once

#include "abilities/effects/BaseRestore.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class GameObject;
}

// The ghost's flight to a piece it turns into a bomb: always 1 s, landing 2 in front of the target.
class GhostEffect : public BaseRestore {
  public:
    static constexpr float kFlightTime = 1.0f;
    static constexpr float kEndLift = 2.0f;

    // dis, start_z and end_z do not change the flight.
    void SetInfo(engine::GameObject* start, engine::GameObject* end, float dis, float start_z, float end_z);
    void ReStore();

  protected:
    void OnIdle() override;

  private:
    engine::TweenHandle m_move;
};
