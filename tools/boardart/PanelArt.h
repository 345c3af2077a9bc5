#pragma once

#include "ArtBook.h"

namespace boardart {

// Registers the panel drawers: floor, hole, creator_empty, creator, creator_handle, fixed, foodarrive,
// warp, magiccolor, bearstart, bread, ice, lolly, bottle, wafer, icecream, icecream_creator, jam,
// cracker, ring, cake, stele, stele_hide, jeweltree, jewel, s_tree, belt.
void AddPanelDrawers(DrawerTable& table);

}  // namespace boardart
