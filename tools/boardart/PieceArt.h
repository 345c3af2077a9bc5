#pragma once

#include "ArtBook.h"
#include "Raster.h"

namespace boardart {

// The outline of a piece colour's shape, centred on c with about radius r.
Sdf CandyShape(const std::string& shape, Vec c, float r);
// A glossy candy body: shadow, dark rim, shaded body and highlight.
void DrawCandy(Image& img, const PieceColour& colour, Vec c, float r, bool shadow = true);
// A small flat badge of the colour's shape, so coloured obstacles read apart without colour vision.
void DrawBadge(Image& img, const PieceColour& colour, Vec c, float r);
// Pieces the creator panels show as small icons.
void DrawSpiral(Image& img, Vec c, float r);
void DrawTimeBomb(Image& img, const PieceColour& colour, Vec c, float r);
void DrawKey(Image& img, const PieceColour& colour, Vec c, float r);
void DrawFood(Image& img, int food, Vec c, float r);

// Registers the piece drawers: candy, line, bomb, rainbow, butterfly, ghost, bonus, donut, spiral, bear,
// timebomb, mystery, chameleon, jellymon, key, food.
void AddPieceDrawers(DrawerTable& table);

}  // namespace boardart
