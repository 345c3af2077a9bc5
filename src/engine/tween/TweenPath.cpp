/*
 * Keeps a table of running distances along a list of points and looks positions up in it by
 * distance. Build stores the points and fills the table, with one entry per straight segment or
 * kSamples per curve segment after the leading zero. Evaluate searches that table and turns the
 * entry it finds back into a segment and a fraction, so both must agree on the layout. With no
 * points, Evaluate returns a default Vec3.
 */
#include "engine/tween/TweenPath.h"

#include <algorithm>

namespace engine {

namespace {
// Samples per curve segment for the arc-length table; enough for even speed on board-sized paths.
constexpr size_t kSamples = 16;
}  // namespace

void TweenPath::Clear() {
    m_points.clear();
    m_length.clear();
}

void TweenPath::Build(Vec3 start, std::span<const Vec3> waypoints, PathType type) {
    m_type = type;
    m_points.clear();
    m_points.push_back(start);
    m_points.insert(m_points.end(), waypoints.begin(), waypoints.end());
    m_length.clear();
    // The start point's own entry. The search in Evaluate begins after it, so k is at least 1 and
    // k - 1 is always valid.
    m_length.push_back(0.0f);
    if (m_points.size() < 2)
        return;
    const size_t segments = m_points.size() - 1;
    if (m_type == PathType::Linear) {
        for (size_t i = 0; i < segments; ++i)
            m_length.push_back(m_length.back() + Vec3::Distance(m_points[i], m_points[i + 1]));
        return;
    }
    Vec3 prev = m_points[0];
    for (size_t i = 0; i < segments; ++i)
        for (size_t s = 1; s <= kSamples; ++s) {
            Vec3 p = CurvePoint(i, static_cast<float>(s) / kSamples);
            m_length.push_back(m_length.back() + Vec3::Distance(prev, p));
            prev = p;
        }
}

// Uniform Catmull-Rom; the missing outer neighbours are mirrored end points.
Vec3 TweenPath::CurvePoint(size_t segment, float u) const {
    const Vec3 p1 = m_points[segment];
    const Vec3 p2 = m_points[segment + 1];
    const Vec3 p0 = segment > 0 ? m_points[segment - 1] : p1 * 2.0f - p2;
    const Vec3 p3 = segment + 2 < m_points.size() ? m_points[segment + 2] : p2 * 2.0f - p1;
    const float u2 = u * u;
    const float u3 = u2 * u;
    return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
           0.5f;
}

Vec3 TweenPath::Evaluate(float t) const {
    if (m_points.empty())
        return {};
    if (m_points.size() == 1 || t <= 0.0f)
        return m_points.front();
    if (t >= 1.0f)
        return m_points.back();
    const float total = Length();
    // Every measured step was zero, so there is no distance to share out.
    if (total <= 0.0f)
        return m_points.back();
    const float target = t * total;
    // First sample at or beyond the target distance.
    const auto it = std::lower_bound(m_length.begin() + 1, m_length.end(), target);
    const size_t k = std::min(static_cast<size_t>(it - m_length.begin()), m_length.size() - 1);
    const float span = m_length[k] - m_length[k - 1];
    const float f = span > 0.0f ? (target - m_length[k - 1]) / span : 1.0f;
    if (m_type == PathType::Linear)
        return Vec3::Lerp(m_points[k - 1], m_points[k], f);
    const size_t segment = (k - 1) / kSamples;
    // With kSamples at 16, k = 20 and f = 0.5 give segment 19 / 16 = 1 and u = (3 + 0.5) / 16 =
    // 0.21875.
    const float u = (static_cast<float>((k - 1) % kSamples) + f) / kSamples;
    return CurvePoint(segment, u);
}

}  // namespace engine
