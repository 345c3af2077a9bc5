/*
 * Runs the blasts of the bonus pieces, the cake, the jelly monster and the ghost as tasks of the
 * runner. Each public entry checks that it can start and hands over to a coroutine, which plays
 * its effect and then asks cells to burst on its own timing. The cake, jelly-monster and ghost
 * tasks hold the Matching step while they live and report through `complete`, at a different
 * moment in each: before the cake's rings, around the jelly monster's burst, at the ghost's very
 * end. The two bonus blasts neither hold the step nor report back.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "abilities/AbilityHelpers.h"
#include "abilities/AbilityManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/board/Item.h"
#include "match/services/EffectDispenser.h"
#include "pieces/items/GhostItem.h"
#include "pieces/items/NormalItem.h"

namespace {

constexpr float kBonusCrossStep = 0.04f;
constexpr float kBonusBombLead = 0.3f;
constexpr float kBonusBombShake = 0.03f;
constexpr float kCakeLead = 0.3f;
// Moves the effect right and down from the given cell, to the middle of the 2 x 2 block the rings
// are built around.
constexpr engine::Vec3 kCakeMiddle{0.36f, -0.36f, 0};
constexpr float kJellyMonShake = 0.05f;
constexpr float kGhostRise = 0.3f;
constexpr float kGhostScale = 2;
constexpr engine::Vec3 kGhostLift{0, 0, -2.5f};
constexpr float kGhostBombDelay = 0.3f;
constexpr float kGhostEffectZ = 0.8f;
constexpr float kGhostEffectEndZ = -2;

const std::array<SQR_DIR, 4> kBonusDiagonals{SQR_DIR::TOPLEFT, SQR_DIR::TOPRIGHT, SQR_DIR::BOTTOMLEFT,
                                             SQR_DIR::BOTTOMRIGHT};

using abilities::Call;
using abilities::Standing;

// A ring burst of the blasts: range on, no delay, sound on, no combo; jam from a jam source.
void RingBrust(Board* cell, bool jam) {
    cell->Brust(true, 0, true, false);
    if (jam)
        cell->JamPanelCreate(0);
}

}  // namespace

// Counts a running cake blast for AbilityRunner::CakePanelAbility; a stopped blast still lets go.
class AbilityManager::CakeBlast {
  public:
    CakeBlast() { ++s_cakeBlasts; }
    // Copying is barred because a copy would lower the count without ever having raised it.
    CakeBlast(const CakeBlast&) = delete;
    CakeBlast& operator=(const CakeBlast&) = delete;
    ~CakeBlast() { Release(); }
    void Release() {
        // The exchange lets the explicit release and the destructor both run while the count drops
        // only once; the floor keeps it from going below zero.
        if (std::exchange(m_held, false))
            s_cakeBlasts = std::max(0, s_cakeBlasts - 1);
    }

  private:
    bool m_held = true;
};

// There is no completion to call here, so a null cell or an inactive runner simply drops the
// request.
void AbilityManager::Ability_BonusCross(Board* board) {
    if (board && gameObject().ActiveInHierarchy())
        StartTask(Co_Ability_BonusCross(board));
}

void AbilityManager::Ability_BonusBomb(Board* board, int /*range*/) {
    if (board && gameObject().ActiveInHierarchy())
        StartTask(Co_Ability_BonusBomb(board));
}

// Each path answers the caller once: a null cell here, a runner that cannot start inside CanStart,
// and otherwise the task itself, unless it is stopped first.
void AbilityManager::Ability_CakePanel(Board* board, Complete complete) {
    if (!board)
        Call(complete);
    else if (CanStart(complete))
        StartTask(Co_Ability_CakePanel(board, std::move(complete)));
}

void AbilityManager::Ability_JellyMon(Board* board, int range, Complete complete) {
    if (!board)
        Call(complete);
    else if (CanStart(complete))
        StartTask(Co_Ability_JellyMon(board, range, std::move(complete)));
}

void AbilityManager::Ability_Ghost(Board* board, Complete complete, bool iscombine) {
    if (!board)
        Call(complete);
    else if (CanStart(complete))
        StartTask(Co_Ability_Ghost(board, std::move(complete), iscombine));
}

