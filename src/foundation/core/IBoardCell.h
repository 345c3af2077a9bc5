#pragma once

// Marks the component of a board cell. The match layer's cell component derives from it (beside
// engine::Component) so that ObjectPool::Restore_All, which lives below that layer, can tell the
// copies of a cell template apart and leave the board's cells in use.
class IBoardCell {
  public:
    virtual ~IBoardCell() = default;
};
