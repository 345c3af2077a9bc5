/*
 * Decides at the end of a cascade where the turn goes: back to matching, to clear, to fail or to
 * waiting for a move.
 */
#include "match/steps/MissionStep.h"

#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/mission/MissionManager.h"

void MissionStep::Step_Play() {
    isItemStep = false;
    MatchManager& match = *m_MatchMgr;
    for (const Board* cell : match.m_ListBoard)
        if (cell->IsMatchingCheck) {
            SetStep(StepType::Matching);
            return;
        }
    // Goals are tested before both failures, so a stage whose goals are met on its last move is
    // cleared, not lost.
    if (MissionMgr && MissionMgr->CheckMissionClear()) {
        SetStep(StepType::Clear);
        return;
    }
    if (MissionMgr && MissionMgr->IsTimeBombOver) {
        Fail(FailType::TimeBombOver);
        return;
    }
    if (match.m_CSD && match.m_CSD->limit_Move > 0) {
        SetStep(StepType::Wait);
        return;
    }
    // Reached with no moves left, and also when there is no stage data.
    Fail(FailType::Limit_Move);
}

// The step stays current while the fail animation runs.
void MissionStep::Fail(FailType type) {
    MatchManager* match = m_MatchMgr;
    if (!MissionMgr) {
        match->SetStep(StepType::Fail);
        return;
    }
    MissionMgr->m_FailType = type;
    MissionMgr->MissionFailAnimation([match] { match->SetStep(StepType::Fail); });
}
