#pragma once

#include "match/stage/enums/ItemType.h"

// The per-kind values a piece takes from its template; the rule queries of the cell read the
// switches. Defaults are the piece's construction values.
struct ItemTemplate {
    ItemType m_ItemType = ItemType::None;
    int CreateScore = 0;        // shown when the cell generates the piece with scoring on; >= 0
    int DestoryScore = 0;       // base score of the piece's burst; >= 0
    bool Match = true;          // takes part in matches
    bool Switch = true;         // may be swapped
    bool Drop = true;           // falls
    bool m_Brust = true;        // can be burst
    bool ArountBrust = false;   // burst by a side neighbour's burst; its own burst then hits no one
    bool HaveNextItem = false;  // turns into another piece when it bursts
};
