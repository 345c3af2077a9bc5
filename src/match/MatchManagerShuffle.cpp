// Possible moves: the shuffle that keeps one on the board, and the hint that shows one.
#include <array>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "foundation/sound/SoundManager.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/board/Item.h"
#include "match/mission/MissionManager.h"
#include "match/services/InGameDisplay.h"

namespace {

// A cell whose every colour of the set makes a match keeps the last one drawn.
constexpr int kRecolourTries = 16;
// Used both as the tween length and as the wait in Co_Shuffling, so the pieces finish scaling
// before the next step.
constexpr float kShuffleScaleTime = 0.5f;
// Time for one direction; the yoyo loops take as long again to come back.
constexpr float kHintPulse = 0.7f;
constexpr float kHintNudge = 0.1f;

// The shuffle's recolouring and scaling share this test, so special pieces keep their colour and
// size.
bool HoldsPlainPiece(const Board* cell) {
    return cell->m_item && cell->m_item->m_ItemType == ItemType::Normal;
}

// Accepts null, so callers can pass a neighbour lookup straight in.
bool MayMove(const Board* cell) {
    return cell && cell->m_item && cell->IsNowItemSwitch();
}

// Side neighbours in the order the move tests ask them, with the side the moving piece comes from.
struct Side {
    SQR_DIR dir;
    // The opposite of dir, seen from the neighbour. The search leaves this side out because the
    // moving piece is about to leave that cell.
    SQR_DIR from;
};
constexpr std::array<Side, 4> kSides{{{SQR_DIR::TOP, SQR_DIR::BOTTOM},
                                      {SQR_DIR::BOTTOM, SQR_DIR::TOP},
                                      {SQR_DIR::LEFT, SQR_DIR::RIGHT},
                                      {SQR_DIR::RIGHT, SQR_DIR::LEFT}}};
// The hint tries up, left, down, right.
constexpr std::array<Side, 4> kHintSides{{{SQR_DIR::TOP, SQR_DIR::BOTTOM},
                                          {SQR_DIR::LEFT, SQR_DIR::RIGHT},
                                          {SQR_DIR::BOTTOM, SQR_DIR::TOP},
                                          {SQR_DIR::RIGHT, SQR_DIR::LEFT}}};

// Offset of the hint's moving piece; a direction that is no side neighbour gives no movement.
engine::Vec3 Nudge(SQR_DIR dir) {
    switch (dir) {
        case SQR_DIR::TOP:
            return {0, kHintNudge, 0};
        case SQR_DIR::BOTTOM:
            return {0, -kHintNudge, 0};
        case SQR_DIR::LEFT:
            return {-kHintNudge, 0, 0};
        case SQR_DIR::RIGHT:
            return {kHintNudge, 0, 0};
        default:
            return {0, 0, 0};
    }
}

}  // namespace

// True means that no move is left and a shuffle is needed.
bool MatchManager::ShufflingCheck() {
    for (Board* cell : m_ListBoard)
        if (GetCanSwitchingCount(cell) > 0)
            return false;
    return true;
}

// Counts matching moves and falls back to combinations when there are none, so the result is not
// the sum of both. ShufflingCheck needs just zero or not zero.
int MatchManager::GetCanSwitchingCount(Board* bd) {
    if (!MayMove(bd))
        return 0;
    int count = 0;
    // A piece that cannot match may still combine, so it goes on to the second count.
    if (bd->IsNowItemMatch()) {
        for (const Side& side : kSides)
            if (IsPossibleMatch((*bd)[side.dir], bd->m_item->m_Color, side.from))
                ++count;
        if (count > 0)
            return count;
    }
    for (const Side& side : kSides)
        if (IsPossibleCombin(bd, (*bd)[side.dir]))
            ++count;
    return count;
}

// Overwrites li_board_x and li_board_y, as it runs the full search.
bool MatchManager::IsPossibleMatch(Board* bd, ColorType color, SQR_DIR exception) {
    GetPossibleMatch(bd, color, exception);
    return !li_board_x.empty();
}

