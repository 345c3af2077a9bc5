#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FixturePlay.h"
#include "ScenesFixture.h"
#include "engine/backend/HeadlessBackend.h"
#include "match/steps/obstacle/ChameleonStep.h"
#include "scenes/ScriptedPlay.h"
#include "scenes/StageFromFile.h"

namespace scenestest {
namespace {

// The obstacle fixture: each swap makes a match that takes one family of obstacle pieces with it (a
// bear with the donut beside it, a time bomb with the spiral beside it, a chameleon and a key), and
// the last lets the food fall onto its arrival cell.
// The chameleons are held still: their turn step would recolour the swaps' pieces, and what they
// take is what this test checks (the step has its own tests).
class ObstaclePlayTest : public ScenesFixture<engine::HeadlessBackend> {
  protected:
    ObstaclePlayTest() { ChameleonStep::ChangesEachTurn = false; }
    ~ObstaclePlayTest() override {
        ChameleonStep::ChangesEachTurn = true;
        scenes::StageFromFile::Reset();
        scenes::ScriptedPlay::Reset();
    }

    nlohmann::json Play(std::vector<scenes::ScriptedPlay::Move> moves) {
        return PlayFixtureStage(eng, data.path(), "obstacles_pieces.json", 3, std::move(moves));
    }
};

std::map<std::string, int> Obstacles(const nlohmann::json& state) {
    std::map<std::string, int> kinds;
    for (const auto& cell : state["board"])
        if (cell["item"] != "Normal")
            ++kinds[cell["item"].get<std::string>()];
    return kinds;
}

TEST_F(ObstaclePlayTest, EverySwapTakesItsObstaclesAndTheStageClears) {
    using Swap = scenes::ScriptedPlay::Swap;
    const std::vector<scenes::ScriptedPlay::Move> swaps = {Swap{2, 1, 2, 0}, Swap{2, 4, 2, 3},
                                                           Swap{2, 7, 2, 6}, Swap{6, 8, 6, 7}};
    struct Case {
        size_t swaps;
        std::map<std::string, int> left;
        std::vector<int> goalsLeft;  // donut, time bomb, bear, food
        std::string matchState;
    };
    const Case cases[] = {
        {2, {{"Chameleon", 1}, {"Key", 1}, {"Misson_Food1", 1}}, {0, 0, 0, 1}, "Playing"},
        {3, {{"Misson_Food1", 1}}, {0, 0, 0, 1}, "Playing"},
        {4, {}, {0, 0, 0, 0}, "GameClear"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.swaps);
        const nlohmann::json state =
            Play(std::vector<scenes::ScriptedPlay::Move>(swaps.begin(), swaps.begin() + c.swaps));
        ASSERT_FALSE(state.is_discarded()) << "no state written";
        EXPECT_EQ(state["matchState"], c.matchState);
        EXPECT_EQ(state["failType"], "None");
        std::vector<int> goals;
        for (const auto& m : state["missions"])
            goals.push_back(m["count"].get<int>());
        EXPECT_EQ(goals, c.goalsLeft);
        if (c.matchState == "Playing") {
            EXPECT_EQ(state["step"], "Wait");
            EXPECT_EQ(state["moves"], 8 - static_cast<int>(c.swaps));
            EXPECT_EQ(Obstacles(state), c.left);
        }
    }
}

}  // namespace
}  // namespace scenestest
