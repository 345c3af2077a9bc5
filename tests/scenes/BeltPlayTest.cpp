#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "FixturePlay.h"
#include "ScenesFixture.h"
#include "engine/backend/HeadlessBackend.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/board/Item.h"
#include "scenes/ScriptedPlay.h"
#include "scenes/StageFromFile.h"

namespace scenestest {
namespace {

// A straight belt along row 5 from (0,5) to (4,5) and a belt turning from (6,4) down and right to
// (8,5). The first swap matches blue in the top row, far from both; the second matches the three reds
// of the goal in the bottom row.
class BeltPlayTest : public ScenesFixture<engine::HeadlessBackend> {
  protected:
    ~BeltPlayTest() override {
        scenes::StageFromFile::Reset();
        scenes::ScriptedPlay::Reset();
    }

    nlohmann::json Play(std::vector<scenes::ScriptedPlay::Move> moves) {
        return PlayFixtureStage(eng, data.path(), "obstacles_belt.json", 11, std::move(moves));
    }
};

struct At {
    int x, y;
};

std::string Piece(const nlohmann::json& state, At at) {
    const nlohmann::json& cell = state["board"][static_cast<size_t>(at.x + 9 * at.y)];
    return cell["item"].get<std::string>() + "/" + cell["color"].get<std::string>();
}

// The pieces along a belt, start first, after `turns` moves of it.
std::vector<std::string> Along(const nlohmann::json& state, const std::vector<At>& belt, int turns = 0) {
    std::vector<std::string> out;
    const int n = static_cast<int>(belt.size());
    for (int i = 0; i < n; ++i)
        out.push_back(Piece(state, belt[static_cast<size_t>(((i - turns) % n + n) % n)]));
    return out;
}

TEST_F(BeltPlayTest, EachMoveTurnsBothBeltsOneCellAndTheStageClears) {
    using Swap = scenes::ScriptedPlay::Swap;
    const std::vector<At> straight = {{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}};
    const std::vector<At> corner = {{6, 4}, {6, 5}, {7, 5}, {8, 5}};
    const nlohmann::json start = Play({});
    ASSERT_FALSE(start.is_discarded()) << "no state written";
    EXPECT_EQ(start["matchState"], "Playing");

    const nlohmann::json one = Play({Swap{2, 0, 2, 1}});
    ASSERT_FALSE(one.is_discarded());
    EXPECT_EQ(one["matchState"], "Playing");
    EXPECT_EQ(one["moves"], 5);
    // Every cell took its in-side neighbour's piece; the end's came back at the start as a copy.
    EXPECT_EQ(Along(one, straight), Along(start, straight, 1));
    EXPECT_EQ(Along(one, corner), Along(start, corner, 1));

    const nlohmann::json two = Play({Swap{2, 0, 2, 1}, Swap{6, 7, 6, 8}});
    ASSERT_FALSE(two.is_discarded());
    EXPECT_EQ(two["matchState"], "GameClear");
    EXPECT_EQ(two["missions"][0]["count"], 0);
}

// A restart while the belts slide: the new board settles with every piece on exactly one cell, at
// its cell's position, and no late slide of the old board moves or removes one of them.
TEST_F(BeltPlayTest, ARestartMidMoveLeavesTheNewBoardWhole) {
    int number = 0;
    std::string error;
    std::optional<Stage> stage = scenes::StageFromFile::ReadFile(
        std::string(THREEMATCH_TEST_FIXTURES) + "/stages/obstacles_belt.json", number, error);
    ASSERT_TRUE(stage) << error;
    eng.BoardRandom().Seed(11);
    scenes::StageFromFile::Set(*stage, number);
    scenes::ScriptedPlay::Set(std::vector<scenes::ScriptedPlay::Move>{scenes::ScriptedPlay::Swap{2, 0, 2, 1}},
                              "");
    ASSERT_TRUE(eng.LoadSceneNow(scenes::kThreematchSceneName));
    MatchManager* match = nullptr;
    int frames = 0;
    for (; frames < 60 * 60; ++frames) {
        eng.Step();
        match = MatchManager::Instance();
        if (match && match->m_StepType == StepType::ConveyerBelt)
            break;
    }
    ASSERT_TRUE(match && match->m_StepType == StepType::ConveyerBelt) << "the belts never moved";
    for (int f = 0; f < 12; ++f)
        eng.Step();  // halfway through the slides
    ASSERT_EQ(match->m_StepType, StepType::ConveyerBelt);
    match->StartGame(*stage);
    for (int f = 0; f < 5 * 60; ++f)
        eng.Step();
    int pieces = 0;
    for (const Board* cell : match->m_ListBoard) {
        const Item* item = cell->m_item;
        if (!item)
            continue;
        ++pieces;
        EXPECT_TRUE(item->gameObject().ActiveInHierarchy()) << cell->Index();
        EXPECT_EQ(item->m_Board, cell);
        EXPECT_EQ(item->transform().Position(), cell->GetBoardPos()) << cell->Index();
        EXPECT_EQ(item->transform().LocalScale(), engine::Vec3(1, 1, 1)) << cell->Index();
        EXPECT_EQ(cell->CoveyerItem, nullptr);
        int holders = 0;
        for (const Board* other : match->m_ListBoard)
            holders += other->m_item == item;
        EXPECT_EQ(holders, 1) << cell->Index();
    }
    EXPECT_EQ(pieces, 81);
    // The new board is the stage as laid out: the belts have not moved on it.
    for (int i = 0; i < 81; ++i)
        EXPECT_EQ(match->m_ListBoard[static_cast<size_t>(i)]->m_item->m_Color,
                  stage->colors[static_cast<size_t>(i)])
            << i;
}

}  // namespace
}  // namespace scenestest
