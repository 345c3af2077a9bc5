/*
 * Flies the effect from one object to another, then swells and shakes the end object and puts it
 * back. SetInfo queues the run as timed callbacks, and Update does the shaking between OnVibration
 * and ReStore, for as long as `vibration` is set. ReStore undoes the changes to the end object
 * before it drops the references and gives the effect back.
 */
#include "abilities/effects/RainbowMoveEffect.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float kStartLift = 0.15f;
constexpr float kEndLift = 2;
constexpr float kShake = 0.05f;
constexpr float kSwell = 1.2f;
constexpr float kFlightGrowth = 1.5f;  // the glow grows along the flight

}  // namespace

void RainbowMoveEffect::SetInfo(engine::GameObject* start, engine::GameObject* end, float time) {
    time = std::max(time, 0.0f);
    m_StartItem = start;
    m_EndItem = end;
    m_Time = time;
    const engine::Vec3 from = start ? start->transform().Position() : transform().Position();
    m_EndPos = end ? end->transform().Position() : from;
    transform().SetPosition({from.x, from.y, from.z - kStartLift});
    transform().SetLocalScale({1, 1, 1});
    // Callbacks still queued from an earlier run must go first, or an old ReStore could end this
    // run early.
    CancelInvoke();
    // With a time of 0.5, DoMove runs at 0.1, RePosition at 0.5, OnVibration at 0.6 as the flight
    // ends, and ReStore at 1.9.
    Invoke([this] { ReStore(); }, time + kLinger);
    Invoke([this] { RePosition(); }, time);
    Invoke([this] { DoMove(); }, kTakeOff);
    VibrationTime = std::min(VibrationTime, time);
    Invoke([this] { OnVibration(); }, time + kTakeOff);
}

void RainbowMoveEffect::DoMove() {
    engine::Tweens::Move(this, {m_EndPos.x, m_EndPos.y, m_EndPos.z - kEndLift}, m_Time);
    transform().SetLocalScale({1, 1, 1});
    engine::Tweens::Scale(this, kFlightGrowth, m_Time);
}

void RainbowMoveEffect::Update() {
    engine::GameObject* end = m_EndItem.Get();
    if (!m_StartItem.Get() || !end)
        return;
    if (vibration) {
        // The steps alternate between +0.05 and -0.05, so x swings between two places and does not
        // drift.
        const engine::Vec3 p = end->transform().Position();
        end->transform().SetPosition({p.x + (on ? kShake : -kShake), p.y, p.z});
    }
    on = !on;
}

void RainbowMoveEffect::OnVibration() {
    if (engine::GameObject* end = m_EndItem.Get()) {
        m_swell = engine::Tweens::Scale(end, end->transform().LocalScale().x * kSwell, VibrationTime);
        vibration = true;
    }
}

void RainbowMoveEffect::RePosition() {
    if (engine::GameObject* end = m_EndItem.Get()) {
        const engine::Vec3 p = end->transform().Position();
        // The shake touches only x, so only x is put back; y and z keep their current values.
        end->transform().SetPosition({m_EndPos.x, p.y, p.z});
        end->transform().SetLocalScale({1, 1, 1});
    }
}

void RainbowMoveEffect::ReStore() {
    if (engine::GameObject* end = m_EndItem.Get(); end && vibration) {
        m_swell.Kill();  // the swell must not outlive the jitter
        end->transform().SetLocalScale({1, 1, 1});
        const engine::Vec3 p = end->transform().Position();
        end->transform().SetPosition({m_EndPos.x, p.y, p.z});
    }
    vibration = false;
    m_StartItem.Reset();
    m_EndItem.Reset();
    Restore();
}

void RainbowMoveEffect::OnIdle() {
    engine::Tweens::KillTarget(transform());
    m_swell.Kill();
    vibration = false;
    m_StartItem.Reset();
    m_EndItem.Reset();
}
