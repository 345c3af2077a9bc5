/*
 * Converts between orthographic camera size, screen pixels and UI units with stateless helpers.
 */
#include "engine/ui/UIRoot.h"

namespace engine {

// Degenerate input (no screen yet, zero sizes) gives 0 rather than infinities.
float UIRoot::WorldUnitsPerPixel(float orthographicSize, int screenHeight) {
    if (screenHeight <= 0 || orthographicSize <= 0)
        return 0;
    // The orthographic size is half the visible height, hence the 2: size 5 on 1000 pixels gives
    // 0.01.
    return 2 * orthographicSize / static_cast<float>(screenHeight);
}

float UIRoot::UnitsPerPixel(float orthographicSize, int screenHeight, float rootScale) {
    if (rootScale <= 0)
        return 0;
    return WorldUnitsPerPixel(orthographicSize, screenHeight) / rootScale;
}

float UIRoot::ScaleForHeight(float orthographicSize, float unitsTall) {
    if (unitsTall <= 0 || orthographicSize <= 0)
        return 0;
    // Size 1 with 800 units gives 0.0025.
    return 2 * orthographicSize / unitsTall;
}

}  // namespace engine