// Collects the cells that would match if a piece of this colour stood on bd. The result is the
// shared member li_board_x, so use or copy it before the next search.
std::vector<Board*>& MatchManager::GetPossibleMatch(Board* bd, ColorType color, SQR_DIR exception) {
    li_board_x.clear();
    li_board_y.clear();
    // The piece on bd has to travel the other way in the swap, so an empty or locked cell offers
    // no move.
    if (!MayMove(bd))
        return li_board_x;
    for (SQR_DIR dir : {SQR_DIR::LEFT, SQR_DIR::RIGHT})
        if (dir != exception)
            bd->FindMatches_Dir_Recursive(color, li_board_x, dir);
    for (SQR_DIR dir : {SQR_DIR::TOP, SQR_DIR::BOTTOM})
        if (dir != exception)
            bd->FindMatches_Dir_Recursive(color, li_board_y, dir);
    // Two partners and the moving piece make three. One on the left and one on the right are
    // enough together; one alone is dropped.
    if (li_board_x.size() < 2)
        li_board_x.clear();
    // Column cells join the same list: one partner in the row and two in the column return just
    // the two from the column, while two and two return four.
    if (li_board_y.size() >= 2)
        li_board_x.insert(li_board_x.end(), li_board_y.begin(), li_board_y.end());
    return li_board_x;
}

// Either piece may be the one that accepts the other, so both are asked.
bool MatchManager::IsPossibleCombin(Board* a, Board* b) {
    if (!MayMove(a) || !MayMove(b))
        return false;
    return a->m_item->CheckCombine(b->m_item->m_ItemType) || b->m_item->CheckCombine(a->m_item->m_ItemType);
}

void MatchManager::ShufflingPass() {
    for (Board* cell : m_ListBoard) {
        if (!HoldsPlainPiece(cell))
            continue;
        // Each plain piece gets at least one new colour, even if it was not part of a match, and
        // further draws while it still forms one.
        for (int i = 0; i < kRecolourTries; ++i) {
            cell->m_item->SetColorRandomOther();
            if (cell->FindMatchesAround().empty())
                break;
        }
    }
}

// Immediate variant for stage set-up, with no animation. If a move exists at the start, no piece
// is touched.
void MatchManager::Start_Shuffling() {
    int counter = 0;
    while (ShufflingCheck()) {
        ShufflingPass();
        if (counter > MaxShuffleTryCount)
            break;
        ++counter;
    }
    if (counter > MaxShuffleTryCount)
        ShufflingFail();
}

// The reason is stored before the step changes, so it is in place when the Fail step begins.
void MatchManager::ShufflingFail() {
    if (MissionManager* missions = MissionManager::Instance())
        missions->m_FailType = FailType::ShufflingOver;
    SetStep(StepType::Fail);
}

// Stops a shuffle still in progress, so that two of them do not recolour and scale the same
// pieces.
void MatchManager::Shuffling() {
    StopTask(m_shuffleTask);
    m_shuffleTask = StartTask(Co_Shuffling());
}

// Shrinks the plain pieces to nothing, recolours them while they cannot be seen and grows them
// back.
engine::Task MatchManager::Co_Shuffling() {
    int tryCount = 0;
    if (InGameDisplay* display = InGameDisplay::Current())
        display->ShufflingText();
    ScalePlainPieces(0);
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayEffect("shuffle");
    co_await engine::Seconds{kShuffleScaleTime};
    // Unlike Start_Shuffling this makes a pass before testing, so the board changes even if a move
    // was there.
    while (true) {
        ShufflingPass();
        const bool noMove = ShufflingCheck();
        if (tryCount > MaxShuffleTryCount)
            break;
        ++tryCount;
        if (!noMove)
            break;
    }
    // The pieces grow back on failure too, and play resumes after the tween has had its time.
    ScalePlainPieces(1);
    co_await engine::Seconds{kShuffleScaleTime};
    if (tryCount > MaxShuffleTryCount)
        ShufflingFail();
    else
        SetMatchState(MatchState::Playing);
}

// Starts the tweens and returns at once; the caller has to wait for them.
void MatchManager::ScalePlainPieces(float scale) {
    for (Board* cell : m_ListBoard)
        if (HoldsPlainPiece(cell))
            engine::Tweens::Scale(cell->m_item->transform(), scale, kShuffleScaleTime);
}

