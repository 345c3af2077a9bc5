// Board queries and the focus pulse of the match manager.
#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/board/Item.h"

namespace {

engine::Random& BoardRandom() {
    return engine::Engine::Current().BoardRandom();
}

// Shared test for cells whose piece may be replaced by a bonus or granted one: the panel must let
// the piece exist and burst, and the piece must be of the Normal type.
bool HoldsPlainPiece(const Board* cell) {
    return cell->IsPanelItemExist() && cell->IsPanelItemBrust() && cell->m_item &&
           cell->m_item->m_ItemType == ItemType::Normal;
}

}  // namespace

// Null off the board and also while the cells have not all been created, so callers have to test
// the result.
Board* MatchManager::GetBoard(int x, int y) const {
    if (!MatchDefine::OnBoard(x, y) || m_ListBoard.size() != static_cast<size_t>(Stage::kCells))
        return nullptr;
    return m_ListBoard[static_cast<size_t>(MatchDefine::Index(x, y))];
}

ColorType MatchManager::GetRandomColor() {
    const int n = static_cast<int>(m_AppearColor.size());
    if (n == 0)
        return ColorType::None;
    int count = n;
    // Range excludes its upper bound, so a value of 3 leaves the last colour out in 3 of 10 draws.
    // With five colours the last one then comes up in 0.7 / 5 = 14 percent of draws and each other
    // one in 21.5 percent. A single colour is never left out, as that would leave nothing to draw.
    if (m_CrazyColorProb > 0 && BoardRandom().Range(0, 10) < m_CrazyColorProb && n > 1)
        count = n - 1;  // the hard-mode colour sits last and is left out of this draw
    return m_AppearColor[static_cast<size_t>(BoardRandom().Range(0, count))];
}

// Null when no cell qualifies; bonus time takes that as the sign to burst specials and try again.
Board* MatchManager::GetNormalItemBoard() {
    std::vector<Board*> found;
    for (Board* cell : m_ListBoard)
        if (HoldsPlainPiece(cell) && !cell->IsItemBrusting && !cell->IsDropAnim)  // a piece already changing
            found.push_back(cell);
    if (found.empty())
        return nullptr;
    return found[static_cast<size_t>(BoardRandom().Range(0, static_cast<int>(found.size())))];
}

// Returns distinct cells in random order, fewer than asked when the board has fewer, and none for
// a negative count.
std::vector<Board*> MatchManager::GetNormalItemBoards(int cnt) {
    std::vector<Board*> candidates;
    for (Board* cell : m_ListBoard)
        if (HoldsPlainPiece(cell) && !cell->IsDropAnim && !cell->IsItemBrusting)
            candidates.push_back(cell);
    std::vector<Board*> result;
    const size_t want = std::min(candidates.size(), static_cast<size_t>(std::max(cnt, 0)));
    while (result.size() < want) {
        // Drawing from the candidates not yet taken ends in `want` draws and keeps the draws uniform.
        const auto pick = static_cast<size_t>(BoardRandom().Range(0, static_cast<int>(candidates.size())));
        result.push_back(candidates[pick]);
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    return result;
}

// The tween is killed before the scale is reset, otherwise its next tick would overwrite the
// reset. Can be called at any time, as an empty list only clears the flag.
void MatchManager::FocusInit() {
    m_IsFocus = false;
    for (Item* item : List_FocusItem) {
        if (!item || !item->gameObject().ActiveInHierarchy())
            continue;
        engine::Tweens::KillTarget(item->transform());
        item->transform().SetLocalScale({1, 1, 1});
    }
    List_FocusItem.clear();
}

void MatchManager::FocusShow() {
    if (!m_CSD || m_CSD->focus.empty())
        return;
    m_IsFocus = true;
    for (int index : m_CSD->focus) {
        // Indices come from stage data, so those outside 0 to 80 are skipped.
        if (index < 0 || index >= Stage::kCells)
            continue;
        if (Item* item = m_ListBoard[static_cast<size_t>(index)]->m_item)
            List_FocusItem.push_back(item);
    }
    // The pulse loops without end and stops only when the tween is killed, which FocusInit does.
    for (Item* item : List_FocusItem)
        engine::Tweens::Scale(item->transform(), 1.3f, 0.7f).SetLoops(-1, engine::LoopType::Yoyo);
    if (!List_FocusItem.empty())
        StartTask(FocusWatch());
}

// Ends the highlight as soon as the step machine leaves Wait, that is, once the board starts to
// move.
engine::Task MatchManager::FocusWatch() {
    while (m_StepType == StepType::Wait)
        co_await engine::NextFrame{};
    FocusInit();
}

// Answers for the whole column x, whatever the row: true only when every row has a cell with a
// piece in it. A missing cell counts as not finished.
bool MatchManager::CheckDropEnd(int x, int /*y*/) const {
    for (int row = 0; row < MatchDefine::MaxY; ++row) {
        const Board* cell = GetBoard(x, row);
        if (!cell || !cell->m_item)
            return false;
    }
    return true;
}

void MatchManager::GoToEditor() {
    engine::Engine::Current().LoadScene("EditorMode");
}
