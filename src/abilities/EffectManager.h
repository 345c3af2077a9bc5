#pragma once

#include "foundation/startup/SceneInstance.h"
#include "match/services/EffectDispenser.h"

// The effect dispenser of the match scene. For now it keeps what was asked of it; the pooled particle
// effects come with the effects.
class EffectManager : public SceneInstance<EffectManager>, public EffectDispenser {
  public:
    struct Played {
        enum class Kind { Piece, DefaultBrust } kind;
        engine::Vec3 pos;
        ColorType color;
        std::uint8_t effect;
    };

    void Awake() override;
    void OnDestroy() override;

    void PieceEffect(engine::Vec3 pos, ColorType color) override;
    void DefaultBrustEffect(engine::Vec3 pos, ColorType color, std::uint8_t effect) override;

    int PlayedCount() const { return m_playedCount; }
    const Played& LastPlayed() const { return m_last; }

  private:
    void Record(Played played);
    int m_playedCount = 0;
    Played m_last{Played::Kind::Piece, {}, ColorType::None, 0};
};
