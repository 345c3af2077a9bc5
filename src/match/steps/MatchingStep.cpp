/*
 * Runs a cascade frame by frame: food is taken, pieces drop, cells that asked for it are matched
 * and rings are fed, until the board has settled and the turn goes on to TimeBomb. The three lists
 * belong to the cell being examined; SpecailItemCondition gathers the match into list_x, which the
 * effect and marking code then read. Matched cells are only marked at first and are handed over
 * for bursting together. Copies of the pieces carry the merge animation while the real ones burst
 * beneath them.
 */
#include "match/steps/MatchingStep.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "foundation/core/ObjectPool.h"
#include "foundation/sound/SoundManager.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/board/Item.h"
#include "match/board/JellyMonEater.h"
#include "match/mission/MissionManager.h"
#include "match/services/EffectDispenser.h"

namespace {

constexpr engine::Ease kLinear = engine::Ease::Linear;

// Every partner on one side of bd along the axis (the L of a bomb has its corner at bd).
bool OneSide(const std::vector<Board*>& partners, const Board* bd, bool horizontal) {
    // No partners counts as one side. With bd at X 3, partners at 4 and 5 pass, while 2 and 4 do
    // not.
    if (partners.empty())
        return true;
    auto before = [&](const Board* b) { return horizontal ? b->X < bd->X : b->Y < bd->Y; };
    const bool first = before(partners.front());
    return std::all_of(partners.begin(), partners.end(), [&](const Board* b) { return before(b) == first; });
}

constexpr int kJellyMonHungry = 10;  // a monster eats while it has eaten no more than this
constexpr int kJellyMonRecolour = 3;

bool IsJellyMon(const Item* piece) {
    return piece && piece->m_ItemType == ItemType::JellyMon;
}

// The match's cells once each: a run partner that is also a square cell is listed twice.
std::vector<Board*> Distinct(const std::vector<Board*>& cells) {
    // First-seen order is kept. Without this step a doubled cell would feed a monster twice and
    // count twice towards recolouring.
    std::vector<Board*> once;
    for (Board* b : cells)
        if (std::find(once.begin(), once.end(), b) == once.end())
            once.push_back(b);
    return once;
}

// A copy's way into the merge: it swells to 1.5 at once, then from 0.15 s flies to `to` while it
// scales to `endScale` (all linear).
struct CopyFlight {
    engine::Vec3 to;
    float moveSeconds;
    float endScale;
    float scaleSeconds;
};

// Times are measured from the start of the sequence. The swell ends at 0.1 s, before the second
// scaling starts at 0.15 s, so the two never work on the copy at once. A 0.15 s merge flight lands
// at 0.30 s, a 0.22 s flight to a monster at 0.37 s.
void AddCopyFlight(const engine::SequenceHandle& seq, Item* copy, const CopyFlight& f) {
    seq.Insert(0, engine::Tweens::Scale(copy->transform(), 1.5f, 0.1f).SetEase(kLinear));
    seq.Insert(0.15f, engine::Tweens::Move(copy->transform(), f.to, f.moveSeconds).SetEase(kLinear));
    seq.Insert(0.15f, engine::Tweens::Scale(copy->transform(), f.endScale, f.scaleSeconds).SetEase(kLinear));
}

void SpecialEffectsAt(const std::vector<Board*>& cells, EffectDispenser* effects) {
    if (effects)
        for (const Board* b : cells)
            if (b->m_item)
                effects->ItemSpecialEffect(b->m_item->transform().Position());
}

bool MergesIntoSpecial(ItemType type) {
    return type == ItemType::Normal || type == ItemType::JellyBear || type == ItemType::Chameleon;
}

}  // namespace

void MatchingStep::Step_Process() {
    MatchManager& match = *m_MatchMgr;
    if (match.SpecialEffect())
        return;
    CheckFood();
    Drop();
    CheckMatchCondition(match.m_ListBoard);
    CheckRing();
    // Read after the match and ring checks, so that bursts they have just begun keep this step
    // current.
    const bool settled = IsSettled();
    // The combo rises once per frame, however many matches were marked in it.
    if (MatchBrust) {
        match.ComboPlus(true);
        MatchBrust = false;
        if (MissionMgr)
            MissionMgr->SequenceInit();
    }
    if (!settled)
        return;
    match.ComboText();
    SetStep(StepType::TimeBomb);
    // Warp counts are left alone during the cascade and go back to 0 only once the board has
    // settled.
    for (Board* cell : match.m_ListBoard)
        if (cell->m_item)
            cell->m_item->m_WarpPassCount = 0;
}

bool MatchingStep::IsSettled() const {
    // The flags miss a burst still waiting for its delay; the pending-work count does not.
    if (Board::PendingWork() > 0)
        return false;
    return std::none_of(m_MatchMgr->m_ListBoard.begin(), m_MatchMgr->m_ListBoard.end(), [](const Board* b) {
        return b->IsItemBrusting || b->PanelBrustingCount > 0 || b->IsDropAnim;
    });
}

