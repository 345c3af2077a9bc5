#include <gtest/gtest.h>

#include <cmath>

#include "ScenesFixture.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/scene/GameObject.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/board/Item.h"
#include "match/mission/MissionManager.h"
#include "scenes/StageFromFile.h"
#include "ui/windows/MissionWindow.h"

namespace scenestest {
namespace {

constexpr int kFps = 60;

// Four colours laid so that no swap makes a match: rows of red and yellow alternate with rows of
// green and blue.
ColorType Checker(int x, int y) {
    return static_cast<ColorType>(1 + x % 2 + 2 * (y % 2));
}

// The checker with one move in its top row: R R Y R R ..., where the yellow at (2,0) and the red
// at (3,0) swap into three reds.
Stage OneMoveStage() {
    Stage stage;
    for (int c = 1; c <= 4; ++c)
        stage.appearColor[static_cast<size_t>(c - 1)] = true;
    for (Pannels& cell : stage.panels)
        cell.listinfo = {{PanelType::Default_Full, 0, 0, ""}};
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
            stage.colors[static_cast<size_t>(x + 9 * y)] = Checker(x, y);
    stage.colors[1] = ColorType::RED;
    stage.colors[2] = ColorType::YELLOW;
    stage.colors[3] = ColorType::RED;
    stage.defaultSpawnLine.fill(true);  // new pieces come in at the top of every column
    stage.limit_Move = 20;
    stage.missionInfo = {{MissionType::OrderN, MissionKind::Green, 99}};
    return stage;
}

// Row 0 reads R R Y R R with a red under the yellow: that swap makes five in a row.
Stage FiveInARowStage() {
    Stage stage = OneMoveStage();
    stage.colors[4] = ColorType::RED;
    stage.colors[2 + 9] = ColorType::RED;
    return stage;
}

class TurnTest : public ScenesFixture<engine::HeadlessBackend> {
  protected:
    ~TurnTest() override { scenes::StageFromFile::Reset(); }

    // The stage started, its goal window closed and the first cascade settled.
    MatchManager& PlayToWait(const Stage& stage) {
        eng.BoardRandom().Seed(7);
        scenes::StageFromFile::Set(stage, 1);
        EXPECT_TRUE(eng.LoadSceneNow(scenes::kThreematchSceneName));
        MatchManager* match = MatchManager::Instance();
        for (int i = 0; i < 20 * kFps && !(match && match->m_MatchState == MatchState::Playing &&
                                           match->m_Step && match->m_StepType == StepType::Wait);
             ++i) {
            Run(1);
            match = MatchManager::Instance();
        }
        EXPECT_TRUE(match && match->m_StepType == StepType::Wait) << "play did not reach the idle step";
        return *match;
    }

    // Runs frames until the turn is idle again (bounded).
    void RunToWait(MatchManager& match) {
        for (int i = 0; i < 20 * kFps; ++i) {
            Run(1);
            if (match.m_StepType == StepType::Wait && !match.isSwitching)
                return;
        }
        ADD_FAILURE() << "the turn did not end";
    }

    static Item* PieceAt(MatchManager& match, int x, int y) { return match.GetBoard(x, y)->m_item; }

