#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>

#include "AutoPlayer.h"
#include "FixturePlay.h"
#include "engine/backend/HeadlessBackend.h"
#include "scenes/ScriptedPlay.h"
#include "scenes/StageFromFile.h"

namespace scenestest {
namespace {

// One board with every obstacle kind: cake, stele under covers, jewel tree, tree block, bread, ice and
// lolly cages, wafer, jam, cracker, ring, colour changer, ice cream and its source, a bottle cage and
// its key, a bear start, a food arrival, a belt, and the obstacle pieces (donut, spiral, chameleon,
// time bomb, mystery, jelly monster, jelly bear, food). A patient player clears it on every seed.
class AllObstaclesPlayTest : public AutoPlayer<engine::HeadlessBackend>,
                             public testing::WithParamInterface<int> {
  protected:
    AllObstaclesPlayTest() { screen->SetRecording(false); }
};

TEST_P(AllObstaclesPlayTest, APatientPlayerClearsIt) {
    int number = 0;
    std::string error;
    const std::optional<Stage> stage = scenes::StageFromFile::ReadFile(
        std::string(THREEMATCH_TEST_FIXTURES) + "/stages/obstacles_all.json", number, error);
    ASSERT_TRUE(stage) << error;
    const PlayResult r = AutoPlay(*stage, number, static_cast<uint64_t>(GetParam()));
    EXPECT_EQ(r.end, MatchState::GameClear)
        << "seed " << GetParam() << " swaps " << r.swaps << " left " << r.goalsLeft;
    std::printf("seed %d: %d swaps, %d moves left:%s\n", GetParam(), r.swaps, r.movesLeft, r.script.c_str());
}

INSTANTIATE_TEST_SUITE_P(Seeds, AllObstaclesPlayTest, testing::Values(1, 2, 3));

// The same play as a script of swaps, as the game's command line runs it in the window.
class AllObstaclesScriptTest : public ScenesFixture<engine::HeadlessBackend> {
  protected:
    AllObstaclesScriptTest() { screen->SetRecording(false); }
    ~AllObstaclesScriptTest() override {
        scenes::StageFromFile::Reset();
        scenes::ScriptedPlay::Reset();
    }
};

TEST_F(AllObstaclesScriptTest, FiveScriptedSwapsClearIt) {
    using Swap = scenes::ScriptedPlay::Swap;
    const nlohmann::json state = PlayFixtureStage(
        eng, data.path(), "obstacles_all.json", 1,
        {Swap{6, 8, 6, 7}, Swap{5, 8, 5, 7}, Swap{5, 8, 5, 7}, Swap{4, 8, 4, 7}, Swap{4, 8, 3, 8}});
    ASSERT_FALSE(state.is_discarded()) << "no state written";
    EXPECT_EQ(state["matchState"], "GameClear");
    EXPECT_EQ(state["failType"], "None");
    for (const auto& goal : state["missions"])
        EXPECT_EQ(goal["count"], 0) << goal["kind"];
}

}  // namespace
}  // namespace scenestest
