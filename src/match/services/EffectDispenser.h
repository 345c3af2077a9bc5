#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "match/services/Registered.h"
#include "match/stage/enums/ColorType.h"

namespace engine {
class SpriteRenderer;
}

// The visual effects the pieces and panels play (the effects layer implements it).
class EffectDispenser : public Registered<EffectDispenser> {
  public:
    virtual ~EffectDispenser() = default;

    // The plain-candy burst of a colour, in front of the board.
    virtual void PieceEffect(engine::Vec3 pos, ColorType color) = 0;
    // A pooled default burst: the ring layer, plus powder (1) or flash (2), tinted by the colour.
    virtual void DefaultBrustEffect(engine::Vec3 pos, ColorType color, std::uint8_t effect) = 0;

    // Bonus time and stage end; no effect until the effects layer plays them.
    virtual void BombEffect(engine::Vec3 /*pos*/, engine::Color /*color*/) {}
    virtual void BigBrustEffect(engine::Vec3 /*pos*/) {}
    virtual void BonusItemChangeEffect(engine::Vec3 /*pos*/) {}
    virtual void ItemChangeEffect(engine::Vec3 /*pos*/) {}

    // Turn, swap, shuffle and hints
    // At every matched piece of a match that leaves a special piece.
    virtual void ItemSpecialEffect(engine::Vec3 /*pos*/) {}

    // Line sweeps of the line and cross abilities, in a piece colour.
    virtual void LineXEffect(engine::Vec3 /*pos*/, ColorType /*color*/) {}
    virtual void LineYEffect(engine::Vec3 /*pos*/, ColorType /*color*/) {}
    virtual void LineCEffect(engine::Vec3 /*pos*/, ColorType /*color*/, bool /*bonus*/) {}

    // Bombs: the warning blink over a piece's sprite for `time` seconds, and the two-bomb blast in
    // the tints of both pieces.
    virtual void SignEffect(engine::SpriteRenderer* /*spr*/, float /*time*/) {}
    virtual void BombBigEffect(engine::Vec3 /*pos*/, const std::vector<engine::Color>& /*colors*/) {}
};
