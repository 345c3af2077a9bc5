// The player's swap and the bursts of a match check.
#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "foundation/sound/SoundManager.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/board/Item.h"
#include "match/board/ItemMaker.h"
#include "match/mission/MissionManager.h"

namespace {

constexpr float kStartSpeed = 5;
// Starting offset in z, different for the two pieces so they do not share a depth while crossing;
// it fades to 0 at the target.
constexpr engine::Vec3 kLiftMoving{0, 0, -0.3f};
constexpr engine::Vec3 kLiftPartner{0, 0, -0.2f};
constexpr float kLineBurstDelay = 0.1f;
// A movement takes about ten frames; a stopped game clock must not hold the swap for ever.
constexpr int kMaxMoveFrames = 240;

float Now() {
    return static_cast<float>(engine::Engine::Current().Time());
}

void PlaySound(const char* clip) {
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayEffect(clip);
}

// Does not clamp t, unlike the float version below; Place passes a value already limited to 0 to
// 1.
engine::Vec3 Lerp(engine::Vec3 a, engine::Vec3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

bool IsLinePiece(ItemType type) {
    return type == ItemType::Line_X || type == ItemType::Line_Y || type == ItemType::Line_C;
}

// The two pieces of a swap and where they travel; Q is null when only P moves.
struct SwapMove {
    Item* P = nullptr;
    Item* Q = nullptr;
    engine::Vec3 fromP, toP, fromQ, toQ;
    float accel = 1;  // 2 for the way back

    // One animation step at distance `dist` (clamped): P grows to 1.5 and back, Q shrinks to 0.7.
    void Place(float dist) const {
        // Clamping makes the last step land exactly on the target, even when the distance
        // overshoots 1.
        const float w = std::clamp(dist, 0.0f, 1.0f);
        const bool first = w < 0.5f;
        // Runs from 0 to 1 in each half of the way. At distance 0.25 it is 0.5, giving P a scale
        // of 1.25 and Q 0.85; at 0.75 the scales are the same on the way back to 1.
        const float half = first ? 2 * w : 2 * (w - 0.5f);
        P->transform().SetPosition(Lerp(fromP + kLiftMoving, toP, w));
        const float sp = first ? Lerp(1, 1.5f, half) : Lerp(1.5f, 1, half);
        P->transform().SetLocalScale({sp, sp, 1});
        if (!Q)
            return;
        Q->transform().SetPosition(Lerp(fromQ + kLiftPartner, toQ, w));
        const float sq = first ? Lerp(1, 0.7f, half) : Lerp(0.7f, 1, half);
        Q->transform().SetLocalScale({sq, sq, 1});
    }
};

}  // namespace

// Entry point of a swap. Requests that fail a test are dropped without a trace, so no move is
// spent.
void MatchManager::Switching(Item* A, Item* B) {
    if (isSwitching || !A || !B || A == B || !A->m_Board || !B->m_Board)
        return;
    // Only side neighbours swap; a diagonal or farther drag is no move.
    if (!A->CheackNeighbor(B))
        return;
    if (!A->m_Board->IsNowItemSwitch() || !B->m_Board->IsNowItemSwitch())
        return;
    Item::Swap_A = A;
    Item::Swap_B = B;
    isSwitching = true;  // before the task's first step: a second request in this frame is dropped
    m_switchTask = StartTask(Co_Switching(A, B));
}

// A stopped Co_Switching does not reach its own reset of isSwitching, so the flag is cleared here;
// otherwise Switching would refuse later swaps.
void MatchManager::StopTurnTasks() {
    StopTask(m_switchTask);
    StopTask(m_shuffleTask);
    isSwitching = false;
    HintInit();
}

// Tries a combination first, then a match, and sends the pieces back if neither applies. MoveApply
// is called in the first two cases, so a refused swap costs no move.
engine::Task MatchManager::Co_Switching(Item* A, Item* B) {
    PlaySound("blockchange");
    Board* cellA = A->m_Board;
    Board* cellB = B->m_Board;
    const engine::Vec3 StartPos_A = cellA->GetBoardPos();
    const engine::Vec3 StartPos_B = cellB->GetBoardPos();

    const bool checkCombine_A = A->CheckCombine(B->m_ItemType);
    const bool checkCombine_B = B->CheckCombine(A->m_ItemType);
    if (checkCombine_A || checkCombine_B) {
        B->transform().SetPosition(StartPos_B + engine::Vec3{0, 0, checkCombine_A ? 0.1f : -0.1f});
        // B is not passed along, so A alone travels onto it.
        co_await Co_SwitchMove(SwapMoveArgs{A, nullptr, StartPos_A, StartPos_B, {}, {}, 1});
        if (A->m_ItemType == ItemType::JellyMon)
            A->transform().SetPosition(StartPos_A);
        // If both pieces accept, A takes precedence. The cells have not been exchanged at this
        // point, so the burst starts at the accepting piece's own cell and gets the other's type.
        if (checkCombine_A)
            FireCombination(cellA, B->m_ItemType);
        else
            FireCombination(cellB, A->m_ItemType);
        A->m_BrustEffect = false;
        A->m_BrustArround = false;
        MoveApply(A, B);
        if (m_MatchState == MatchState::Playing)
            ++ComboCnt;
        // The step changes before the lock is released, so there is no gap in which another swap
        // could start in the old step.
        SetStep(StepType::Matching);
        isSwitching = false;
        co_return;
    }

    // Tentative exchange: the cells hold the other piece while the match search looks.
    cellA->m_item = B;
    cellB->m_item = A;
    // Decided before the animation; the counts are kept, while m_Board of both pieces still names
    // the old cells until the swap is accepted.
    const size_t matchesA = cellA->FindMatchesAround().size();
    const size_t matchesB = cellB->FindMatchesAround().size();
    co_await Co_SwitchMove(SwapMoveArgs{A, B, StartPos_A, StartPos_B, StartPos_B, StartPos_A, 1});

    if (matchesA >= 1 || matchesB >= 1) {
        // Completes the exchange: the cells already hold the new pieces, and now the pieces point
        // back to them.
        A->m_Board = cellB;
        B->m_Board = cellA;
        cellA->IsMatchingCheck = true;
        cellB->IsMatchingCheck = true;
        MoveApply(A, B);
        SetStep(StepType::Matching);
        isSwitching = false;
        co_return;
    }

    PlaySound("popup");
    // The cells get their own pieces back before the return animation, so the board is correct
    // while it plays.
    cellA->m_item = A;
    cellB->m_item = B;
    // Start and end are reversed, and the higher acceleration makes the way back quicker.
    co_await Co_SwitchMove(SwapMoveArgs{A, B, StartPos_B, StartPos_A, StartPos_A, StartPos_B, 2});
    A->ResetPosition();
    B->ResetPosition();
    A->transform().SetLocalScale(engine::Vec3::One());
    B->transform().SetLocalScale(engine::Vec3::One());
    isSwitching = false;
}

// The arguments are taken by value because the coroutine needs them after the caller's temporary
// is gone.
engine::Task MatchManager::Co_SwitchMove(SwapMoveArgs args) {
    const SwapMove move{args.P, args.Q, args.fromP, args.toP, args.fromQ, args.toQ, args.accel};
    const float startTime = Now();
    float speed = kStartSpeed;
    float distCovered = 0;
    // The distance is tested after Place, so the final position is drawn before the loop ends.
    for (int frame = 0; distCovered < 1; ++frame) {
        const float elapsed = Now() - startTime;
        // The speed grows by the total elapsed time on each frame. At 60 frames per second and
        // acceleration 1, frame 10 reaches about 0.99 and frame 11 passes 1.
        speed += args.accel * elapsed;
        distCovered = frame < kMaxMoveFrames ? elapsed * speed : 1;
        move.Place(distCovered);
        co_await engine::EndOfFrame{};
    }
}

// Charges one accepted swap: the move limit first, then the items that count moves, then the
// registered callbacks and the tutorial.
void MatchManager::MoveApply(Item* A, Item* B) {
    if (MissionManager* missions = MissionManager::Instance()) {
        missions->MoveLimitApply();
        missions->MissionInterval();
    }
    // Falls back to the current ItemMaker when the manager has none of its own; without either,
    // the item counters are skipped.
    if (ItemMaker* maker = m_itemMgr ? m_itemMgr : ItemMaker::Current()) {
        maker->Donut_IntervalApply();
        maker->Spiral_IntervalApply();
        maker->TimeBomb_IntervalApply();
        maker->Mystery_IntervalApply();
        maker->Chameleon_IntervalApply();
        maker->Key_IntervalApply();
    }
    // A copy: a time bomb that goes off its count may leave the list.
    const auto applies = SwitchingApply;
    for (const auto& apply : applies)
        if (apply)
            apply();
    if (m_tutorialSwitching && m_isTutorial && m_isTutorial())
        m_tutorialSwitching(A, B);
    BaseStep::isItemStep = true;
}

// The cell is that of the accepting piece, and partner is the type it combines with.
void MatchManager::FireCombination(Board* cell, ItemType partner) {
    cell->CombineBrust(partner);
}

// Bursts the flagged cells and skips the rest of the list.
void MatchManager::MatchBrust(std::vector<Board*>& boards) {
    for (Board* cell : boards) {
        if (!cell->IsMatchBrust)
            continue;
        // Cleared before the burst, so a cell listed twice bursts once.
        cell->IsMatchBrust = false;
        // Read while the piece is still on the cell; line pieces wait 0.1, other pieces and empty
        // cells burst at once.
        const float delay = cell->m_item && IsLinePiece(cell->m_item->m_ItemType) ? kLineBurstDelay : 0;
        cell->Brust(false, delay, false, true);
    }
}
