#pragma once

#include <string>

// Why a stage file was refused: which stage, which field (a path such as
// "panels[12].listinfo[0].paneltype") and, for per-cell data, which cell.
struct StageError {
    int stage = 0;        // 0 when the caller gave no stage number
    std::string field;    // empty for faults of the whole text
    int cell = -1;        // cell index, -1 when the fault is not about one cell
    std::string problem;  // empty when there is no error

    bool empty() const { return problem.empty(); }
    int X() const { return cell < 0 ? -1 : cell % 9; }
    int Y() const { return cell < 0 ? -1 : cell / 9; }
    // "stage 12, field "items[10]", cell (1, 1): unknown ItemType name "Foo""
    std::string Message() const;
};