// Ends the hint and restarts its countdown. Clearing m_HintOffer also lets Co_StopHint leave its
// loop.
void MatchManager::HintInit() {
    m_HintTime = 0;
    m_HintOffer = false;
    // Pooled pieces outlive the hint: a piece given back meanwhile must not keep pulsing either.
    for (Item* item : List_HintItem) {
        if (!item)
            continue;
        // The tween has to go before the scale is reset, or its next update would overwrite the
        // value.
        engine::Tweens::KillTarget(item->transform());
        item->transform().SetLocalScale(engine::Vec3::One());
        if (item->gameObject().ActiveInHierarchy())
            item->ResetPosition();
    }
    List_HintItem.clear();
}

// Adds one frame's time per call and shows a hint once the total reaches the given time. The total
// stands still while a hint is showing or a piece is focused.
void MatchManager::HintOffer(float time) {
    if (m_HintOffer || !List_FocusItem.empty())
        return;
    m_HintTime += engine::Engine::Current().DeltaTime();
    if (m_HintTime < time)
        return;
    // Reset before the search, so a board without a hint is searched again after the full time and
    // not on the next frame.
    m_HintTime = 0;
    SQR_DIR dir = SQR_DIR::NONE;
    const std::vector<Board*>& hint = GetHintBoard(dir);
    if (hint.empty())
        return;
    for (Board* cell : hint)
        if (cell->m_item)
            List_HintItem.push_back(cell->m_item);
    if (List_HintItem.empty())
        return;
    // The last entry is the piece to move and is animated separately: of three items, 0 and 1
    // pulse in place and 2 moves.
    for (size_t i = 0; i + 1 < List_HintItem.size(); ++i)
        engine::Tweens::Scale(List_HintItem[i]->transform(), 1.3f, kHintPulse)
            .SetLoops(-1, engine::LoopType::Yoyo);
    Item* moving = List_HintItem.back();
    engine::Tweens::Scale(moving->transform(), 1.2f, kHintPulse / 2);
    engine::Vec3 from = moving->transform().Position();
    from.z -= 0.0001f;
    moving->transform().SetPosition(from);
    engine::Tweens::Move(moving->transform(), from + Nudge(dir), kHintPulse)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::InOutCirc);
    // Has to be set before Co_StopHint starts, because the loop there runs while it is true.
    m_HintOffer = true;
    StartTask(Co_StopHint());
}

// Returns the cells of one possible move with the moving cell last, and its direction in sqr_dir.
// Without a move the list is empty and the direction is NONE. The list is a shared member,
// refilled on each call.
std::vector<Board*>& MatchManager::GetHintBoard(SQR_DIR& sqr_dir) {
    bds.clear();
    sqr_dir = SQR_DIR::NONE;
    for (auto it = m_ListBoard.rbegin(); it != m_ListBoard.rend(); ++it) {
        Board* bd = *it;
        if (!MayMove(bd) || !bd->IsNowItemMatch())
            continue;
        for (const Side& side : kHintSides) {
            const std::vector<Board*>& partners =
                GetPossibleMatch((*bd)[side.dir], bd->m_item->m_Color, side.from);
            if (partners.empty())
                continue;
            sqr_dir = side.dir;
            // Copies the partners out of the search's shared list.
            bds.insert(bds.end(), partners.begin(), partners.end());
            bds.push_back(bd);
            return bds;
        }
    }
    // Combinations are looked for after the whole board has offered no matching move.
    for (auto it = m_ListBoard.rbegin(); it != m_ListBoard.rend(); ++it) {
        Board* bd = *it;
        if (!MayMove(bd))
            continue;
        for (const Side& side : kSides) {
            Board* other = (*bd)[side.dir];
            if (!IsPossibleCombin(bd, other))
                continue;
            sqr_dir = side.dir;
            bds = {other, bd};
            return bds;
        }
    }
    return bds;
}

// Watches once per frame and removes the hint as soon as the step leaves Wait or a swap begins.
engine::Task MatchManager::Co_StopHint() {
    if (List_HintItem.empty())
        co_return;
    while (m_HintOffer) {
        if (m_StepType != StepType::Wait || isSwitching) {
            HintInit();
            co_return;
        }
        co_await engine::NextFrame{};
    }
}
