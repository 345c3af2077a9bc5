#pragma once

#include <optional>

#include "match/stage/Stage.h"
#include "match/stage/StageError.h"

// What a stage must satisfy beyond its file's types before it may be laid onto the board: list
// lengths, cell indexes, belt records, complete multi-cell panels and drop chains without loops.
// Every check is bounded by the board's 81 cells. The error's stage number is left at 0.
class StageCheck {
  public:
    static std::optional<StageError> Check(const Stage& stage);
};
