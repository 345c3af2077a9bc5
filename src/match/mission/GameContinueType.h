#pragma once

// The continue offers of the continue window: moves, moves with one or two granted pieces, and the
// same topped up to five moves after a time bomb.
enum class GameContinueType : int {
    MovePlus = 0,
    MovePlus_Item1 = 1,
    MovePlus_Item2 = 2,
    Bomb_MovePlus = 3,
    Bomb_MovePlus_Item1 = 4,
    Bomb_MovePlus_Item2 = 5,
};
