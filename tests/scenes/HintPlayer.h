#pragma once

#include <vector>

#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/board/Item.h"

namespace scenestest {

// The board waits for the player: no swap, cascade or stage end under way.
inline bool BoardWaits(const MatchManager& match) {
    return match.m_MatchState == MatchState::Playing && match.m_StepType == StepType::Wait &&
           !match.isSwitching;
}

// A patient player's move: the swap the hint finder offers, played through the real swap.
inline bool SwapHint(MatchManager& match) {
    SQR_DIR dir = SQR_DIR::NONE;
    const std::vector<Board*> hint = match.GetHintBoard(dir);
    if (hint.empty() || dir == SQR_DIR::NONE)
        return false;
    Board* from = hint.back();
    Board* to = (*from)[dir];
    if (!to || !from->m_item || !to->m_item)
        return false;
    Item::Swap_A = from->m_item;
    Item::Swap_B = to->m_item;
    match.Switching(from->m_item, to->m_item);
    return true;
}

}  // namespace scenestest
