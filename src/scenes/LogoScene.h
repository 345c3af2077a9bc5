#pragma once

namespace scenes {

inline constexpr const char* kLogoSceneName = "Logo";

// The first scene: the studio logo for a moment, then the game scene.
void RegisterLogoScene();

}  // namespace scenes
