/*
 * Turns entry into this step into the GameFail match state.
 */
#include "match/steps/FailStep.h"

#include "match/MatchManager.h"

void FailStep::Step_Play() {
    m_MatchMgr->SetMatchState(MatchState::GameFail);
}