engine::Task AbilityManager::Co_Ability_BonusCross(Board* board) {
    if (EffectDispenser* effects = EffectDispenser::Current())
        effects->LineCEffect(board->transform().Position(),
                             board->m_item ? board->m_item->m_Color : ColorType::None, true);
    Play("line");
    // The cell itself is already bursting, so its four asks hit its top panel.
    for (SQR_DIR dir : kBonusDiagonals) {
        const std::vector<Board*> cells = board->GetBoardDir(dir, 2);
        // The delay grows with the distance from the centre: 0 s, then 0.04 s, then 0.08 s for the
        // third cell of a diagonal.
        for (size_t i = 0; i < cells.size(); ++i)
            cells[i]->Brust(true, static_cast<float>(i) * kBonusCrossStep, true, false);
    }
    // Nothing above waits, so this await is also what makes the function a coroutine.
    co_await engine::NextFrame{};
}

engine::Task AbilityManager::Co_Ability_BonusBomb(Board* board) {
    if (EffectDispenser* effects = EffectDispenser::Current())
        effects->BombEffect(board->transform().Position(), BonusBombColor);
    co_await engine::Seconds{kBonusBombLead};
    StartTask(Co_Shake(kBonusBombShake));
    Play("bomb");
    // Side cells beyond the board's edge come back null and are passed over.
    for (Board* side : {board->Top(), board->Bottom(), board->Left(), board->Right()})
        if (side)
            side->Brust(true, 0, true, false);
}

// Timeline: 0.3 s of lead, `complete`, then seven rings 0.15 s apart, so the step is held for
// about 1.35 s while the caller hears back after 0.3 s.
engine::Task AbilityManager::Co_Ability_CakePanel(Board* board, Complete complete) {
    Hold hold = HoldMatching();
    if (EffectDispenser* effects = EffectDispenser::Current())
        effects->BombBigEffect(board->transform().Position() + kCakeMiddle, {});
    co_await engine::Seconds{kCakeLead};
    Call(complete);
    // Counted only from here, so `complete` runs before this blast shows in the count, and a task
    // stopped during the lead never touches it.
    CakeBlast blast;
    for (int r = 1; r <= CakeRings; ++r) {
        // Read again for every ring: a centre that turns to jam midway spreads it from the next
        // ring on.
        const bool jam = board->IsJamBoard;
        for (Board* cell : board->GetBoardAround2X2(r, true))
            if (!cell->IsCakeBoard)  // other cakes are left alone
                RingBrust(cell, jam);
        co_await engine::Seconds{CakeRingDelay};
    }
    // Both are let go before the last await; left to their destructors they would last one frame
    // longer.
    hold.Release();
    blast.Release();
    co_await engine::NextFrame{};
}

// When the cell already has a next item, the completion comes at once. Otherwise it waits for the
// centre's own burst to end, so that the jelly monster finds the cell ready.
engine::Task AbilityManager::Co_Ability_JellyMon(Board* board, int range, Complete complete) {
    Hold hold = HoldMatching();
    if (EffectDispenser* effects = EffectDispenser::Current())
        effects->SmokeEffect(board->transform().Position());
    StartTask(Co_Shake(kJellyMonShake));
    Play("bomb");
    std::vector<Board*> rings;
    for (int r = 1; r <= range; ++r)
        for (Board* cell : board->GetBoardAround(r, true))
            rings.push_back(cell);
    // Taken once before anything bursts, so every ring cell gets the same answer whatever the
    // bursts do to the centre.
    const bool jam = board->IsJamBoard;

    if (board->IsItemHaveNextItem()) {
        Call(complete);  // the jelly monster takes that piece's place
        for (Board* cell : rings)
            RingBrust(cell, jam);
    } else {
        // The burst end keeps the hidden piece in the cell for the jelly monster.
        board->m_NextItemType = ItemType::JellyMon;
        // The next item must be set before this call, since the burst end reads it.
        board->Brust(true, 0, true, false);
        if (!board->IsItemBrusting)
            board->m_NextItemType = ItemType::None;  // no piece burst: no burst end would reset it
        for (Board* cell : rings)
            RingBrust(cell, jam);
        // Passes straight through when no burst began at the centre.
        while (board->IsItemBrusting)
            co_await engine::NextFrame{};
        Call(complete);
    }
    // The wait may have outlasted the step. It is set back to Matching while the hold is still
    // alive, as the hold ends only with the task.
    if (MatchManager* match = MatchMgr(); match && match->m_StepType != StepType::Matching)
        match->SetStep(StepType::Matching);
}

