#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "match/services/Registered.h"
#include "match/stage/enums/ColorType.h"
#include "match/stage/enums/ItemType.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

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

    // Rainbow and tool flights
    // The comet from `start` to where `end` stands now, `time` seconds long, in the colour (Rnd: any
    // colour frame). The caller times the arrival itself and acts then, so a dispenser only draws it;
    // the objects are pooled pieces or cells, alive for the whole flight.
    virtual void RainbowConvertEffect(engine::GameObject* /*start*/, engine::GameObject* /*end*/,
                                      float /*time*/, ItemType /*type*/, ColorType /*color*/) {}
    // The whole-board blast of two rainbows.
    virtual void RainbowBigBrustEffect(engine::Vec3 /*pos*/) {}
    // A bought tool striking a cell, in the tint of the cell's piece.
    virtual void CashItemEffect(engine::Vec3 /*pos*/, engine::Color /*color*/) {}

    // Effects
    // The swap shine over a piece that changes in place (chameleon, magic-colour cell).
    virtual void SwitchEffect(engine::GameObject* /*target*/) {}
    // Bursts of single pieces; `index` picks the look (the colour - 1 of a time bomb or cracker).
    virtual void SpiralEffect(engine::Vec3 /*pos*/) {}
    virtual void DonutEffect(engine::Vec3 /*pos*/) {}
    virtual void TimeBombEffect(engine::Vec3 /*pos*/, int /*index*/) {}
    // Panels breaking; `index` is the panel's damage state (mostly its defence left).
    virtual void WaferEffect(engine::Vec3 /*pos*/, int /*index*/) {}
    virtual void BreadEffect(engine::Vec3 /*pos*/, int /*index*/) {}
    virtual void LollyCageEffect(engine::Vec3 /*pos*/, int /*index*/) {}
    virtual void IceCageEffect(engine::Vec3 /*pos*/, int /*index*/) {}
    virtual void IceCreamEffect(engine::Vec3 /*pos*/, int /*index*/) {}
    virtual void CakeEffect(engine::Vec3 /*pos*/, int /*index*/) {}
    virtual void JamEffect(engine::Vec3 /*pos*/) {}
    virtual void CrackerEffect(engine::Vec3 /*pos*/, int /*index*/) {}
    virtual void BottleEffect(engine::Vec3 /*pos*/) {}
    // The live shine, so a caller may carry it on a flying key; it still returns to the pool itself.
    // Null when no effect could be made.
    virtual engine::GameObject* BottleShine(engine::Vec3 /*pos*/) { return nullptr; }
    virtual void MagicColorEffect(engine::Vec3 /*pos*/) {}
    virtual void S_TreeEffect(engine::Vec3 /*pos*/, int /*index*/) {}
    virtual void JewelTreeEffect(engine::Vec3 /*pos*/) {}
    virtual void SteleHideEffect(engine::Vec3 /*pos*/, int /*index*/) {}

    // Butterfly and ghost flights
    // Only the drawing: the abilities move the pieces and time the arrivals themselves.
    // The trail of a flying butterfly, following `parent` (a pooled piece) until it goes back.
    virtual void ButterflyEffect(engine::GameObject* /*parent*/, ColorType /*color*/) {}
    // The ghost's 1 s flight from `start` to `end` (both pooled pieces, alive for the flight).
    virtual void GhostEffect(engine::GameObject* /*start*/, engine::GameObject* /*end*/, float /*dis*/,
                             float /*start_z*/, float /*end_z*/) {}
    // The jelly monster's landing.
    virtual void SmokeEffect(engine::Vec3 /*pos*/) {}
};
