#pragma once

#include "engine/core/Math.h"

namespace engine {

class GameObject;

// One touch or mouse pointer as the input system delivers it to the components of a collider's object.
struct PointerEvent {
    int pointerId = 0;              // 0 for the mouse or the first finger
    Vec2 screenPosition;            // pixels, origin at the lower-left corner of the screen
    Vec3 worldPosition;             // the press point seen through the camera that hit the collider
    Vec2 delta;                     // pixels moved since the previous event of this pointer
    GameObject* pressed = nullptr;  // the object the pointer went down on, null when none
    GameObject* current = nullptr;  // the object under the pointer now, null when none
};

}  // namespace engine
