#pragma once

#include <cstdint>

#include "match/board/Item.h"
#include "match/board/MissionReport.h"
#include "pieces/PieceFx.h"

// What the obstacle pieces share when they burst, report or come and go from the pool.
namespace obstacle {

// Default burst layers: the ring always, plus powder (1) or flash (2).
inline constexpr std::uint8_t kPowder = 1;
inline constexpr std::uint8_t kFlash = 2;

using piecefx::CellPosition;
using piecefx::Effects;
using piecefx::Lower;
using piecefx::Raise;
using piecefx::Sound;

// Reports the goal once in the piece's life on the board.
inline void ReportOnce(Item& item, MissionType type, MissionKind kind) {
    if (item.m_MissionApplied)
        return;
    item.Item::MissionApply();
    MissionReport::Report(&item.gameObject(), type, kind);
}

}  // namespace obstacle
