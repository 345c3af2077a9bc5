/*
 * Entering this step does nothing but put the match into its Shuffling state.
 */
#include "match/steps/ShufflingStep.h"

#include "match/MatchManager.h"

void ShufflingStep::Step_Play() {
    m_MatchMgr->SetMatchState(MatchState::Shuffling);
}
