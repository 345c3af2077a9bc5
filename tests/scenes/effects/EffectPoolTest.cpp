#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../ScenesFixture.h"
#include "abilities/EffectManager.h"
#include "abilities/effects/EffectPrefabs.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/scene/GameObject.h"
#include "foundation/core/ObjectPool.h"
#include "match/MatchManager.h"
#include "match/stage/Stage.h"
#include "scenes/ScriptedPlay.h"
#include "scenes/StageFromFile.h"

namespace scenestest {
namespace {

const std::string kFixtures = std::string(THREEMATCH_TEST_FIXTURES) + "/stages/";
constexpr int kSettleFrames = 60 * 5;  // longer than any effect stays out

const EffectPrefabs& Templates() {
    return EffectPrefabs::Shared();
}

std::vector<const engine::Prefab*> AllTemplates() {
    const EffectPrefabs& p = Templates();
    return {&p.DefaultEffect,         &p.DefaultPiece,    &p.BombEffect,       &p.BombBigEffect,
            &p.SpiralEffect,          &p.DonutEffect,     &p.TimeBombEffect,   &p.CashItemEffect,
            &p.RainbowConvertEffect,  &p.GhostEffect,     &p.SmokeEffect,      &p.ButterflyEffect,
            &p.WaferEffect,           &p.BreadEffect,     &p.LollyCageEffect,  &p.IceCageEffect,
            &p.IceCreamEffect,        &p.CakeEffect,      &p.JamEffect,        &p.CrackerEffect,
            &p.BottleEffect,          &p.BottleShine,     &p.MagicColorEffect, &p.S_TreeEffect,
            &p.JewelTreeEffect,       &p.SteleHideEffect, &p.TwinLineEffect,   &p.ItemChangeEffect,
            &p.BonusItemChangeEffect, &p.SignEffect,      &p.BigBrustEffect,   &p.RainbowBigBrustEffect,
            &p.ItemSpecialEffect};
}

class EffectPoolTest : public ScenesFixture<engine::HeadlessBackend> {
  protected:
    ~EffectPoolTest() override {
        scenes::StageFromFile::Reset();
        scenes::ScriptedPlay::Reset();
    }

    Stage Fixture(const std::string& name) {
        int number = 0;
        std::string error;
        std::optional<Stage> stage = scenes::StageFromFile::ReadFile(kFixtures + name, number, error);
        EXPECT_TRUE(stage) << error;
        return stage ? *stage : Stage{};
    }
    void Start(const std::string& fixture, std::vector<scenes::ScriptedPlay::Swap> swaps) {
        eng.BoardRandom().Seed(5);
        scenes::StageFromFile::Set(Fixture(fixture), 1);
        scenes::ScriptedPlay::Set(std::move(swaps), (data.path() / "state.json").string());
        ASSERT_TRUE(eng.LoadSceneNow(scenes::kThreematchSceneName));
    }
    void PlayToTheEnd() {
        for (unsigned long long f = 0;
             f < scenes::ScriptedPlay::kMaxFrames && !scenes::ScriptedPlay::Finished(); ++f)
            eng.Step();
        EXPECT_TRUE(scenes::ScriptedPlay::Finished());
        Run(kSettleFrames);
    }
    // Copies made of every effect template, and those still out, named. A copy the pool took back at a
    // stage start stays idle where it stood, so after a restart only its own flag tells.
    static std::pair<size_t, std::vector<std::string>> Census(bool underPool = true) {
        ObjectPool* pool = ObjectPool::Instance();
        size_t made = 0;
        std::vector<std::string> out;
        for (const engine::Prefab* prefab : AllTemplates())
            for (engine::GameObject* copy : pool->Copies(prefab)) {
                ++made;
                if (copy->ActiveSelf() || (underPool && copy->Parent() != &pool->gameObject()))
                    out.push_back(prefab->name);
            }
        return {made, out};
    }
};

// Long plays with every kind of piece: whatever played, every copy is back in the pool afterwards.
TEST_F(EffectPoolTest, AfterALongPlayEveryEffectIsBackInThePool) {
    struct Case {
        const char* fixture;
        std::vector<scenes::ScriptedPlay::Swap> swaps;
    } cases[] = {
        {"play_clear.json", {{0, 1, 1, 1}}},
        {"all_pieces.json",
         {{3, 3, 4, 3}, {5, 3, 6, 3}, {6, 3, 7, 3}, {2, 3, 3, 3}, {7, 4, 8, 4}, {5, 4, 6, 4}, {1, 4, 2, 4},
          {3, 4, 4, 4}, {0, 4, 0, 5}, {8, 3, 8, 4}, {0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0},
          {4, 0, 5, 0}, {0, 1, 1, 1}, {1, 1, 2, 1}, {2, 1, 3, 1}, {3, 1, 4, 1}, {0, 7, 1, 7}, {1, 7, 2, 7},
          {2, 7, 3, 7}, {3, 7, 4, 7}, {4, 7, 5, 7}, {0, 6, 0, 7}, {1, 6, 1, 7}, {2, 6, 2, 7}, {3, 6, 3, 7}}},
    };
    for (const Case& c : cases) {
        Start(c.fixture, c.swaps);
        PlayToTheEnd();
        const auto [made, out] = Census();
        EXPECT_GT(made, static_cast<size_t>(EffectManager::kDefaultEffectPool))
            << c.fixture << ": nothing played";
        EXPECT_TRUE(out.empty()) << c.fixture << ": " << out.size() << " still out, first " << out.front();
    }
}

// A restart while blasts, flights and bursts are out: the pool takes them back where they stand, the
// new stage reuses them, and once it settles every copy is idle again.
TEST_F(EffectPoolTest, ARestartMidBlastLeavesNothingOut) {
    Start("all_pieces.json", {{3, 3, 4, 3}, {5, 3, 6, 3}});
    MatchManager* match = nullptr;
    size_t outAtRestart = 0;
    for (int f = 0; f < 60 * 20 && outAtRestart < 4; ++f) {
        eng.Step();
        match = MatchManager::Instance();
        if (match && match->m_CSD) {
            size_t out = 0;
            for (const engine::Prefab* prefab : AllTemplates())
                for (engine::GameObject* copy : ObjectPool::Instance()->Copies(prefab))
                    out += copy->ActiveSelf() ? 1 : 0;
            outAtRestart = out;
        }
    }
    ASSERT_GE(outAtRestart, 4u) << "no blast to cut short";
    ASSERT_NE(match, nullptr);
    match->StartGame(Fixture("all_pieces.json"));
    EffectManager* effects = EffectManager::Instance();
    ASSERT_NE(effects, nullptr);
    for (int i = 0; i < 8; ++i)  // the new stage takes copies again at once
        effects->LineXEffect({0, 0, 0}, ColorType::RED);
    Run(60);  // within the sweep: every one of the eight is still out
    int sweeps = 0;
    for (engine::GameObject* copy : ObjectPool::Instance()->Copies(&Templates().TwinLineEffect))
        sweeps += copy->ActiveSelf() ? 1 : 0;
    EXPECT_GE(sweeps, 8);
    PlayToTheEnd();  // the script plays on in the new stage until its board waits
    const std::vector<std::string> out = Census(false).second;
    EXPECT_TRUE(out.empty()) << out.size() << " still out, first " << out.front();
}

}  // namespace
}  // namespace scenestest
