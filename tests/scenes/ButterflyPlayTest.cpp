#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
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

// Six butterflies, each beside its partner: another butterfly at (1, 1)-(2, 1), a row at (5, 1)-(6, 1),
// a column at (1, 4)-(1, 5), a cross at (4, 4)-(5, 4) and a bomb at (7, 6)-(7, 7); a bonus cross and a
// bonus bomb in the bottom corners. Three moves, a red goal out of reach.
class ButterflyPlayTest : public ScenesFixture<engine::HeadlessBackend> {
  protected:
    ~ButterflyPlayTest() override {
        scenes::StageFromFile::Reset();
        scenes::ScriptedPlay::Reset();
    }

    // Plays the stage (as `edit` leaves it) with the swaps in a fresh game scene; the state it wrote.
    nlohmann::json Replay(std::vector<Swap> swaps, uint64_t seed,
                          const std::function<void(Stage&)>& edit = {}) {
        return PlayFixtureStage(eng, data.path(), "specials_butterfly.json", seed,
                                std::vector<scenes::ScriptedPlay::Move>(swaps.begin(), swaps.end()), edit);
    }

    static int Count(const nlohmann::json& state, const std::string& kind) {
        int n = 0;
        for (const auto& cell : state["board"])
            n += cell["item"] == kind ? 1 : 0;
        return n;
    }
};

struct PlayCase {
    std::string name;
    Swap swap;
    std::string partner;  // the kind that went with the butterfly
    int partnersBefore;
};

void PrintTo(const PlayCase& c, std::ostream* os) {
    *os << c.name;
}

// One fresh game per case.
class ButterflyPairPlayTest : public ButterflyPlayTest, public testing::WithParamInterface<PlayCase> {};

TEST_P(ButterflyPairPlayTest, ButterflyPairPlaysThroughToAWaitingBoard) {
    const PlayCase& c = GetParam();
    const nlohmann::json state = Replay({c.swap}, 5);
    ASSERT_FALSE(state.is_discarded()) << "no state written";
    EXPECT_EQ(state["matchState"], "Playing");
    EXPECT_EQ(state["step"], "Wait");
    EXPECT_EQ(state["moves"], 2) << "the pair cost its move";
    EXPECT_GT(state["score"].get<int>(), 0);
    EXPECT_LT(Count(state, "Butterfly"), 6) << "the butterfly went";
    EXPECT_LT(Count(state, c.partner), c.partnersBefore) << "its partner went with it";
    EXPECT_EQ(Count(state, "None"), 0) << "the board refilled after the landing";
}

INSTANTIATE_TEST_SUITE_P(Pairs, ButterflyPairPlayTest,
                         testing::Values(PlayCase{"TwoButterflies", {1, 1, 2, 1}, "Butterfly", 6},
                                         PlayCase{"ButterflyOntoRow", {5, 1, 6, 1}, "Line_X", 1},
                                         PlayCase{"ColumnOntoButterfly", {1, 4, 1, 5}, "Line_Y", 1},
                                         PlayCase{"ButterflyOntoCross", {4, 4, 5, 4}, "Line_C", 1},
                                         PlayCase{"BombOntoButterfly", {7, 6, 7, 7}, "Bomb", 1}),
                         [](const testing::TestParamInfo<PlayCase>& info) { return info.param.name; });

TEST_F(ButterflyPlayTest, TheSameReplayLandsEveryButterflyOnTheSameCells) {
    const std::vector<Swap> swaps = {{1, 1, 2, 1}, {7, 6, 7, 7}};
    const nlohmann::json first = Replay(swaps, 11);
    const nlohmann::json second = Replay(swaps, 11);
    ASSERT_FALSE(first.is_discarded());
    EXPECT_EQ(first.dump(), second.dump());
    EXPECT_EQ(first["moves"], 1);
}

TEST_F(ButterflyPlayTest, ClearingTheStageBurstsEveryButterflyAndBonusPieceOnTheBoard) {
    const nlohmann::json state =
        Replay({{5, 1, 6, 1}}, 7, [](Stage& stage) { stage.missionInfo.front().count = 1; });
    ASSERT_FALSE(state.is_discarded());
    EXPECT_EQ(state["matchState"], "GameClear");
    for (const char* kind : {"Butterfly", "BonusCross", "BonusBomb", "Line_Y", "Line_C", "Bomb"})
        EXPECT_EQ(Count(state, kind), 0) << kind;
}

}  // namespace
}  // namespace scenestest
