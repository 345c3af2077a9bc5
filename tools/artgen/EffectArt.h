#pragma once

#include "Atlas.h"

namespace artgen {

// The art of the effect particle sheets and sweeps ("Art/Effects").
Atlas MakeEffectAtlas();

}  // namespace artgen
