#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../board/BoardTestKit.h"
#include "match/mission/MissionManager.h"
#include "match/steps/BaseStep.h"

namespace boardtest {
namespace {

// The kit's board with the real steps and a goal keeper; one move is possible (yellow at (2,0) swaps
// with the red at (3,0)), so an idle board stays idle.
class TurnStepsTest : public BoardTest {
  protected:
    TurnStepsTest() {
        missions = scene.CreateGameObject("Missions")->AddComponent<MissionManager>();
        Frames(1);  // the managers' start: the steps are made
        mgr->m_CSD = stage;
        Put(0, 0, ColorType::RED);
        Put(1, 0, ColorType::RED);
        Put(2, 0, ColorType::YELLOW);
        Put(3, 0, ColorType::RED);
        for (Board* cell : mgr->m_ListBoard)
            cell->IsMatchingCheck = false;
        BaseStep::ResetStatics();
    }
    ~TurnStepsTest() override { BaseStep::ResetStatics(); }

    MissionManager* missions = nullptr;
};

TEST_F(TurnStepsTest, TheRealStepsAreTheDefault) {
    ASSERT_EQ(mgr->m_DicStep.size(), 13u);
    for (const auto& [type, step] : mgr->m_DicStep) {
        EXPECT_EQ(step->m_MatchMgr, mgr);
        EXPECT_EQ(step->MissionMgr, missions);
    }
}

// The Mission step decides in a fixed order: a cell still to examine, goals met, a time bomb out,
// moves left, else out of moves.
TEST_F(TurnStepsTest, MissionStepDecidesInItsOrder) {
    struct Case {
        const char* name;
        bool cellToCheck;
        bool goalsMet;
        bool timeBombOut;
        int moves;
        StepType step;  // no time-bomb piece to animate: a fail follows at once
        FailType fail;
    } cases[] = {
        {"a cell still asks for a check", true, true, true, 0, StepType::Matching, FailType::None},
        {"goals met beat a time bomb and no moves", false, true, true, 0, StepType::Clear, FailType::None},
        {"a time bomb out with moves left", false, false, true, 5, StepType::Fail, FailType::TimeBombOver},
        {"moves left", false, false, false, 5, StepType::Wait, FailType::None},
        {"out of moves", false, false, false, 0, StepType::Fail, FailType::Limit_Move},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mgr->m_MatchState = MatchState::BonusTime;  // the Clear step then passes
        At(6, 6)->IsMatchingCheck = c.cellToCheck;
        missions->List_MsInfo_PC = c.goalsMet
                                       ? std::vector<MissionInfo>{}
                                       : std::vector<MissionInfo>{{MissionType::OrderN, MissionKind::Red, 3}};
        missions->IsTimeBombOver = c.timeBombOut;
        missions->m_FailType = FailType::None;
        mgr->m_CSD->limit_Move = c.moves;
        BaseStep::isItemStep = true;
        mgr->SetStep(StepType::Mission);
        EXPECT_FALSE(BaseStep::isItemStep);
        EXPECT_EQ(mgr->m_StepType, c.step);
        EXPECT_EQ(missions->m_FailType, c.fail);
        At(6, 6)->IsMatchingCheck = false;
    }
}

// A cascade not started by a move passes the obstacle steps; a move's goes through them, both to Mission.
TEST_F(TurnStepsTest, TheObstacleStepsEndInMission) {
    missions->List_MsInfo_PC = {{MissionType::OrderN, MissionKind::Red, 3}};
    mgr->m_CSD->limit_Move = 3;
    for (bool move : {false, true}) {
        BaseStep::isItemStep = move;
        mgr->SetStep(StepType::TimeBomb);
        EXPECT_EQ(mgr->m_StepType, StepType::Wait) << move;  // through Mission, which cleared the flag
        EXPECT_FALSE(BaseStep::isItemStep);
    }
}

// No piece may move, so no pass can find a move: both shuffles give up after the round limit.
TEST_F(TurnStepsTest, AShuffleThatFindsNoMoveFailsAfterTheRoundLimit) {
    for (const Board* cell : mgr->m_ListBoard)
        if (cell->m_item)
            cell->m_item->Switch = false;
    ASSERT_TRUE(mgr->ShufflingCheck());
    mgr->m_MatchState = MatchState::Playing;
    mgr->Start_Shuffling();
    EXPECT_EQ(missions->m_FailType, FailType::ShufflingOver);
    EXPECT_EQ(mgr->m_StepType, StepType::Fail);
    EXPECT_EQ(mgr->m_MatchState, MatchState::GameFail);

    missions->m_FailType = FailType::None;
    mgr->SetStep(StepType::Wait);  // the idle step finds no move and starts the animated shuffle
    EXPECT_EQ(mgr->m_MatchState, MatchState::Shuffling);
    Frames(30);
    EXPECT_EQ(mgr->m_StepType, StepType::Shuffling);  // waiting for the pieces to scale out and back
    Frames(60);
    EXPECT_EQ(missions->m_FailType, FailType::ShufflingOver);
    EXPECT_EQ(mgr->m_StepType, StepType::Fail);
    EXPECT_EQ(mgr->m_MatchState, MatchState::GameFail);
}

}  // namespace
}  // namespace boardtest
