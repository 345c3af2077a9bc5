#include "abilities/effects/RainbowConvertEffect.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/TrailRenderer.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

void RainbowConvertEffect::SetInfo(engine::GameObject* start, engine::GameObject* end, float time,
                                   ItemType /*type*/, ColorType colorType,
                                   const std::vector<EffectOptions>& options,
                                   std::function<void()> onComplete) {
    time = std::max(time, 0.0f);  // also maps NaN to 0
    CompleteAction = std::move(onComplete);
    m_arrived = false;
    Start = start;
    End = end;
    RunTime = time;
    StartPosition = start ? start->transform().Position() : transform().Position();
    EndPosition = end ? end->transform().Position() : StartPosition;

    transform().SetPosition({StartPosition.x, StartPosition.y, StartPosition.z - kStartLift});
    for (engine::TrailRenderer* trail : m_trails)
        if (trail) {
            trail->time = RunTime * 1.2f;
            trail->Clear();  // no streak from where the copy stood before
        }
    if (WorldModule && WorldModule->textureSheetAnimation.enabled) {
        const int c = static_cast<int>(colorType);
        if (colorType != ColorType::Rnd)
            WorldModule->textureSheetAnimation.frameOverTime =
                std::clamp(static_cast<float>(c - 1) / kColours, 0.0f, 1.0f);
        else
            WorldModule->textureSheetAnimation.frameOverTime =
                engine::Engine::Current().CosmeticRandom().Range(0.0f, 1.0f);
    }

    Invoke([this] { ReStore(); }, RunTime + kAfterArrival);
    Invoke([this] { RePosition(); }, RunTime);
    VibrationTime = std::min(VibrationTime, time);
    for (EffectOptions option : options) {
        if (option == EffectOptions::Vibration_Start)
            Invoke([this] { OnVibration_Start(); }, VibrationTime);
        if (option == EffectOptions::Vibration_End)
            Invoke([this] { OnVibration_End(); }, VibrationTime);
    }
    DoMove();
    if (WorldModule)
        WorldModule->Play();
}

void RainbowConvertEffect::DoMove() {
    const engine::Vec3 to{EndPosition.x, EndPosition.y, EndPosition.z - kEndLift};
    m_move.Kill();
    const unsigned generation = Generation();
    m_move = engine::Tweens::Move(this, to, RunTime).OnComplete([this, generation] {
        if (generation == Generation())
            Arrive();
    });
}

void RainbowConvertEffect::Arrive() {
    if (m_arrived)
        return;
    m_arrived = true;
    if (std::function<void()> action = std::exchange(CompleteAction, nullptr))
        action();
}

void RainbowConvertEffect::Update() {
    engine::GameObject* start = Start.Get();
    engine::GameObject* end = End.Get();
    if (!start || !end)
        return;
    if (vibration) {
        const float dx = on ? kShake : -kShake;
        for (auto [obj, shakes] : {std::pair{end, vibration_End}, std::pair{start, vibration_Start}})
            if (shakes) {
                const engine::Vec3 p = obj->transform().Position();
                obj->transform().SetPosition({p.x + dx, p.y, p.z});
            }
    }
    on = !on;
}

void RainbowConvertEffect::OnVibration_Start() {
    if (engine::GameObject* start = Start.Get()) {
        m_swellStart =
            engine::Tweens::Scale(start, start->transform().LocalScale().x * kSwell, VibrationTime);
        vibration_Start = true;
        vibration = true;
    }
}

void RainbowConvertEffect::OnVibration_End() {
    if (engine::GameObject* end = End.Get()) {
        m_swellEnd = engine::Tweens::Scale(end, end->transform().LocalScale().x * kSwell, VibrationTime);
        vibration_End = true;
        vibration = true;
    }
}

// Only undoes the shake: the objects are pooled pieces that may have fallen, burst or been reused
// elsewhere by now, and putting an unshaken one back would pull it out of its new cell.
void RainbowConvertEffect::RePosition() {
    if (!vibration)
        return;
    if (engine::GameObject* end = End.Get(); end && vibration_End) {
        const engine::Vec3 p = end->transform().Position();
        end->transform().SetPosition({EndPosition.x, p.y, p.z});
        end->transform().SetLocalScale({1, 1, 1});
    }
    if (engine::GameObject* start = Start.Get(); start && vibration_Start) {
        start->transform().SetPosition(StartPosition);
        start->transform().SetLocalScale({1, 1, 1});
    }
}

void RainbowConvertEffect::ReStore() {
    Arrive();  // a move killed from outside must not swallow the caller's arrival
    // The shake runs on after the arrival; leave both objects still, unswollen and where they were.
    m_swellStart.Kill();  // only our own tweens: the pieces may be falling by their own
    m_swellEnd.Kill();
    RePosition();
    vibration = false;
    vibration_Start = vibration_End = false;
    Start.Reset();
    End.Reset();
    Restore();
}

void RainbowConvertEffect::OnIdle() {
    // Pulled back by the pool (a new stage): the caller's board is gone, so its arrival is dropped.
    m_move.Kill();
    m_swellStart.Kill();
    m_swellEnd.Kill();
    m_arrived = true;
    CompleteAction = nullptr;
    vibration = vibration_Start = vibration_End = false;
    Start.Reset();
    End.Reset();
    if (WorldModule)
        WorldModule->Stop(true);
}
