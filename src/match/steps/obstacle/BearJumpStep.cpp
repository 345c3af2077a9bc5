#include "match/steps/obstacle/BearJumpStep.h"

#include "foundation/sound/SoundManager.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/board/Item.h"
#include "match/mission/MissionManager.h"

namespace {

bool HoldsBear(const Board* cell) {
    return cell->m_item && cell->m_item->m_ItemType == ItemType::JellyBear;
}

}  // namespace

void BearJumpStep::Step_Play() {
    if (m_MatchMgr->m_CSD && m_MatchMgr->m_CSD->isBearMission)
        ReplaceBearIfDone(m_MatchMgr, MissionMgr);
    SetStep(StepType::BearSpawn);
}

void BearJumpStep::ReplaceBear(MatchManager& match) {
    for (Board* cell : match.m_ListBoard) {
        if (!HoldsBear(cell))
            continue;
        cell->GenItem(ItemType::Normal, cell->m_item->m_Color, false, false);
        if (SoundManager* sound = SoundManager::Instance())
            sound->PlayEffect("bear_goal");
    }
}

void BearJumpStep::ReplaceBearIfDone(MatchManager* match, MissionManager* missions) {
    if (!match || !match->m_CSD)
        return;
    const int left = missions ? missions->GetMissionLeftCnt(MissionType::Bear, MissionKind::Bear) : 0;
    if (left > 0)
        return;
    for (const Board* cell : match->m_ListBoard)
        if (HoldsBear(cell)) {
            ReplaceBear(*match);
            return;
        }
}
