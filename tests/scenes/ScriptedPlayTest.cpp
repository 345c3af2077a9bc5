#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FixturePlay.h"
#include "ScenesFixture.h"
#include "engine/backend/HeadlessBackend.h"
#include "scenes/ScriptedPlay.h"
#include "scenes/StageFromFile.h"

namespace scenestest {
namespace {

class ScriptedPlayTest : public ScenesFixture<engine::HeadlessBackend> {
  protected:
    ~ScriptedPlayTest() override {
        scenes::StageFromFile::Reset();
        scenes::ScriptedPlay::Reset();
    }

    // Plays the fixture with the swaps in a fresh game scene and returns the state it wrote.
    nlohmann::json Play(const std::string& fixture, std::vector<scenes::ScriptedPlay::Swap> swaps,
                        uint64_t seed = 3) {
        return Play(fixture, std::vector<scenes::ScriptedPlay::Move>(swaps.begin(), swaps.end()), seed);
    }
    nlohmann::json Play(const std::string& fixture, std::vector<scenes::ScriptedPlay::Move> moves,
                        uint64_t seed = 3) {
        nlohmann::json state = PlayFixtureStage(eng, data.path(), fixture, seed, std::move(moves));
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

int CountItems(const nlohmann::json& state, const std::string& kind) {
    int n = 0;
    for (const auto& cell : state["board"])
        n += cell["item"] == kind ? 1 : 0;
    return n;
}

struct RainbowPlayCase {
    std::string name;
    std::vector<scenes::ScriptedPlay::Move> moves;
    int movesLeft;
    bool rainbowGoesOff;
};

// Plays each case on the fixture and checks that every move was taken and the board came back to rest.
// The fixture holds four rainbows: beside a line, a bomb, a cross and the second rainbow at (4, 4),
// beside a plain piece at (1, 1) and beside a butterfly at (7, 7).
class RainbowPlayTest : public ScriptedPlayTest {
  protected:
    void PlayAll(const std::vector<RainbowPlayCase>& cases) {
        for (const RainbowPlayCase& c : cases) {
            SCOPED_TRACE(c.name);
            testing::internal::CaptureStderr();
            const nlohmann::json state = Play("specials_rainbow.json", c.moves);
            const std::string err = testing::internal::GetCapturedStderr();
            EXPECT_EQ(err.find("skipped"), std::string::npos) << err;
            EXPECT_EQ(state["matchState"], "Playing");
            EXPECT_EQ(state["step"], "Wait");
            EXPECT_EQ(state["moves"], c.movesLeft);
            EXPECT_GT(state["score"].get<int>(), 0);
            EXPECT_EQ(CountItems(state, "Rainbow") < 4, c.rainbowGoesOff);
            EXPECT_EQ(CountItems(state, "None"), 0) << "the board refilled";
        }
    }
};

TEST_F(RainbowPlayTest, RainbowPairsThatChangeAColourPlayThroughToAWaitingBoard) {
    using Swap = scenes::ScriptedPlay::Swap;
    PlayAll({
        {"rainbow and a line", {Swap{4, 4, 3, 4}}, 2, true},
        {"a bomb and the rainbow", {Swap{5, 4, 4, 4}}, 2, true},
        {"rainbow and a cross", {Swap{4, 4, 4, 3}}, 2, true},
    });
}

TEST_F(RainbowPlayTest, RainbowsWithARainbowAPlainPieceOrAButterflyPlayThroughToAWaitingBoard) {
    using Swap = scenes::ScriptedPlay::Swap;
    PlayAll({
        {"two rainbows", {Swap{4, 4, 4, 5}}, 2, true},
        {"rainbow and a plain piece", {Swap{1, 1, 1, 2}}, 2, true},
        {"rainbow and a butterfly", {Swap{7, 7, 7, 8}}, 2, true},
    });
}

TEST_F(RainbowPlayTest, BoughtToolsPlayAmongTheSwapsAndCostNoMove) {
    using Swap = scenes::ScriptedPlay::Swap;
    using Tool = scenes::ScriptedPlay::Tool;
    PlayAll({
        // Row 0, column 8 and the colour at (0, 8) hold no rainbow.
        {"hammer, cross bomb and colour thunder", {Tool{0, 0, 0}, Tool{1, 8, 0}, Tool{2, 0, 8}}, 3, false},
        {"a rainbow swap, then a cross bomb down the rainbows' column",
         {Swap{1, 1, 1, 2}, Tool{1, 4, 0}},
         2,
         true},
    });
}

TEST_F(ScriptedPlayTest, ToolsComeFromTheRecordAndARefusedToolIsSkipped) {
    using Tool = scenes::ScriptedPlay::Tool;
    // A new player holds two of each tool: the third hammer finds none.
    testing::internal::CaptureStderr();
    const nlohmann::json state = Play("specials_rainbow.json", {Tool{0, 0, 0}, Tool{0, 2, 0}, Tool{0, 4, 0}});
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("tool 0,4,0 skipped: none left"), std::string::npos) << err;
    EXPECT_EQ(err.find("tool 0,0,0"), std::string::npos) << err;
    EXPECT_EQ(err.find("tool 0,2,0"), std::string::npos) << err;
    EXPECT_EQ(state["moves"], 3);
    EXPECT_EQ(state["matchState"], "Playing");
}

}  // namespace
}  // namespace scenestest
