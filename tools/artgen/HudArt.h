#pragma once

#include "Atlas.h"

namespace artgen {

// The art of the in-game display (goal and move boards, score gauge, star marks) ("Art/Hud").
Atlas MakeHudAtlas();

}  // namespace artgen
