#pragma once

#include "engine/core/Math.h"

// Point functions of Bezier curves (a mission piece flying to its goal).
class Bezier {
  public:
    // (1 - t)^2 Start + 2t(1 - t) Control + t^2 End.
    static engine::Vec3 Bezier2(engine::Vec3 Start, engine::Vec3 Control, engine::Vec3 End, float t);
};
