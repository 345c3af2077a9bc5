#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ScenesFixture.h"
#include "engine/backend/HeadlessBackend.h"
#include "scenes/ScriptedPlay.h"
#include "scenes/StageFromFile.h"

namespace scenestest {
namespace {

const std::string kFixtures = std::string(THREEMATCH_TEST_FIXTURES) + "/stages/";

class ScriptedPlayTest : public ScenesFixture<engine::HeadlessBackend> {
  protected:
    ~ScriptedPlayTest() override {
        scenes::StageFromFile::Reset();
        scenes::ScriptedPlay::Reset();
    }

    // Plays the fixture with the swaps in a fresh game scene and returns the state it wrote.
    nlohmann::json Play(const std::string& fixture, std::vector<scenes::ScriptedPlay::Swap> swaps,
                        uint64_t seed = 3) {
        int number = 0;
        std::string error;
        std::optional<Stage> stage = scenes::StageFromFile::ReadFile(kFixtures + fixture, number, error);
        EXPECT_TRUE(stage) << error;
        const std::string out = (data.path() / "state.json").string();
        std::remove(out.c_str());
        eng.BoardRandom().Seed(seed);
        scenes::StageFromFile::Set(*stage, number);
        scenes::ScriptedPlay::Set(std::move(swaps), out);
        EXPECT_TRUE(eng.LoadSceneNow(scenes::kThreematchSceneName));
        for (unsigned long long f = 0;
             f < scenes::ScriptedPlay::kMaxFrames + 10 && !scenes::ScriptedPlay::Finished(); ++f)
            eng.Step();
        EXPECT_TRUE(scenes::ScriptedPlay::Finished());
        EXPECT_TRUE(scenes::ScriptedPlay::Succeeded());
        std::ifstream in(out);
        nlohmann::json state = nlohmann::json::parse(in, nullptr, false);
        EXPECT_FALSE(state.is_discarded()) << "no state written";
        return state;
    }
};

TEST_F(ScriptedPlayTest, AMatchingSwapClearsTheStageThroughBonusTime) {
    const nlohmann::json state = Play("play_clear.json", {{0, 1, 1, 1}});
    EXPECT_EQ(state["matchState"], "GameClear");
    EXPECT_EQ(state["failType"], "None");
    EXPECT_EQ(state["missions"][0]["count"], 0);
    EXPECT_EQ(state["moves"], 4);  // bonus time spends a copy of the moves left
    EXPECT_GT(state["score"].get<int>(), 0);
    ASSERT_EQ(state["board"].size(), 81u);
    EXPECT_EQ(state["board"][10]["x"], 1);
    EXPECT_EQ(state["board"][10]["y"], 1);
    EXPECT_EQ(state["board"][10]["panels"], nlohmann::json::array({"Default_Full"}));
}

TEST_F(ScriptedPlayTest, RunningOutOfMovesFailsAndRefusedSwapsAreSkipped) {
    // A diagonal and a swap onto itself are refused; the swap without a match returns and costs nothing.
    const nlohmann::json state =
        Play("play_fail.json", {{0, 0, 1, 1}, {2, 2, 2, 2}, {0, 0, 1, 0}, {0, 1, 1, 1}});
    EXPECT_EQ(state["matchState"], "GameFail");
    EXPECT_EQ(state["failType"], "Limit_Move");
    EXPECT_EQ(state["moves"], 0);
    EXPECT_EQ(state["missions"][0]["count"], 1);
}

TEST_F(ScriptedPlayTest, TheSameReplayWritesTheSameState) {
    const std::vector<scenes::ScriptedPlay::Swap> swaps = {{0, 1, 1, 1}};
    const nlohmann::json first = Play("play_clear.json", swaps, 9);
    const nlohmann::json second = Play("play_clear.json", swaps, 9);
    EXPECT_EQ(first.dump(), second.dump());
    EXPECT_NE(Play("play_clear.json", swaps, 10)["board"].dump(), first["board"].dump());
}

}  // namespace
}  // namespace scenestest
