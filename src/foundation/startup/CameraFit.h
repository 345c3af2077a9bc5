#pragma once

// The orthographic sizes of the board and UI cameras for a window. Screens taller than 16:9 keep the
// visible width of a 16:9 screen; wider screens keep the 16:9 sizes.
class CameraFit {
  public:
    struct Sizes {
        float board = 5.9f;
        float ui = 1.0f;
    };
    static constexpr float kBoardSize = 5.9f;
    static constexpr float kUiSize = 1.0f;
    static constexpr float kBoardPerRatio = 3.31875f;  // 5.9 * 9 / 16
    static constexpr float kUiPerRatio = 0.5625f;      // 9 / 16

    // False (sizes untouched) for a window without area, e.g. while minimised.
    static bool Compute(int windowWidth, int windowHeight, Sizes& out);
    // Rounds to 2 decimals, halves away from zero, on the float's exact value.
    static float Round2(float value);
};
