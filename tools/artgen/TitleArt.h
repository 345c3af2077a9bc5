#pragma once

#include "Atlas.h"

namespace artgen {

// The studio logo of the first scene ("Art/Logo").
Atlas MakeLogoAtlas();
// The title screen: background, game logo and the loading bar ("Art/Title").
Atlas MakeTitleAtlas();

}  // namespace artgen
