#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <set>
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

using Swap = scenes::ScriptedPlay::Swap;

// Every breakable panel kind around one red row: a red key at (5, 3) swaps down into (3, 4)-(5, 4),
// where (3, 4) stands on a wafer and (4, 4) sits in an ice cage; bread, a lolly cage, a red cracker and
// an ice cream block stand beside the row, a bottle cage at (7, 7). A ring of any colour at (8, 3)
// takes from (8, 2), which a blue column 8 made by swapping (7, 2) into (8, 2) refills. Jam and an
// ice cream source stay. Goals: one each of bread, ice cage, lolly cage and bottle.
const Swap kRingSwap{7, 2, 8, 2};
const Swap kRowSwap{5, 3, 5, 4};

class LayeredObstaclesPlayTest : public ScenesFixture<engine::HeadlessBackend> {
  protected:
    ~LayeredObstaclesPlayTest() override {
        scenes::StageFromFile::Reset();
        scenes::ScriptedPlay::Reset();
    }

    nlohmann::json Replay(std::vector<Swap> swaps, uint64_t seed) {
        return PlayFixtureStage(eng, data.path(), "obstacles_layered.json", static_cast<unsigned>(seed),
                                {swaps.begin(), swaps.end()});
    }

    // The panel kinds left above the floors.
    static std::multiset<std::string> Obstacles(const nlohmann::json& state) {
        std::multiset<std::string> kinds;
        for (const auto& cell : state["board"])
            for (size_t i = 1; i < cell["panels"].size(); ++i)
                kinds.insert(cell["panels"][i].get<std::string>());
        return kinds;
    }

    // Every goal at `goalsLeft` and every breakable kind `standing` times on the board.
    static void ExpectLeft(const nlohmann::json& state, int goalsLeft, size_t standing) {
        for (const auto& goal : state["missions"])
            EXPECT_EQ(goal["count"], goalsLeft) << goal["kind"];
        const std::multiset<std::string> left = Obstacles(state);
        for (const char* kind : {"Bread_Block", "Ice_Cage", "Lolly_Cage", "Wafer_floor", "Cracker",
                                 "Bottle_Cage", "IceCream_Block"})
            EXPECT_EQ(left.count(kind), standing) << kind;
    }
};

TEST_F(LayeredObstaclesPlayTest, ObstaclesFarFromTheMatchesStayWhole) {
    const nlohmann::json state = Replay({kRingSwap}, 3);
    ASSERT_FALSE(state.is_discarded());
    EXPECT_EQ(state["matchState"], "Playing");
    ExpectLeft(state, 1, 1);
}

TEST_F(LayeredObstaclesPlayTest, OneRowOfBurstsBreaksEveryLayeredKindAndClearsTheStage) {
    struct Case {
        uint64_t seed;
        bool ringTakesARefill;  // the refill that lands beside the ring has its colour
    };
    for (const Case& c : {Case{3, true}, Case{1, false}}) {
        SCOPED_TRACE("seed " + std::to_string(c.seed));
        const nlohmann::json state = Replay({kRingSwap, kRowSwap}, c.seed);
        ASSERT_FALSE(state.is_discarded());
        EXPECT_EQ(state["matchState"], "GameClear");
        ExpectLeft(state, 0, 0);
        const std::multiset<std::string> left = Obstacles(state);
        EXPECT_EQ(left.count("Ring"), c.ringTakesARefill ? 0u : 1u);
        EXPECT_EQ(left.count("IceCream_Creator"), 1u);
        EXPECT_GE(left.count("Jam"), 1u);
    }
}

}  // namespace
}  // namespace scenestest
