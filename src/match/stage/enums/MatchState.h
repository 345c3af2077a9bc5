#pragma once

// The match state of the stage being played.
enum class MatchState : int {
    PrepareGame = 0,  // set up, goals shown, no play yet
    Playing = 1,
    Shuffling = 2,
    BonusTime = 3,
    GameClear = 4,
    GameFail = 5,
};