void MatchingStep::Drop() {
    m_MatchMgr->Drop();
}

// Each shape is tried over the whole board before the next: Rainbow 6, then Bomb 5, down to Normal
// 0; value 7 fits no case and marks nothing. A cell taken into a match loses its request, so the
// weaker passes do not examine it again.
void MatchingStep::CheckMatchCondition(std::vector<Board*>& boards) {
    for (int n = static_cast<int>(ItemType::CondItem_Last); n >= static_cast<int>(ItemType::Normal); --n) {
        for (Board* cell : boards) {
            if (!cell->IsMatchingCheck || cell->IsDropAnim || cell->IsItemBrusting || !cell->IsNowItemMatch())
                continue;
            cell->FindMatchesHorizontal(list_x);
            cell->FindMatchesVertical(list_y);
            cell->FindMatches2X2(list_2x2);
            if (!SpecailItemCondition(cell, static_cast<ItemType>(n)))
                continue;
            const bool jam =
                std::any_of(list_x.begin(), list_x.end(), [](const Board* b) { return b->IsJamBoard; });
            for (Board* b : list_x) {
                b->IsMatchingCheck = false;
                b->IsMatchBrust = true;
            }
            if (jam)
                for (Board* b : list_x)
                    if (!b->IsJamBoard)
                        b->JamPanelCreate(0);
            MatchBrust = true;
        }
    }
    // Requests end here even for cells that were skipped or matched nothing.
    for (Board* cell : boards)
        cell->IsMatchingCheck = false;
    m_MatchMgr->MatchBrust(boards);
}

// Sizes count partners without bd itself: 4 means a run of five, 3 a run of four, 2 a run of
// three. On success list_x holds bd and its partners, and the effect has been started; on failure
// the lists are unchanged.
bool MatchingStep::SpecailItemCondition(Board* bd, ItemType type) {
    const size_t h = list_x.size();
    const size_t v = list_y.size();
    ItemType result = ItemType::None;
    const char* sound = "4m";
    switch (type) {
        case ItemType::Rainbow:
            if (h >= 4 || v >= 4) {
                result = ItemType::Rainbow;
                sound = "5m";
            }
            break;
        case ItemType::Bomb:
            // An L passes; a T or a cross fails the one-side test and is left for Line_C, the next
            // pass.
            if (h >= 2 && v >= 2 && OneSide(list_x, bd, true) && OneSide(list_y, bd, false)) {
                result = ItemType::Bomb;
                sound = "tm";
            }
            break;
        case ItemType::Line_C:
            if (h >= 2 && v >= 2) {
                result = ItemType::Line_C;
                sound = "tm";
            }
            break;
        case ItemType::Line_Y:  // four in a column leave a horizontal blaster
            if (v >= 3)
                result = ItemType::Line_X;
            break;
        case ItemType::Line_X:  // four in a row leave a vertical blaster
            if (h >= 3)
                result = ItemType::Line_Y;
            break;
        case ItemType::Butterfly:
            if (list_2x2.size() == 3) {
                result = ItemType::Butterfly;
                list_x.insert(list_x.end(), list_2x2.begin(), list_2x2.end());
            }
            break;
        case ItemType::Normal:
            // Exactly 2 is enough, since a run with 3 or more partners has already matched in an
            // earlier pass.
            if (h == 2 || v == 2) {
                // Resets the next piece, so a plain match leaves no special one at bd.
                bd->m_NextItemType = ItemType::None;
                list_x.push_back(bd);
                list_x.insert(list_x.end(), list_y.begin(), list_y.end());
                SetSpecialEffect(nullptr);
                return true;
            }
            return false;
        default:
            break;
    }
    if (result == ItemType::None)
        return false;
    PlaySound(sound);
    SetSpecailItem(bd, result);
    return true;
}

void MatchingStep::SetSpecailItem(Board* bd, ItemType type) {
    // The list must be complete before SetSpecialEffect, which reads it as the whole match.
    list_x.push_back(bd);
    list_x.insert(list_x.end(), list_y.begin(), list_y.end());
    SetSpecialEffect(bd);
    // A piece that cannot burst, or leaves its own piece behind, cannot make room for the new one.
    auto canHold = [](const Board* b) { return b->m_item && b->m_item->m_Brust && !b->m_item->HaveNextItem; };
    // bd is preferred, then the first cell of the match that can hold the piece; with neither, no
    // special piece is left.
    Board* target = canHold(bd) ? bd : nullptr;
    if (!target) {
        auto it = std::find_if(list_x.begin(), list_x.end(), canHold);
        target = it == list_x.end() ? nullptr : *it;
    }
    if (target)
        target->m_NextItemType = type;
}

