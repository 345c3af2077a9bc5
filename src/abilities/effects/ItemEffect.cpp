/*
 * Plays one of two looks on a pooled copy: a tinted burst or a shine. Both first go through Reset,
 * which moves the copy and stops the layers, then play what they need and set the delay after
 * which the copy returns. Null layers are skipped.
 */
#include "abilities/effects/ItemEffect.h"

#include "engine/fx/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "match/board/ItemMaker.h"

namespace {

// White stands in when no ItemMaker is current, so a burst can play without one.
engine::Color PieceTint(ColorType color) {
    ItemMaker* maker = ItemMaker::Current();
    return maker ? maker->GetColor(color) : engine::Color::White();
}

}  // namespace

void ItemEffect::SetColor(engine::ParticleSystem* target, engine::Color targetColor) {
    if (target)
        target->main.startColor = {targetColor.r, targetColor.g, targetColor.b, target->main.startColor.a};
}

void ItemEffect::PlayTinted(engine::ParticleSystem* system, ColorType color) {
    if (!system)
        return;
    SetColor(system, PieceTint(color));
    system->Play();
}

void ItemEffect::DefaultBrustEffect(engine::Vec3 pos, ColorType color, std::uint8_t effect) {
    // The z passed in is dropped; bursts sit at z -1.
    Reset({pos.x, pos.y, -1});
    if (Ring)
        Ring->main.startSize = kRingSize;
    PlayTinted(Ring, color);
    // The bits combine: 3 plays powder and flash, 0 the ring alone.
    if (effect & kPowder)
        PlayTinted(Powder, color);
    if (effect & kFlash)
        PlayTinted(Flash, color);
    SetRestoreTime(kBurstTime);
}

void ItemEffect::SwitchEffect(engine::GameObject* target) {
    if (!target) {
        Restore();  // nothing to shine on: straight back
        return;
    }
    const engine::Vec3 at = target->transform().Position();
    SwitchEffect(engine::Vec3{at.x, at.y, at.z - 1});
}

void ItemEffect::SwitchEffect(engine::Vec3 pos) {
    Reset(pos);
    if (Shine)
        Shine->Play();
    SetRestoreTime(kShineTime);
}

void ItemEffect::Reset(engine::Vec3 pos) {
    transform().SetPosition(pos);
    StopAll();
}

void ItemEffect::StopAll() {
    for (engine::ParticleSystem* system : {Shine, Ring, Powder, Flash})
        if (system)
            system->Stop(true);
}

// A parked copy must not go on emitting.
void ItemEffect::OnIdle() {
    StopAll();
}
