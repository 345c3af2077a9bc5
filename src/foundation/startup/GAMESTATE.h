#pragma once

// The screen state; every screen root declares the one it belongs to.
enum class GAMESTATE : int {
    Main = 0,        // title and loading screen
    WorldMap = 1,    // stage map
    ThreeMatch = 2,  // in-game screen
};
