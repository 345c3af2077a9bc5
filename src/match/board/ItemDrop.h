#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/task/Task.h"
#include "match/stage/enums/DROP_DIR.h"

class Board;
class Item;

// The fall state every piece carries, kept between the cell-to-cell moves of one fall series, and the
// fall itself. The game runs fixed 60 Hz frames: the speeds gain their increments once per frame.
struct ItemDrop {
    static constexpr float kDiagonal = 1.4142135f;
    static constexpr float kLostDistance = 10;    // a fall this far off its target ends on it at once
    static constexpr float kWarpDistance = 0.2f;  // a piece entering a warp ends this close to its end

    float C_Speed = 0;  // speed of a piece created in this series, units per second
    float E_Speed = 0;  // speed of a piece that already lay on the board
    float Accel = 0;    // current per-frame speed increment
    bool CreateDrop = false;
    bool FirstBoardDrop = true;

    // Back to the piece maker's start speeds.
    void Init();
    void Copy(const ItemDrop& ida) { *this = ida; }

    // Whether a piece at `pos` falling into a cell from side `dir` has reached `des`.
    static bool Arrive(DROP_DIR dir, engine::Vec3 pos, engine::Vec3 des);

    // The fall of `item` to the world position `des`; `bd` is the target cell (null for a piece that
    // vanishes into a warp). Calls onComplete once, at the end; run as a child of a task of the piece.
    engine::Task Co_ItemDrop(Item* item, engine::Vec3 des, bool Create, bool side, Board* bd,
                             std::function<void()> onComplete, DROP_DIR drop_Dir);

    // One frame's speed, after this frame's increment.
    float Advance(bool side);
};
