#pragma once

#include "engine/scene/Prefab.h"

class EffectManager;

// The effect templates of the match scene, built in code from the "Art/Effects" sprites (found when a
// copy is made, so the atlas must be loaded before the first effect plays; without it the particles
// draw as plain quads). They live as long as the program: the pool keys its copies on their addresses.
class EffectPrefabs {
  public:
    static const EffectPrefabs& Shared();
    // Sets every template field of the dispenser that the scene left empty.
    void Fill(EffectManager& manager) const;

    // Frames of the plain-piece sheet: three per colour.
    static constexpr int kPieceFrames = 18;
    static constexpr int kPieceBundle = 3;
    // Frames of a panel sheet: a chunk and a crumb per damage state.
    static constexpr int kDamageBundles = 5;
    static constexpr int kChunkBundle = 2;

    engine::Prefab DefaultEffect, DefaultPiece, BombEffect, BombBigEffect, SpiralEffect, DonutEffect,
        TimeBombEffect, CashItemEffect, RainbowConvertEffect, GhostEffect, SmokeEffect, ButterflyEffect,
        WaferEffect, BreadEffect, LollyCageEffect, IceCageEffect, IceCreamEffect, CakeEffect, JamEffect,
        CrackerEffect, BottleEffect, BottleShine, MagicColorEffect, S_TreeEffect, JewelTreeEffect,
        SteleHideEffect, TwinLineEffect, ItemChangeEffect, BonusItemChangeEffect, SignEffect, BigBrustEffect,
        RainbowBigBrustEffect, ItemSpecialEffect, LineEffect, RainbowMoveEffect;

  private:
    EffectPrefabs();
};
