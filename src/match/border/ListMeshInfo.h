#pragma once

#include <vector>

#include "match/border/MeshInfo.h"

// The outline grid, row by row, left to right. Lookups are linear: the grid has at most 9 x 9 cells and
// is built once per stage.
class ListMeshInfo {
  public:
    std::vector<MeshInfo> cells;

    // The first cell with these coordinates; null outside the grid.
    MeshInfo* operator()(int x, int y) {
        for (MeshInfo& m : cells)
            if (m.x == x && m.y == y)
                return &m;
        return nullptr;
    }
    const MeshInfo* operator()(int x, int y) const { return const_cast<ListMeshInfo&>(*this)(x, y); }
};