// Up to three candidates are returned as they are, repeats included, without using a random
// number. Above that the result holds distinct cells.
std::vector<Board*> AbilityManager::GhostTargetBoards(const std::vector<Board*>& candidates) {
    if (static_cast<int>(candidates.size()) <= GhostTargets)
        return candidates;
    auto& rng = engine::Engine::Current().BoardRandom();
    std::vector<Board*> chosen;
    auto take = [&chosen](Board* pick) {
        if (std::find(chosen.begin(), chosen.end(), pick) == chosen.end())
            chosen.push_back(pick);
    };
    // Draws are bounded: a list that repeats its cells may hold fewer distinct ones than wanted.
    constexpr int kMaxDraws = 64 * GhostTargets;
    // At most 192 draws. The range's upper end is exclusive, so each draw is a valid index.
    for (int draw = 0; draw < kMaxDraws && static_cast<int>(chosen.size()) < GhostTargets; ++draw)
        take(candidates[static_cast<size_t>(rng.Range(0, static_cast<int>(candidates.size())))]);
    // If the draws ran out, the first unused candidates fill the places. The result stays below
    // three only when the list has fewer distinct cells.
    for (auto it = candidates.begin();
         it != candidates.end() && static_cast<int>(chosen.size()) < GhostTargets; ++it)
        take(*it);
    return chosen;
}

// Takes 0.3 s to rise, 0.8 s of flight and 0.8 s for the bombs, so `complete` comes after about
// 1.9 s, even when there was no piece to turn.
engine::Task AbilityManager::Co_Ability_Ghost(Board* board, Complete complete, bool iscombine) {
    Hold hold = HoldMatching();
    MatchManager* match = MatchMgr();
    if (iscombine) {
        Item* b = Standing(Item::Swap_B);
        // The partner is the swapped piece that is not on the ghost's cell: Swap_A if Swap_B
        // stands on `board`, else Swap_B.
        Item* partner = b && b->m_Board->Equals(board) ? Standing(Item::Swap_A) : b;
        if (partner)
            partner->m_Board->Brust(false, 0, true, true);
    }
    Item* ghost = board->m_item;
    if (match && std::any_of(match->List_FocusItem.begin(), match->List_FocusItem.end(),
                             [](Item* i) { return dynamic_cast<GhostItem*>(i) != nullptr; }))
        match->FocusInit();
    if (ghost) {
        ghost->transform().SetPosition(ghost->transform().Position() + kGhostLift);
        engine::Tweens::Scale(&ghost->transform(), kGhostScale, kGhostRise).SetLink(ghost);
    }
    co_await engine::Seconds{kGhostRise};

    Play("ghost_sound");
    std::vector<Board*> candidates;
    // Gathered after the rise, so it reflects the board at the moment of launch. The cast also
    // drops empty cells, as a null piece gives null.
    if (match)
        for (Board* cell : match->m_ListBoard)
            if (cell && dynamic_cast<NormalItem*>(cell->m_item))
                candidates.push_back(cell);
    const std::vector<Board*> chosen = GhostTargetBoards(candidates);
    std::vector<Item*> pieces;
    for (Board* cell : chosen) {
        // Kept in step with `chosen`, index by index, to tell after the flight whether the cell
        // still holds the same piece.
        pieces.push_back(cell->m_item);
        EffectDispenser* effects = EffectDispenser::Current();
        if (effects && ghost) {
            const engine::Vec3 d = cell->m_item->transform().Position() - ghost->transform().Position();
            effects->GhostEffect(&ghost->gameObject(), &cell->m_item->gameObject(),
                                 std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z), kGhostEffectZ,
                                 kGhostEffectEndZ);
        }
    }
    // The wait does not depend on the effects, so the pieces turn at the same time when nothing is
    // drawn.
    co_await engine::Seconds{GhostFlightTime};

    for (size_t i = 0; i < chosen.size(); ++i) {
        Board* cell = chosen[i];
        // A piece that fell away or began to burst meanwhile is left as it is.
        if (cell->m_item != pieces[i] || cell->IsItemBrusting)
            continue;
        cell->GenItem(ItemType::Bomb, ColorType::Rnd, false, false);
        // The new bomb is asked to burst after 0.3 s, well inside the 0.8 s wait that follows the
        // loop.
        cell->Brust(false, kGhostBombDelay, true, false);
        if (board->IsJamBoard)
            cell->JamPanelCreate(GhostFlightTime);
    }
    co_await engine::Seconds{GhostFlightTime};
    Call(complete);
}
