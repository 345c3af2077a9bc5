/*
 * Evaluates a quadratic curve; at t = 0.5 the weights are 0.25, 0.5 and 0.25.
 */
#include "foundation/core/Bezier.h"

engine::Vec3 Bezier::Bezier2(engine::Vec3 Start, engine::Vec3 Control, engine::Vec3 End, float t) {
    const float u = 1.0f - t;
    return Start * (u * u) + Control * (2.0f * t * u) + End * (t * t);
}
