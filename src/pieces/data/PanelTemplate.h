#pragma once

#include "match/stage/enums/PanelType.h"

// The per-kind values a panel takes from its template. The cell combines the switches of its whole
// stack: a piece may stand, fall, match, swap or burst only where every panel allows it.
struct PanelTemplate {
    PanelType m_PanelType = PanelType::Default_Full;
    int CreateScore = 0;          // never read by play; kept for the editor; >= 0
    int DestoryScore = 0;         // points a taken hit is worth; >= 0
    bool ItemExist = true;        // a piece may stand on the cell
    bool ItemDrop = true;         // the piece may fall out of the cell (exists but no drop: a cage)
    bool ItemMatch = true;        // the piece may match
    bool ItemSwitch = true;       // the piece may be swapped
    bool ItemBrust = true;        // the piece may burst
    bool PanelBrust = true;       // the panel takes hits
    bool PanelDestroy = true;     // hits can destroy it (no exist, no destroy: a fixed block)
    bool ArountBrust = true;      // a neighbour's burst hits it
    bool TogetherMission = true;  // the cell still counts for missions under it
    int Defence = 1;              // hits left / colour / shape, as the kind reads it; >= 0

    // Draw depth of a stack panel of this kind: behind the piece for positive kinds.
    float Depth() const;
};
