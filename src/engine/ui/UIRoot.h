#pragma once

namespace engine {

// Numbers for scaling a UI root; the scaling policy itself is the game's.
class UIRoot {
  public:
    // World units per screen pixel of an orthographic camera of that size on a screen that tall.
    static float WorldUnitsPerPixel(float orthographicSize, int screenHeight);
    // UI units per screen pixel under a root scaled by rootScale (world units per UI unit).
    static float UnitsPerPixel(float orthographicSize, int screenHeight, float rootScale = 1);
    // The root scale that makes `unitsTall` UI units fill the camera's height.
    static float ScaleForHeight(float orthographicSize, float unitsTall);
};

}  // namespace engine
