#include "match/steps/WaitStep.h"

#include "engine/core/Engine.h"
#include "match/MatchManager.h"

void WaitStep::Step_Init() {
    focuscheck = true;
    ResetStatics();  // no cascade of the last attempt carries over
    // A swap or shuffle of the last attempt must not finish on the new board.
    if (m_MatchMgr) {
        m_MatchMgr->StopTurnTasks();
        m_MatchMgr->HintTimeInit();
    }
    GravityShowTime = 0;
}

void WaitStep::Step_Play() {
    MatchManager& match = *m_MatchMgr;
    // The rest of the entry still runs after the shuffle has taken over.
    if (match.ShufflingCheck())
        SetStep(StepType::Shuffling);
    if (focuscheck) {
        focuscheck = false;
        match.FocusShow();
        match.HintInit();
        match.ShowGravity();
    } else {
        match.HintTimeInit();
        GravityShowTime = 0;
    }
}

void WaitStep::Step_Process() {
    MatchManager& match = *m_MatchMgr;
    const bool tutorial = match.m_isTutorial && match.m_isTutorial();
    if (!match.m_IsFocus && !match.isSwitching && match.m_TouchState == TouchState::Switching && !tutorial)
        match.HintOffer(kHintSeconds);
    GravityShowTime += engine::Engine::Current().DeltaTime();
    if (GravityShowTime > kGravitySeconds && !MatchManager::UseDefaultGravity()) {
        GravityShowTime = 0;
        match.ShowGravity();
    }
}
