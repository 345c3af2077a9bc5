#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

// A path through points, walked at constant speed: Evaluate maps a fraction of the total length to a
// point. Buffers are kept between builds so a recycled tween reuses them.
class TweenPath {
  public:
    // `start` is the first point, followed by the waypoints.
    void Build(Vec3 start, std::span<const Vec3> waypoints, PathType type);
    void Clear();
    // t outside [0, 1] is clamped to the ends.
    Vec3 Evaluate(float t) const;
    float Length() const { return m_length.empty() ? 0.0f : m_length.back(); }

  private:
    Vec3 CurvePoint(size_t segment, float u) const;

    PathType m_type = PathType::Linear;
    std::vector<Vec3> m_points;
    // Arc length at each sample: one per point for Linear, kSamples per segment for CatmullRom.
    std::vector<float> m_length;
};

}  // namespace engine
