#pragma once

#include <functional>

// What the game manager needs of the board and the stage map, which live in layers above it. The scene
// wires them; an empty hook does nothing (a query then gives 0).
struct ScreenHooks {
    // The board: show the background of a stage at once, and start a stage.
    std::function<void(int stage)> setBackground;
    std::function<void(int stage)> startGame;
    // The stage map: the stage being played (stage - 1), its number of stages, and a rebuild.
    std::function<void(int index)> setNowPlayStage;
    std::function<int()> lastStage;
    std::function<void(bool refresh)> initStageMap;
    // The in-game display's tool covers (0 when the display does not exist).
    std::function<int()> toolCoverCount;
};