    static bool AtItsCell(const Item* item) {
        const engine::Vec3 at = item->transform().Position();
        const engine::Vec3 cell = item->m_Board->GetBoardPos();
        return std::abs(at.x - cell.x) < 1e-4f && std::abs(at.y - cell.y) < 1e-4f &&
               std::abs(item->transform().LocalScale().x - 1) < 1e-4f;
    }
};

// A swap that makes nothing goes back and costs nothing; a drag onto a diagonal is no swap at all.
TEST_F(TurnTest, ASwapWithoutAMatchReturnsAndADiagonalDoesNothing) {
    MatchManager& match = PlayToWait(OneMoveStage());
    ASSERT_TRUE(Item::OnSwitching) << "the gesture is not wired to the swap";
    struct Case {
        const char* name;
        int bx, by;
        bool animates;
    } cases[] = {{"no match", 2, 1, true}, {"diagonal", 3, 1, false}, {"two cells away", 4, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Item* a = PieceAt(match, 2, 0);
        Item* b = PieceAt(match, c.bx, c.by);
        const ColorType colourA = a->m_Color;
        Item::OnSwitching(a, b);
        EXPECT_EQ(match.isSwitching, c.animates);
        RunToWait(match);
        EXPECT_EQ(PieceAt(match, 2, 0), a);
        EXPECT_EQ(PieceAt(match, c.bx, c.by), b);
        EXPECT_EQ(a->m_Board, match.GetBoard(2, 0));
        EXPECT_EQ(a->m_Color, colourA);
        EXPECT_TRUE(AtItsCell(a));
        EXPECT_TRUE(AtItsCell(b));
        EXPECT_EQ(match.m_CSD->limit_Move, 20);
        EXPECT_EQ(match.m_StepType, StepType::Wait);
    }
}

TEST_F(TurnTest, AMatchingSwapUsesAMoveAndTheTurnComesBackToWait) {
    MatchManager& match = PlayToWait(OneMoveStage());
    Item* yellow = PieceAt(match, 2, 0);
    Item* red = PieceAt(match, 3, 0);
    EXPECT_EQ(match.GameScore, 0);
    match.Switching(yellow, red);
    match.Switching(yellow, red);  // a second request during the swap is dropped
    RunToWait(match);
    EXPECT_EQ(match.m_CSD->limit_Move, 19);
    EXPECT_FALSE(BaseStep::isItemStep);
    // The pieces changed cells; the three reds burst (pooled pieces come back, so the score tells) and
    // their cells were filled again.
    EXPECT_EQ(PieceAt(match, 3, 0), yellow);
    EXPECT_EQ(yellow->m_Board, match.GetBoard(3, 0));
    EXPECT_GT(match.GameScore, 0);
    for (int x = 0; x < 3; ++x)
        EXPECT_NE(PieceAt(match, x, 0), nullptr) << x;
    for (Board* cell : match.m_ListBoard)
        EXPECT_TRUE(cell->FindMatchesAround().empty()) << cell->Index();
}

TEST_F(TurnTest, AHintAppearsAfterThreeIdleSecondsAndEndsWithTheSwap) {
    MatchManager& match = PlayToWait(OneMoveStage());
    Run(3 * kFps - 10);
    EXPECT_FALSE(match.m_HintOffer);
    Run(15);
    ASSERT_TRUE(match.m_HintOffer);
    ASSERT_GE(match.List_HintItem.size(), 3u);
    // The hint is a real move: the last piece, moved its way, joins the others in a run.
    Item* moving = match.List_HintItem.back();
    for (const Item* partner : match.List_HintItem)
        EXPECT_EQ(partner->m_Color, moving->m_Color);

    match.Switching(PieceAt(match, 2, 0), PieceAt(match, 2, 1));  // a swap ends it
    Run(1);
    EXPECT_FALSE(match.m_HintOffer);
    EXPECT_TRUE(match.List_HintItem.empty());
    EXPECT_TRUE(AtItsCell(moving) || match.isSwitching);
}

// The match decides the special piece and its cell; the burst leaves it there, and bursting it
// clears the cell once its colour burst (1.5 s) is over.
TEST_F(TurnTest, FiveInARowLeavesARainbowOnTheSwappedCellThatBurstsAndLeaves) {
    MatchManager& match = PlayToWait(FiveInARowStage());
    match.Switching(PieceAt(match, 2, 0), PieceAt(match, 2, 1));
    RunToWait(match);
    Item* rainbow = PieceAt(match, 2, 0);
    ASSERT_NE(rainbow, nullptr);
    EXPECT_EQ(rainbow->m_ItemType, ItemType::Rainbow);
    EXPECT_EQ(match.m_CSD->limit_Move, 19);

    match.GetBoard(2, 0)->Brust(false, 0, true, false);
    Run(2 * kFps);  // the colour burst, then the cascade it starts
    RunToWait(match);
    const Item* after = PieceAt(match, 2, 0);
    EXPECT_TRUE(!after || after->m_ItemType != ItemType::Rainbow);
    EXPECT_FALSE(match.GetBoard(2, 0)->IsItemBrusting);
}

// No move left: the shuffle recolours the plain pieces until one exists and play goes on.
TEST_F(TurnTest, ABoardWithoutAMoveIsShuffledAndPlayGoesOn) {
    MatchManager& match = PlayToWait(OneMoveStage());
    for (Board* cell : match.m_ListBoard)
        cell->m_item->SetColor(Checker(cell->X, cell->Y));
    ASSERT_TRUE(match.ShufflingCheck());
    match.SetStep(StepType::Wait);
    EXPECT_EQ(match.m_MatchState, MatchState::Shuffling);
    EXPECT_EQ(match.m_StepType, StepType::Shuffling);
    Run(kFps / 4);
    EXPECT_EQ(match.m_MatchState, MatchState::Shuffling);  // still scaling out
    RunToWait(match);
    EXPECT_EQ(match.m_MatchState, MatchState::Playing);
    EXPECT_FALSE(match.ShufflingCheck());
    for (Board* cell : match.m_ListBoard) {
        EXPECT_TRUE(cell->FindMatchesAround().empty()) << cell->Index();
        EXPECT_NEAR(cell->m_item->transform().LocalScale().x, 1, 1e-4f) << cell->Index();
    }
}

}  // namespace
}  // namespace scenestest
