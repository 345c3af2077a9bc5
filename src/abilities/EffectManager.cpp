#include "abilities/EffectManager.h"

void EffectManager::Awake() {
    SceneInstance::Awake();
    EffectDispenser::Register();
}

void EffectManager::OnDestroy() {
    EffectDispenser::Unregister();
    SceneInstance::OnDestroy();
}

void EffectManager::PieceEffect(engine::Vec3 pos, ColorType color) {
    Record({Played::Kind::Piece, pos, color, 0});
}

void EffectManager::DefaultBrustEffect(engine::Vec3 pos, ColorType color, std::uint8_t effect) {
    Record({Played::Kind::DefaultBrust, pos, color, effect});
}

void EffectManager::Record(Played played) {
    ++m_playedCount;
    m_last = played;
}
