// Stage-start drop set-up, the refill pass and the gravity arrows of the match manager.
#include <algorithm>

#include "engine/scene/GameObject.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/board/Panel.h"
#include "match/gravity/ConveyerBeltLink.h"
#include "match/gravity/GravityDisplayer.h"

namespace {

// Such a cell can pass its piece more than one way, so the searches below treat it as a boundary
// between chains.
bool MultiSide(const Board* b) {
    return b->m_PossibleDropDirs.size() >= 2;
}

void AppendNew(std::vector<Board*>& list, Board* b) {
    if (std::find(list.begin(), list.end(), b) == list.end())
        list.push_back(b);
}

// Invalid stage data may loop through warps; the search gives up below this depth.
constexpr int kSearchDepthLimit = 2 * Stage::kCells;
// Shared by all nested calls of FindListDropBoards; each call that raises it lowers it again
// before returning, so it is back at 0 when the outermost call ends.
int s_searchDepth = 0;

}  // namespace

// Links each belt start to the cell of the end that carries the same WaropIndex. A start with no
// partner keeps the m_EndBoard it had, and if several ends share the index the last one in the
// list wins.
void MatchManager::ConveyerBeltAddSetting() {
    for (Panel* start : Board::ListConveyerBeltPanel) {
        auto* link = dynamic_cast<ConveyerBeltLink*>(start);
        if (!link || link->BeltInfo().Type != ConveyerBeltType::Start)
            continue;
        for (Panel* end : Board::ListConveyerBeltPanel) {
            const auto* other = dynamic_cast<const ConveyerBeltLink*>(end);
            if (other && other->BeltInfo().Type == ConveyerBeltType::End &&
                other->BeltInfo().WaropIndex == link->BeltInfo().WaropIndex)
                link->m_EndBoard = end->m_Board;
        }
    }
}

bool MatchManager::IsCheckSameDirection(const std::vector<DROP_DIR>& dirList, DROP_DIR dir) {
    return std::find(dirList.begin(), dirList.end(), dir) != dirList.end();
}

// Searches only from the bottom of a chain: a cell whose drop target is absent, fixed or
// multi-sided. In a plain column falling straight down, only the lowest cell gets past the second
// test, and its search climbs to the top cell, which becomes the start. The cells between are
// skipped because that search passes through them.
void MatchManager::GetBoardDropStartSetting() {
    for (Board* c : m_ListBoard) {
        if (c->IsPanelFixed())
            continue;
        if (MultiSide(c))
            m_ListDropStart.push_back(c);
        const Board* s = c->Drop();
        if (s && !s->IsPanelFixed() && s->m_PossibleDropDirs.size() <= 1)
            continue;
        for (Board* end : FindListDropBoards(c))
            AppendNew(m_ListDropStart, end);
    }
}

// Climbs against the fall, from a cell to the neighbours that drop into it, and returns the cells
// where the climb ends. Null gives an empty list; a real cell gives at least itself.
std::vector<Board*> MatchManager::FindListDropBoards(Board* b) {
    std::vector<Board*> result;
    if (!b)
        return result;
    if (s_searchDepth >= kSearchDepthLimit)
        return {b};
    ++s_searchDepth;
    auto appendChain = [&](Board* n) {
        std::vector<Board*> sub = FindListDropBoards(n);
        if (sub.empty())
            result.push_back(n);
        result.insert(result.end(), sub.begin(), sub.end());
    };
    if (!b->IsPanelFixed()) {
        for (int side = 0; side < 4; ++side) {
            Board* n = (*b)[side];
            if (!n || n->IsPanelFixed())
                continue;
            // The climb stops below a multi-sided neighbour, which GetBoardDropStartSetting lists
            // on its own. This cell counts as an end only if that neighbour can also drop in this
            // cell's direction.
            if (MultiSide(n)) {
                if (IsCheckSameDirection(n->m_PossibleDropDirs, b->DropDir()))
                    result.push_back(b);
                continue;
            }
            if (n->Drop() != b)
                continue;
            if (n->IsWarpOutBoard && n->DropDir() != b->DropDir())
                continue;
            if (b->IsWarpInBoard && n->DropDir() == b->DropDir())
                continue;
            // A warp-out neighbour makes this cell a result of its own, in addition to what the
            // climb beyond it finds; the search of the list keeps it from being added twice here.
            if (n->IsWarpOutBoard && std::find(result.begin(), result.end(), b) == result.end())
                result.push_back(b);
            appendChain(n);
        }
    }
    // A warp joins cells that need not be neighbours, so the side loop cannot follow it. The climb
    // goes on from the partner cell, and this cell stays in the result as well.
    if (b->IsWarpInBoard && b->m_warpOutBoard && !b->m_warpOutBoard->IsPanelFixed()) {
        result.push_back(b);
        appendChain(b->m_warpOutBoard);
    }
    --s_searchDepth;
    if (result.empty())
        result.push_back(b);
    return result;
}

void MatchManager::GetGravitySetting() {
    GravityDisplayer::ClearData();  // every stage start comes through here
    for (Board* c : m_ListBoard) {
        const std::vector<Board*> drops = c->Drops();
        // A cell is a head when none of its drops is a real cell with IsCreatorEmpty unset; an
        // empty list of drops qualifies too.
        if (std::none_of(drops.begin(), drops.end(), [](const Board* d) { return d && !d->IsCreatorEmpty; }))
            m_ListDropHead.push_back(c);
    }
}

void MatchManager::Drop() {
    // Loops over a copy, so a refill that changes the list cannot invalidate the iteration.
    for (Board* start : std::vector<Board*>(m_ListDropStart))
        start->GravityDropItemRow(nullptr);
}

void MatchManager::ShowGravity() {
    for (Board* head : m_ListDropHead)
        if (head->gameObject().ActiveInHierarchy())
            if (GravityDisplayer* d = GravityDisplayer::Of(head))
                d->Play();
}

bool MatchManager::UseDefaultGravity() {
    return GravityDisplayer::UseDefaultGravity();
}
