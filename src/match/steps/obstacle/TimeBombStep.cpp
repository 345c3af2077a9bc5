/*
 * Looks for a time bomb whose value has reached 0 and leaves it with the mission manager, then
 * goes on to IceCream. Nothing is lost here yet.
 */
#include "match/steps/obstacle/TimeBombStep.h"

#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/board/Item.h"
#include "match/board/ItemMaker.h"
#include "match/mission/MissionManager.h"

void TimeBombStep::Step_Play() {
    // True means the gate has already chosen the next step.
    if (SpecialItmeStep_Before())
        return;
    const ItemMaker* maker = ItemMaker::Current();
    if (maker && MissionMgr) {
        for (Board* cell : m_MatchMgr->m_ListBoard) {
            board = cell;
            Item* piece = cell->m_item;
            if (!piece || piece->m_ItemType != ItemType::TimeBomb || maker->GetTimeBombValue(piece) > 0)
                continue;
            MissionMgr->IsTimeBombOver = true;
            MissionMgr->TimeBombOver = piece;
            // One bomb is enough for the loss.
            break;
        }
    }
    SetStep(StepType::IceCream);
}
