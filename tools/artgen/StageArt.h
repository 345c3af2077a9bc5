#pragma once

#include "Atlas.h"

namespace artgen {

// The in-game backgrounds behind the board ("Art/Stage"): stage_bg_1 .. stage_bg_3, each used by ten
// stages in turn.
Atlas MakeStageAtlas();

}  // namespace artgen
