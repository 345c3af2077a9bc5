#pragma once

#include "Atlas.h"

namespace artgen {

// The art of the pop-up windows (frames, buttons, icons, stars, gauges) ("Art/Windows").
Atlas MakeWindowAtlas();

}  // namespace artgen
