#pragma once

#include <vector>

#include "match/stage/PanelData.h"

// The panel layers of one cell.
struct Pannels {
    std::vector<PanelData> listinfo;  // bottom layer first, top layer last

    bool operator==(const Pannels&) const = default;
};
