#pragma once

#include <string>

#include "match/stage/enums/PanelType.h"

// One panel layer of a cell as the stage file gives it.
struct PanelData {
    // No kind has the value 0; a record that names none stays a plain floor.
    PanelType paneltype = PanelType::Default_Full;
    int defence = 0;      // hits left; a ColorType number for Ring/Cracker; a SteleType for Stele
    int value = 0;        // Stele: anchor cell index; Warp_In/Warp_Out: pair number; else 0
    std::string addData;  // ConveyerBelt only: JSON text of a ConveyerBeltInfo; else empty

    bool operator==(const PanelData&) const = default;
};
