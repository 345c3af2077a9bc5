/*
 * Flies the copy from one object to another and returns it to the pool when the flight time is
 * over.
 */
#include "abilities/effects/GhostEffect.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

void GhostEffect::SetInfo(engine::GameObject* start, engine::GameObject* end, float /*dis*/,
                          float /*start_z*/, float /*end_z*/) {
    const engine::Vec3 from = start ? start->transform().Position() : transform().Position();
    // Without an end it only moves 2 forward.
    const engine::Vec3 to = end ? end->transform().Position() : from;
    transform().SetPosition(from);
    m_move.Kill();
    m_move = engine::Tweens::Move(this, {to.x, to.y, to.z - kEndLift}, kFlightTime);
    // A return left over from an earlier flight would cut this one short.
    CancelInvoke();
    Invoke([this] { ReStore(); }, kFlightTime);
}

void GhostEffect::ReStore() {
    Restore();
}

void GhostEffect::OnIdle() {
    m_move.Kill();
}
