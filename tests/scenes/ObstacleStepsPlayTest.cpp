/*
 * Runs one fixture stage three times, with no swap, one swap and two, and reads the obstacles from
 * the JSON state that each run wrote. The state without swaps gives the starting colour and
 * position, the second shows one turn of the obstacles, and the third shows the time bomb ending
 * the stage. Each run passes the same seed and its whole list of swaps, so the states can be
 * compared with one another.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FixturePlay.h"
#include "ScenesFixture.h"
#include "engine/backend/HeadlessBackend.h"
#include "match/steps/obstacle/ChameleonStep.h"
#include "match/steps/obstacle/IceCreamStep.h"
#include "scenes/ScriptedPlay.h"
#include "scenes/StageFromFile.h"

namespace scenestest {
namespace {

// A stage with a time bomb two moves from zero, an ice cream block, a chameleon, a jelly bear and a
// bear start cell. Both swaps match in the bottom row, far from the obstacles, so every change to the
// obstacles comes from their own turn.
class ObstacleStepsPlayTest : public ScenesFixture<engine::HeadlessBackend> {
  protected:
    // The stage and the script are held class-wide, outside the fixture object, so they are
    // cleared here to keep them from reaching the next test.
    ~ObstacleStepsPlayTest() override {
        scenes::StageFromFile::Reset();
        scenes::ScriptedPlay::Reset();
    }

    nlohmann::json Play(std::vector<scenes::ScriptedPlay::Move> moves) {
        return PlayFixtureStage(eng, data.path(), "obstacles_steps.json", 5, std::move(moves));
    }
};

// The board is a flat array, row by row and nine cells wide: (8, 4) is entry 8 + 9 * 4 = 44. The
// result refers into the state, which must outlive it.
const nlohmann::json& At(const nlohmann::json& state, int x, int y) {
    return state["board"][static_cast<size_t>(x + 9 * y)];
}

// Searches the dumped text of a cell's panels for the name with its quotes, so a longer name that
// merely contains it doesn't count. A cell adds at most one, however often the panel occurs in it.
int CountPanels(const nlohmann::json& state, const std::string& type) {
    int n = 0;
    for (const auto& cell : state["board"])
        n += static_cast<int>(cell["panels"].dump().find('"' + type + '"') != std::string::npos);
    return n;
}

int CountItems(const nlohmann::json& state, const std::string& type) {
    int n = 0;
    for (const auto& cell : state["board"])
        n += cell["item"] == type;
    return n;
}

TEST_F(ObstacleStepsPlayTest, EachMoveGivesTheObstaclesATurnAndTheTimeBombEndsTheStage) {
    using Swap = scenes::ScriptedPlay::Swap;
    const nlohmann::json start = Play({});
    ASSERT_FALSE(start.is_discarded()) << "no state written";
    const std::string chameleonColour = At(start, 8, 4)["color"];
    ASSERT_EQ(At(start, 4, 6)["item"], "JellyBear");

    const nlohmann::json one = Play({Swap{2, 7, 2, 8}});
    ASSERT_FALSE(one.is_discarded());
    EXPECT_EQ(one["matchState"], "Playing");
    EXPECT_EQ(one["moves"], 5);
    EXPECT_EQ(CountPanels(one, "IceCream_Block"), 2) << "the ice cream grew onto one neighbour";
    EXPECT_EQ(one["missions"][1]["count"], 2) << "and its goal grew with it";
    EXPECT_EQ(At(one, 4, 5)["item"], "JellyBear") << "the bear climbed one cell";
    EXPECT_EQ(At(one, 3, 2)["item"], "JellyBear") << "a bear arrived on the start cell";
    EXPECT_EQ(CountItems(one, "JellyBear"), 2);
    EXPECT_EQ(At(one, 8, 4)["item"], "Chameleon");
    EXPECT_NE(At(one, 8, 4)["color"], chameleonColour) << "the chameleon changed colour";

    // The first swap is repeated because this run starts the stage again. The bomb reaches zero on
    // the second move with four moves left, so the failure can't come from the move limit.
    const nlohmann::json two = Play({Swap{2, 7, 2, 8}, Swap{7, 7, 7, 8}});
    ASSERT_FALSE(two.is_discarded());
    EXPECT_EQ(two["matchState"], "GameFail");
    EXPECT_EQ(two["failType"], "TimeBombOver");
    EXPECT_EQ(two["moves"], 4);
}

}  // namespace
}  // namespace scenestest
