#pragma once

#include <cstdint>

namespace engine {

// How a tween with several loops plays each loop after the first.
enum class LoopType : uint8_t {
    Restart,      // jump back to the start value
    Yoyo,         // play backwards, then forwards again
    Incremental,  // continue from the end value by the same change (tweens only; sequences restart)
};

// How rotation tweens treat angles.
enum class RotateMode : uint8_t {
    Shortest,   // each axis turns at most 180 degrees, whichever way is shorter
    Beyond360,  // the exact angle, full turns included (z to 720 makes two turns)
};

enum class PathType : uint8_t {
    Linear,      // straight segments between waypoints
    CatmullRom,  // a smooth curve through every waypoint
};

// Where a sequence places a new child.
enum class SequencePlacement : uint8_t {
    End,       // at the current end
    WithLast,  // with the previously placed child
    At,        // at a given time
    Front,     // at the start, moving the rest later
};

}  // namespace engine
