/*
 * Drives the effect manager through the pool: a test asks `effects` for an effect, counts the
 * copies that are out with `Out`, lets engine time pass with `Run` and counts again. Returning is
 * the effect's own job, so the checks wait for its time to run out instead of handing the copy
 * back. The table-driven tests send several effect kinds through one body, and each row ends with
 * its template's count at zero.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "EffectFixture.h"
#include "abilities/effects/ItemEffect.h"
#include "abilities/effects/ParticleManager.h"
#include "abilities/effects/RainbowConvertEffect.h"
#include "abilities/effects/TwinLineEffect.h"
#include "engine/render/SpriteRenderer.h"

namespace effecttest {
namespace {

using EffectManagerTest = EffectTest;

// The first 50 requests use up the ready copies, so request 51 has to make one more. The list
// stays at 51 afterwards, because a return keeps the copy for reuse.
TEST_F(EffectManagerTest, DefaultEffectsComeFromFiftyReadyCopiesThenTheListGrows) {
    EXPECT_EQ(pool->Copies(&prefabs.DefaultEffect).size(), 50u);
    std::vector<ItemEffect*> taken;
    for (int i = 0; i < 51; ++i)
        taken.push_back(effects->GetDefaultEffect());
    EXPECT_EQ(pool->Copies(&prefabs.DefaultEffect).size(), 51u);
    EXPECT_EQ(Out(&prefabs.DefaultEffect), 51);
    // Each copy is played because the burst's return after 1.5 s is what empties the count; the
    // 1.6 s run leaves a small margin.
    for (ItemEffect* e : taken)
        e->DefaultBrustEffect({0, 0, 0}, ColorType::RED, 0);
    Run(1.6f);
    EXPECT_EQ(Out(&prefabs.DefaultEffect), 0);
    EXPECT_EQ(pool->Copies(&prefabs.DefaultEffect).size(), 51u);  // nothing destroyed
}

TEST_F(EffectManagerTest, EachParticleKindLandsAtItsDepthAndGoesBack) {
    // `z` is the offset expected on top of the position passed in, not the final depth.
    struct Case {
        const char* name;
        const engine::Prefab* prefab;
        std::function<void(EffectManager&, engine::Vec3)> play;
        float z;
    };
    const std::vector<Case> cases = {
        {"piece", &prefabs.DefaultPiece,
         [](EffectManager& m, engine::Vec3 p) { m.PieceEffect(p, ColorType::BLUE); }, -2},
        {"special", &prefabs.ItemSpecialEffect,
         [](EffectManager& m, engine::Vec3 p) { m.ItemSpecialEffect(p); }, 0},
        {"cash", &prefabs.CashItemEffect,
         [](EffectManager& m, engine::Vec3 p) { m.CashItemEffect(p, engine::Color::White()); }, 0},
        {"bomb", &prefabs.BombEffect,
         [](EffectManager& m, engine::Vec3 p) {
             m.BombEffect(p, {1, 0, 0, 1});
         },
         -2},
        {"big bomb, no colours", &prefabs.BombBigEffect,
         [](EffectManager& m, engine::Vec3 p) { m.BombBigEffect(p, {}); }, -2},
        {"wafer", &prefabs.WaferEffect, [](EffectManager& m, engine::Vec3 p) { m.WaferEffect(p, 3); }, -2},
        {"stele", &prefabs.SteleHideEffect, [](EffectManager& m, engine::Vec3 p) { m.SteleHideEffect(p, 9); },
         -2},
        {"time bomb", &prefabs.TimeBombEffect,
         [](EffectManager& m, engine::Vec3 p) { m.TimeBombEffect(p, 5); }, -2},
        {"smoke", &prefabs.SmokeEffect, [](EffectManager& m, engine::Vec3 p) { m.SmokeEffect(p); }, -2},
        {"rainbow blast", &prefabs.RainbowBigBrustEffect,
         [](EffectManager& m, engine::Vec3 p) { m.RainbowBigBrustEffect(p); }, -2},
    };
    // The depth is not zero, so an offset that replaced it would show: a piece effect must land at
    // 0.25 - 2 = -1.75.
    const engine::Vec3 at{1.5f, -2, 0.25f};
    for (const Case& c : cases) {
        c.play(*effects, at);
        ASSERT_EQ(Out(c.prefab), 1) << c.name;
        // The last copy in the pool's list is taken as the one just played, which is why exactly
        // one must be out first.
        engine::GameObject* copy = pool->Copies(c.prefab).back();
        EXPECT_FLOAT_EQ(copy->transform().Position().x, at.x) << c.name;
        EXPECT_FLOAT_EQ(copy->transform().Position().z, at.z + c.z) << c.name;
        ParticleManager* pm = copy->GetComponent<ParticleManager>();
        ASSERT_NE(pm, nullptr) << c.name;
        EXPECT_GT(pm->DestroyItem, 0) << c.name;
        // `DestroyItem` is the life in seconds that playing worked out for this copy, so the wait
        // follows each template instead of a fixed number.
        Run(pm->DestroyItem + 0.05f);
        EXPECT_EQ(Out(c.prefab), 0) << c.name;
    }
}

TEST_F(EffectManagerTest, ButterflyDustSitsOnItsParentAndMovesWithIt) {
    engine::GameObject* butterfly = scene.CreateGameObject("Butterfly");
    butterfly->transform().SetPosition({3, 4, -1});
    effects->ButterflyEffect(butterfly, ColorType::YELLOW);
    ASSERT_EQ(Out(&prefabs.ButterflyEffect), 1);
    engine::GameObject* dust = pool->Copies(&prefabs.ButterflyEffect).back();
    EXPECT_EQ(dust->Parent(), butterfly);
    // Only the parent is moved. The dust has to follow through the hierarchy, as nothing places it
    // a second time.
    butterfly->transform().SetPosition({-2, 1, -1});
    eng.Step();
    EXPECT_FLOAT_EQ(dust->transform().Position().x, -2);
    EXPECT_FLOAT_EQ(dust->transform().Position().y, 1);
    Run(2.5f);
    EXPECT_TRUE(Idle(*dust));
}

TEST_F(EffectManagerTest, BottleShineIsHandedOutLiveAndStillGoesBackByItself) {
    engine::GameObject* shine = effects->BottleShine({0, 0, 0});
    ASSERT_NE(shine, nullptr);
    engine::GameObject* key = scene.CreateGameObject("Key");
    // The caller may hang the shine under its own object. The return must still work from there,
    // since `Idle` is checked on the same copy after the move.
    shine->SetParent(key, true);
    Run(2.5f);
    EXPECT_TRUE(Idle(*shine));
}

// The pool is emptied at stage start while effects of the last attempt are still out; a copy taken
// again at once must stay out for its own full time, not be pulled back by the old timer.
TEST_F(EffectManagerTest, TimersOfARestartedStageNeverReturnACopyInUseAgain) {
    struct Case {
        const char* name;
        const engine::Prefab* prefab;
        std::function<void(EffectManager&)> play;
        // Zero means the life depends on the template's particle systems and is read from
        // `DestroyItem` after playing.
        float life;  // how long a fresh use stays out
    };
    engine::GameObject* from = scene.CreateGameObject("From");
    engine::GameObject* to = scene.CreateGameObject("To");
    to->transform().SetPosition({4, 0, 0});
    auto* piece = scene.CreateGameObject("Piece")->AddComponent<engine::SpriteRenderer>();
    const std::vector<Case> cases = {
        {"particles", &prefabs.DefaultPiece, [](EffectManager& m) { m.PieceEffect({}, ColorType::RED); }, 0},
        {"burst", &prefabs.DefaultEffect,
         [](EffectManager& m) { m.DefaultBrustEffect({}, ColorType::RED, 3); }, 1.5f},
        {"sweep", &prefabs.TwinLineEffect, [](EffectManager& m) { m.LineXEffect({}, ColorType::RED); }, 1.5f},
        {"comet", &prefabs.RainbowConvertEffect,
         [from, to](EffectManager& m) {
             m.RainbowConvertEffect(from, to, 0.8f, ItemType::Normal, ColorType::RED);
         },
         1.1f},
        {"ghost", &prefabs.GhostEffect,
         [from, to](EffectManager& m) { m.GhostEffect(from, to, 4, 0.8f, -2); }, 1.0f},
        {"sign", &prefabs.SignEffect, [piece](EffectManager& m) { m.SignEffect(piece, 0.5f); }, 0.5f},
    };
    for (const Case& c : cases) {
        // Two copies, so the later timer of the first use falls inside the second use.
        c.play(*effects);
        // The early start makes the two timers tell apart. For the 1.5 s burst, a leftover timer
        // would fire 1.2 s into the second use, and the check at 1.4 s would then find the copy
        // gone.
        Run(0.3f);
        pool->Restore_All();
        ASSERT_EQ(Out(c.prefab), 0) << c.name;
        c.play(*effects);
        float life = c.life;
        // Read after the second play, since `DestroyItem` belongs to the copy that was just
        // started.
        if (life == 0)
            life = pool->Copies(c.prefab).back()->GetComponent<ParticleManager>()->DestroyItem;
        Run(life - 0.1f);
        EXPECT_GE(Out(c.prefab), 1) << c.name << ": the old timer took the new use back";
        // Together with the run above this ends 0.2 s past the life, so the second use's own timer
        // must have fired.
        Run(0.3f);
        EXPECT_EQ(Out(c.prefab), 0) << c.name << ": the new use did not go back";
    }
}

TEST_F(EffectManagerTest, NothingPlaysWithoutAPoolOrATemplate) {
    effects->PF_BombEffect = nullptr;
    effects->BombEffect({0, 0, 0}, engine::Color::White());  // no template: skipped
    EXPECT_EQ(Out(&prefabs.BombEffect), 0);
    // Removing the pool's object clears `ObjectPool::Instance()` at once. `pool` dangles from here
    // on, so the `Out` check has to come before this line.
    scene.DestroyImmediate(&pool->gameObject());
    ASSERT_EQ(ObjectPool::Instance(), nullptr);
    // Effects without a result must simply do nothing here, while the two calls below that hand
    // out a copy answer null.
    effects->PieceEffect({0, 0, 0}, ColorType::RED);
    effects->LineCEffect({0, 0, 0}, ColorType::RED, true);
    EXPECT_EQ(effects->GetDefaultEffect(), nullptr);
    EXPECT_EQ(effects->BottleShine({0, 0, 0}), nullptr);
}

}  // namespace
}  // namespace effecttest
