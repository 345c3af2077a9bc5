#pragma once

#include "Atlas.h"

namespace artgen {

// The art of the stage map (path, stage buttons, markers, wallet bars) ("Art/Map").
Atlas MakeMapAtlas();

}  // namespace artgen
