#pragma once

#include <nlohmann/json.hpp>

class MatchManager;

namespace scenes {

// What a scripted play reports: the match and step states, fail type, moves, score, frames, the goals
// still to do and the 81 cells in index order (piece, colour and panels as stage files name them,
// bottom layer first, the floor included). Keys keep their order, so equal plays give equal text.
nlohmann::ordered_json BoardState(const MatchManager& match, unsigned long long frames);

}  // namespace scenes
