#pragma once

// What a touch on a piece does.
enum class TouchState : int {
    Switching = 0,     // press and drag onto a side neighbour: swap
    CashItemUse = 1,   // a press hands the cell to the armed tool
    JellyMonDrop = 2,  // the release drops the jelly monster on the cell
    NotTouch = 3,
};
