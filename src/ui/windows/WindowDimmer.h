#pragma once

namespace engine {
class GameObject;
}

// The one dimmer of the window system: a dark veil over the whole screen that also takes the presses
// meant for whatever lies under the top window. Hidden until a window opens.
class WindowDimmer {
  public:
    // Tall and wide enough for the tallest and widest screens the UI camera fits.
    static constexpr float kWidth = 1400;
    static constexpr float kHeight = 2400;
    static constexpr float kAlpha = 0.62f;

    // Builds it under the window root (its own UIPanel, which the window manager moves).
    static engine::GameObject* Build(engine::GameObject& windowRoot);
};
