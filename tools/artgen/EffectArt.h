#pragma once

#include "Atlas.h"

namespace artgen {

// The art of the board effects ("Art/Effects"): white shapes for tinted particles, coloured line heads
// and comets, and particle sheets laid out as frame strips (one row, frame 0 on the left).
Atlas MakeEffectAtlas();

// Pixel size of one frame of every particle sheet.
inline constexpr int kEffectFrame = 32;

}  // namespace artgen
