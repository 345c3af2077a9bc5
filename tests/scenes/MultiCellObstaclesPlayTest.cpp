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

// A red at (4, 4) swaps down into (4, 5) and makes a red row (4, 5)-(6, 5). The row's right two cells
// lie on a 2 x 1 stele under one-layer covers; a tree block stands right of the row, a 3-layer cake
// below it (4, 6)-(5, 7) and a jewel tree left of it (2, 4)-(3, 5). Goals: one tree block, one stele.
const Swap kRowSwap{4, 4, 4, 5};

class MultiCellObstaclesPlayTest : public ScenesFixture<engine::HeadlessBackend> {
  protected:
    ~MultiCellObstaclesPlayTest() override {
        scenes::StageFromFile::Reset();
        scenes::ScriptedPlay::Reset();
    }

    nlohmann::json Replay(std::vector<Swap> swaps, uint64_t seed) {
        return PlayFixtureStage(eng, data.path(), "obstacles_multi.json", static_cast<unsigned>(seed),
                                {swaps.begin(), swaps.end()});
    }

    // The panel kinds above the floor of one cell.
    static std::multiset<std::string> Above(const nlohmann::json& state, int x, int y) {
        std::multiset<std::string> kinds;
        const auto& panels = state["board"][static_cast<size_t>(x + 9 * y)]["panels"];
        for (size_t i = 1; i < panels.size(); ++i)
            kinds.insert(panels[i].get<std::string>());
        return kinds;
    }
    static size_t Count(const nlohmann::json& state, const std::string& kind) {
        size_t n = 0;
        for (int i = 0; i < 81; ++i)
            n += Above(state, i % 9, i / 9).count(kind);
        return n;
    }
};

TEST_F(MultiCellObstaclesPlayTest, WithoutAMoveEveryMultiCellKindStandsWhole) {
    const nlohmann::json state = Replay({}, 3);
    ASSERT_FALSE(state.is_discarded());
    EXPECT_EQ(state["matchState"], "Playing");
    EXPECT_EQ(Count(state, "Stele"), 2u);  // one stele, listed by both of its cells
    EXPECT_EQ(Count(state, "Stele_Hide"), 2u);
    EXPECT_EQ(Count(state, "S_Tree"), 1u);
    EXPECT_EQ(Count(state, "JewelTree_A"), 4u);  // one tree, listed by its four cells
    for (const char* quarter : {"Cake_A", "Cake_B", "Cake_C", "Cake_D"})
        EXPECT_EQ(Count(state, quarter), 1u) << quarter;
}

TEST_F(MultiCellObstaclesPlayTest, OneRowFindsTheSteleBreaksTheTreeBlockAndClearsTheGoals) {
    for (uint64_t seed : {3u, 7u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const nlohmann::json state = Replay({kRowSwap}, seed);
        ASSERT_FALSE(state.is_discarded());
        for (const auto& goal : state["missions"])
            EXPECT_EQ(goal["count"], 0) << goal["kind"];
        EXPECT_EQ(state["matchState"], "GameClear");
        EXPECT_EQ(Count(state, "Stele"), 0u);
        EXPECT_EQ(Count(state, "Stele_Hide"), 0u);
        EXPECT_EQ(Count(state, "S_Tree"), 0u);
        // The broken block left a piece from its row (lines only in this stage).
        EXPECT_NE(state["board"][7 + 9 * 5]["item"], "None");
        // The jewel tree and the cake take hits but stay on the board.
        EXPECT_EQ(Count(state, "JewelTree_A"), 4u);
        for (const char* quarter : {"Cake_A", "Cake_B", "Cake_C", "Cake_D"})
            EXPECT_EQ(Count(state, quarter), 1u) << quarter;
    }
}

}  // namespace
}  // namespace scenestest
