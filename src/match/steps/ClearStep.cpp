/*
 * Changes the match state only from Playing; otherwise entry does nothing.
 */
#include "match/steps/ClearStep.h"

#include "match/MatchManager.h"

void ClearStep::Step_Play() {
    if (m_MatchMgr->m_MatchState == MatchState::Playing)
        m_MatchMgr->SetMatchState(MatchState::BonusTime);
}