// A copy of a matched piece, over it and nearer the viewer, that flies into the merge; the piece itself
// bursts silently and slowly underneath.
Item* MatchingStep::FlyingCopy(Board* b, std::vector<Item*>& copies) {
    Item* piece = b->m_item;
    piece->SetDestroyTime(0.5f, false);
    Item* copy = b->CreateItem(piece->m_ItemType, piece->m_Color);
    if (!copy)
        return nullptr;
    engine::Vec3 at = piece->transform().Position();
    at.z -= 1;
    copy->transform().SetPosition(at);
    copies.push_back(copy);
    return copy;
}

// The copies are pooled: after a restart they may already be pieces of the new board.
void MatchingStep::ReturnCopies(const engine::SequenceHandle& seq, std::vector<Item*> copies) {
    MatchManager* match = m_MatchMgr;
    const int attempt = match ? match->m_attempt : 0;
    seq.OnComplete([copies = std::move(copies), match, attempt] {
        if (match && match->m_attempt != attempt)
            return;
        for (Item* copy : copies)
            copy->Destroy();
    });
}

// A monster's meal takes the place of the merge. Only the first monster in list_x is looked at; if
// its count is above 10, the merge goes on, provided bd is given and holds a piece.
void MatchingStep::SetSpecialEffect(Board* bd) {
    auto monsterCell =
        std::find_if(list_x.begin(), list_x.end(), [](const Board* b) { return IsJellyMon(b->m_item); });
    if (monsterCell != list_x.end())
        if (auto* eater = dynamic_cast<JellyMonEater*>((*monsterCell)->m_item);
            eater && eater->m_EatCnt <= kJellyMonHungry) {
            JellyMonEat(*(*monsterCell)->m_item, *eater);
            return;
        }
    if (!bd || !bd->m_item)
        return;
    EffectDispenser* effects = EffectDispenser::Current();
    SpecialEffectsAt(list_x, effects);
    engine::Vec3 target = bd->m_item->transform().Position();
    target.z -= 1;
    // Linked to the cell: a scene torn down mid-merge must not call back into its pieces.
    engine::SequenceHandle seq = engine::Tweens::Sequence().SetLink(bd);
    std::vector<Item*> copies;
    for (Board* b : list_x) {
        Item* piece = b->m_item;
        if (!piece || !b->IsNowItemDrop() || !MergesIntoSpecial(piece->m_ItemType))
            continue;
        if (Item* copy = FlyingCopy(b, copies))
            AddCopyFlight(seq, copy, {target, 0.15f, 1.0f, 0.05f});
    }
    // The intervals follow the last tween: with flights landing at 0.30 s, the change effect comes
    // at 0.40 s and the copies go at 0.50 s, matching the 0.5 s FlyingCopy gives the pieces
    // beneath.
    seq.AppendInterval(0.1f);
    // The dispenser is looked up again, since the captured one may be gone or replaced by the time
    // this runs.
    seq.AppendCallback([bd, effects] {
        if (EffectDispenser* now = EffectDispenser::Current(); now && now == effects)
            now->ItemChangeEffect(bd->transform().Position());
    });
    seq.AppendInterval(0.1f);
    ReturnCopies(seq, std::move(copies));
}

// Each distinct cell with a droppable piece other than a monster adds 1 to the count, even if no
// copy could be made. Hunger is tested once, before the meal, so a monster at 10 that takes three
// pieces ends at 13.
void MatchingStep::JellyMonEat(Item& monster, JellyMonEater& eater) {
    if (list_x.size() >= 4)
        SpecialEffectsAt(list_x, EffectDispenser::Current());
    const engine::Vec3 mouth = monster.transform().Position();
    engine::SequenceHandle seq = engine::Tweens::Sequence().SetLink(&monster.gameObject());
    eater.Animation_play();
    SetJellyMonCheck();
    std::vector<Item*> copies;
    for (Board* b : Distinct(list_x)) {
        Item* piece = b->m_item;
        if (!piece || !b->IsNowItemDrop() || IsJellyMon(piece))
            continue;
        ++eater.m_EatCnt;
        if (Item* copy = FlyingCopy(b, copies))
            AddCopyFlight(seq, copy, {mouth, 0.22f, 0.5f, 0.17f});
    }
    seq.AppendInterval(0.05f);
    ReturnCopies(seq, std::move(copies));
}

void MatchingStep::SetJellyMonCheck() {
    const std::vector<Board*> cells = Distinct(list_x);
    const auto monsters =
        std::count_if(cells.begin(), cells.end(), [](const Board* b) { return IsJellyMon(b->m_item); });
    if (monsters < kJellyMonRecolour)
        return;
    for (Board* b : cells)
        if (IsJellyMon(b->m_item))
            b->m_item->SetColorRandomOther();
}
