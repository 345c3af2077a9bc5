#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "abilities/effects/BaseRestore.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"
#include "match/stage/enums/ColorType.h"
#include "match/stage/enums/ItemType.h"

namespace engine {
class GameObject;
class ParticleSystem;
class TrailRenderer;
}  // namespace engine

// The comet of the rainbow and colour-thunder flights: from one object to where another stood when the
// flight began, in a given time, in the target's colour. Reports its arrival exactly once.
class RainbowConvertEffect : public BaseRestore {
  public:
    enum class EffectOptions : int32_t { None = 0, Vibration_Start = 1, Vibration_End = 2, Scale = 4 };

    static constexpr float kAfterArrival = 0.3f;  // the comet fades before it goes back
    static constexpr float kStartLift = 0.15f;
    static constexpr float kEndLift = 0.5f;
    static constexpr float kShake = 0.05f;
    static constexpr float kSwell = 1.2f;
    static constexpr int kColours = 6;

    float VibrationTime = 0.9f;  // never raised again once a shorter flight lowered it
    engine::Ref<engine::GameObject> Start;
    engine::Ref<engine::GameObject> End;
    float RunTime = 0;
    engine::ParticleSystem* WorldModule = nullptr;  // sheet: six colour frames, RED first
    engine::Vec3 StartPosition;
    engine::Vec3 EndPosition;
    std::function<void()> CompleteAction;
    std::vector<engine::TrailRenderer*> m_trails;
    bool vibration = false;
    bool on = true;
    bool vibration_End = false;
    bool vibration_Start = false;

    // A null start or end, or a negative time, still runs a flight (of no length, or from where the
    // comet stands) and still reports its arrival.
    void SetInfo(engine::GameObject* start, engine::GameObject* end, float time, ItemType type,
                 ColorType colorType, const std::vector<EffectOptions>& options = {},
                 std::function<void()> onComplete = nullptr);
    void DoMove();
    void OnVibration_Start();
    void OnVibration_End();
    void RePosition();
    void ReStore();

    void Update() override;

  protected:
    void OnIdle() override;

  private:
    // Calls CompleteAction once per flight.
    void Arrive();
    bool m_arrived = true;
    engine::TweenHandle m_move;
    engine::TweenHandle m_swellStart;
    engine::TweenHandle m_swellEnd;
};
