#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Raster.h"

namespace boardart {

// One of the six piece colours: its tint and its own outline, so colours read apart by shape too.
struct PieceColour {
    std::string name;  // "RED" .. "ORANGE"
    Color colour;
    std::string shape;  // circle, star, triangle, square, hexagon, octagon, flower
};

// What every drawer may read: the cell size and the colour table of the description.
struct ArtContext {
    int cell = 128;
    std::vector<PieceColour> colours;
    // The colour named `name`; throws std::runtime_error naming it when unknown.
    const PieceColour& Colour(const std::string& name) const;
};

// A drawer turns its arguments into one sprite; bad arguments throw std::runtime_error.
using Args = std::vector<std::string>;
using Drawer = std::function<Image(const ArtContext&, const Args&)>;
using DrawerTable = std::map<std::string, Drawer>;

struct SpriteDef {
    std::string atlas;
    std::string name;
    std::string drawer;
    Args args;
    int line = 0;  // in the description, for error messages
};

// The board art description: lines of
//   cell <pixels>
//   colour <NAME> <rrggbb> <shape>
//   atlas <name>
//   sprite <name> <drawer> <args...>
// '#' starts a comment. A sprite name may hold up to two groups, "{a|b|c}", "{1..5}" or "{colour}" (every
// colour declared so far); the line stands for every combination, and "$1", "$2" in the arguments take
// the values of the first and second group.
struct ArtBook {
    ArtContext context;
    std::vector<std::string> atlases;  // in first-use order
    std::vector<SpriteDef> sprites;

    // False with "line N: reason" in `error` on any fault; names must be unique.
    static bool Parse(const std::string& text, ArtBook& out, std::string& error);
};

// Argument helpers for drawers.
int IntArg(const Args& args, size_t index, int low, int high);
const std::string& TextArg(const Args& args, size_t index);

}  // namespace boardart
