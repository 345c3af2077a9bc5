/*
 * Brings a new jelly bear onto a start cell and then closes the obstacle steps through
 * SpecialItemStep_After. MayArrive decides whether this turn counts at all, Bear_Interval spaces
 * the arrivals, PickStart draws the panel and JellyBearSpawn grows the bear in. SpwanCnt is 1
 * while the bear grows and 0 when none came, and Step_Process waits on it.
 */
#include "match/steps/obstacle/BearSpawnStep.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/board/Item.h"
#include "match/board/Panel.h"
#include "match/mission/MissionManager.h"
#include "match/stage/Stage.h"
#include "match/steps/obstacle/BearJumpStep.h"

namespace {

bool IsStrongPiece(ItemType type) {
    switch (type) {
        case ItemType::Line_X:
        case ItemType::Line_Y:
        case ItemType::Line_C:
        case ItemType::Bomb:
        case ItemType::Rainbow:
            return true;
        default:
            return false;
    }
}

}  // namespace

void BearSpawnStep::Step_Init() {
    SpwanCnt = 0;
    Bear_Interval = 0;
}

// The goal test applies only to stages with a bear mission; elsewhere the maximum on the board is
// the only limit. Needs a valid m_MatchMgr.
bool BearSpawnStep::MayArrive() const {
    const Stage* stage = m_MatchMgr->m_CSD ? &*m_MatchMgr->m_CSD : nullptr;
    if (Board::ListBearStartPanel.empty() || !stage)
        return false;
    if (stage->isBearMission && MissionMgr &&
        MissionMgr->GetMissionLeftCnt(MissionType::Bear, MissionKind::Bear) <= 0)
        return false;
    const auto& cells = m_MatchMgr->m_ListBoard;
    const auto bears = std::count_if(cells.begin(), cells.end(), BearJumpStep::HoldsBear);
    return bears < stage->Bear_MaxExist;
}

// Draws without putting back: each index leaves the list as it is drawn, so the loop ends after at
// most one look at every start panel. Start cells without a piece, or with a bear already on them,
// are passed over.
Panel* BearSpawnStep::PickStart() {
    const auto& starts = Board::ListBearStartPanel;
    List_PanelIndex.clear();
    for (int i = 0; i < static_cast<int>(starts.size()); ++i)
        List_PanelIndex.push_back(i);
    auto& random = engine::Engine::Current().BoardRandom();
    while (!List_PanelIndex.empty()) {
        const auto at = static_cast<size_t>(random.Range(0, static_cast<int>(List_PanelIndex.size())));
        Panel* start = starts[static_cast<size_t>(List_PanelIndex[at])];
        List_PanelIndex.erase(List_PanelIndex.begin() + static_cast<std::ptrdiff_t>(at));
        const Board* cell = start ? start->m_Board : nullptr;
        if (!cell || !cell->m_item || BearJumpStep::HoldsBear(cell))
            continue;
        // A special piece gives way only when nothing else is left.
        if (IsStrongPiece(cell->m_item->m_ItemType) && !List_PanelIndex.empty())
            continue;
        return start;
    }
    return nullptr;
}

void BearSpawnStep::Step_Play() {
    BeginWait();
    SpwanCnt = 0;
    if (!MayArrive()) {
        SpecialItemStep_After();
        return;
    }
    // Turns refused by MayArrive do not count. With a stage interval of 3 the counter goes 1, 2
    // and hands over both times, then reaches 3 and a bear is drawn.
    ++Bear_Interval;
    if (Bear_Interval < m_MatchMgr->m_CSD->Bear_Interval) {
        SpecialItemStep_After();
        return;
    }
    // Cleared before the draw, so a turn in which no start is usable still begins a new interval.
    Bear_Interval = 0;
    Panel* start = PickStart();
    if (!start)
        return;  // no bear this turn; the next frame hands over
    // When the piece cannot be made, SpwanCnt stays 0 and Step_Process ends the step.
    if (!start->m_Board->GenItem(ItemType::JellyBear, ColorType::Rnd, false, false))
        return;
    ++SpwanCnt;
    JellyBearSpawn(start, CountDown(SpwanCnt));
}

void BearSpawnStep::Step_Process() {
    if (WaitOver(SpwanCnt))
        SpecialItemStep_After();
}

void BearSpawnStep::JellyBearSpawn(Panel* panel, std::function<void()> complete) {
    PlaySound("bear_jump");
    panel->PlaySpriteTweenScale(1.5f);
    Board* cell = panel->m_Board;
    Item* bear = cell->m_item;
    if (!bear) {
        // The count was raised before the call, so even with nothing to animate it must be brought
        // down.
        complete();
        return;
    }
    // Starts flat at zero width and height, in the same call that made the bear, so it is not seen
    // at full size first.
    bear->transform().SetLocalScale({0, 0, 1});
    MatchManager* match = m_MatchMgr;
    const int attempt = match->m_attempt;
    engine::Tweens::Scale(bear->transform(), engine::Vec3{1, 1, 1}, kGrowSeconds)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([=] {
            // The new bear's cell is marked for the match check only if the attempt is still the
            // one that spawned it.
            if (match->m_attempt == attempt)
                cell->IsMatchingCheck = true;
            complete();
        });
}
