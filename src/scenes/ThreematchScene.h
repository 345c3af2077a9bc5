#pragma once

namespace scenes {

inline constexpr const char* kThreematchSceneName = "Threematch";

// The game scene: the game manager and the other managers, the board and UI cameras, and the three
// screen roots (title, stage map, in-game), wired together.
void RegisterThreematchScene();

}  // namespace scenes
