#pragma once

// The fall state every piece carries. The fall itself comes with the refill; this record keeps the
// speeds between the cell-to-cell moves of one fall series.
struct ItemDrop {
    float C_Speed = 0;  // speed of a piece created in this series, units per second
    float E_Speed = 0;  // speed of a piece that already lay on the board
    float Accel = 0;    // current per-frame speed increment
    bool CreateDrop = false;
    bool FirstBoardDrop = true;

    // Back to the piece maker's start speeds.
    void Init();
    void Copy(const ItemDrop& ida) { *this = ida; }
};
