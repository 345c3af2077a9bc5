/*
 * Finds the cells that match the colour of a cell's piece, in straight runs and in two by two
 * squares. Each search writes its partners into a list given by the caller and leaves out the cell
 * itself, so two partners make a run of three and three make a square. FindMatchesAround joins the
 * searches into one list without duplicates, using two lists kept in the board, so a later call on
 * the same cell overwrites its earlier result.
 */
#include <algorithm>
#include <utility>

#include "match/board/Board.h"
#include "match/board/Item.h"

namespace {

void AddOnce(std::vector<Board*>& list, const std::vector<Board*>& cells) {
    for (Board* b : cells)
        if (std::find(list.begin(), list.end(), b) == list.end())
            list.push_back(b);
}

}  // namespace

// Falling and bursting cells fail the test, so they end a run just as a different colour or the
// edge does.
bool Board::FindMatches_Color_Check(ColorType color, const Board* board) {
    return board && board->m_item && board->IsNowItemMatch() && !board->IsItemBrusting &&
           !board->IsDropAnim && board->m_item->m_Color == color;
}

// Walks in a loop from the neighbour outwards and stops at the first cell that fails. It appends
// without clearing, which lets FindRun collect two opposite directions in one list.
std::vector<Board*>& Board::FindMatches_Dir_Recursive(ColorType color, std::vector<Board*>& countedItem,
                                                      SQR_DIR dir) const {
    for (Board* next = (*this)[dir]; FindMatches_Color_Check(color, next); next = (*next)[dir])
        countedItem.push_back(next);
    return countedItem;
}

namespace {

// The run through `cell` along one axis, or nothing when it holds fewer than two partners.
std::vector<Board*>& FindRun(const Board& cell, std::vector<Board*>& list, SQR_DIR first, SQR_DIR second) {
    list.clear();
    if (!cell.m_item)
        return list;
    cell.FindMatches_Dir_Recursive(cell.m_item->m_Color, list, first);
    cell.FindMatches_Dir_Recursive(cell.m_item->m_Color, list, second);
    // One partner on each side gives a list of two and is kept; a single partner is a mere pair
    // and is dropped.
    if (list.size() < 2)
        list.clear();
    return list;
}

}  // namespace

std::vector<Board*>& Board::FindMatchesHorizontal(std::vector<Board*>& list) const {
    return FindRun(*this, list, SQR_DIR::LEFT, SQR_DIR::RIGHT);
}

std::vector<Board*>& Board::FindMatchesVertical(std::vector<Board*>& list) const {
    return FindRun(*this, list, SQR_DIR::TOP, SQR_DIR::BOTTOM);
}

bool Board::FindMatches2X2(ColorType color, std::vector<Board*>& countedItem) const {
    countedItem.clear();
    // Right-and-below, left-and-below, right-and-above, left-and-above.
    static constexpr std::pair<bool, bool> kSquares[] = {
        {true, true}, {false, true}, {true, false}, {false, false}};
    // The first complete square ends the search, so partners from a second square are not added.
    for (const auto& [right, bottom] : kSquares)
        if (FindMatches2X2(right, bottom, color, countedItem))
            return true;
    return false;
}

bool Board::FindMatches2X2(bool right, bool bottom, ColorType color, std::vector<Board*>& countedItem) const {
    const size_t before = countedItem.size();
    for (int dx = 0; dx < 2; ++dx)
        for (int dy = 0; dy < 2; ++dy) {
            Board* b = Neighbour(right ? dx : -dx, bottom ? dy : -dy);
            if (b && b != this && FindMatches_Color_Check(color, b))
                countedItem.push_back(b);
        }
    // The offset (0, 0) is the cell itself and is skipped, so a full square adds exactly three.
    if (countedItem.size() - before == 3)
        return true;
    // Partners of an incomplete square are removed, so that the next corner starts with an empty
    // list.
    countedItem.clear();
    return false;
}

std::vector<Board*>& Board::FindMatches2X2(std::vector<Board*>& list) const {
    list.clear();
    if (m_item)
        FindMatches2X2(m_item->m_Color, list);
    return list;
}

std::vector<Board*>& Board::FindMatchesAround() {
    MatchItemList.clear();
    if (!m_item || !m_item->Match)
        return MatchItemList;
    // TempList is refilled by each search, so its content must be merged before the next one runs.
    // With two matches to the left and a square to the lower left, the nearest left cell is found
    // twice but listed once, giving four partners.
    AddOnce(MatchItemList, FindMatchesHorizontal(TempList));
    AddOnce(MatchItemList, FindMatchesVertical(TempList));
    AddOnce(MatchItemList, FindMatches2X2(TempList));
    return MatchItemList;
}
