#pragma once

namespace scenes {

inline constexpr const char* kDemoSceneName = "Demo";

// A small scene that exercises the whole path from components to pixels: a board camera with six
// bobbing pieces (tweens), a spinner (a task), and a UI camera with a label counting frames.
void RegisterDemoScene();

}  // namespace scenes
