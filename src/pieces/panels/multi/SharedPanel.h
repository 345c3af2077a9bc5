#pragma once

#include <algorithm>
#include <vector>

#include "foundation/core/ObjectPool.h"
#include "match/board/Board.h"
#include "match/board/Panel.h"

// A panel that several cells list in their stacks (a stele, a jewel tree) stays one object: a cell
// letting go only drops it from that cell, and the pool takes it back when no cell lists it any more.
namespace sharedpanel {

inline bool Lists(const Board* cell, const Panel* panel) {
    return cell &&
           std::find(cell->m_listPanel.begin(), cell->m_listPanel.end(), panel) != cell->m_listPanel.end();
}

inline bool AnyLists(const std::vector<Board*>& cells, const Panel* panel) {
    return std::any_of(cells.begin(), cells.end(), [panel](const Board* c) { return Lists(c, panel); });
}

// Drops the panel from `cell`; true when that was the last cell and the panel went back to the pool.
inline bool LetGo(Panel& panel, Board* cell, const std::vector<Board*>& cells) {
    if (cell)
        std::erase(cell->m_listPanel, &panel);
    if (AnyLists(cells, &panel))
        return false;
    if (ObjectPool* pool = ObjectPool::Instance())
        pool->Restore(&panel.gameObject());
    return true;
}

// Drops the panel from every cell, then gives it back once.
inline void LetGoAll(Panel& panel, const std::vector<Board*>& cells) {
    for (Board* cell : cells)
        if (cell)
            std::erase(cell->m_listPanel, &panel);
    LetGo(panel, nullptr, cells);
}

// A cell that gave the panel back on its own (a stage restart walks cell by cell) must not keep
// listing an object the pool may hand to someone else.
inline void ForgetEverywhere(const Panel& panel, const std::vector<Board*>& cells) {
    for (Board* cell : cells)
        if (cell)
            std::erase(cell->m_listPanel, &panel);
}

}  // namespace sharedpanel
