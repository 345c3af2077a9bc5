/*
 * Stores the keys of one animated value in time order and works out the value between them. It
 * also maps transform properties to their data names and back through one table.
 */
#include "engine/anim/AnimationTrack.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/anim/KeySegment.h"
#include "engine/core/Math.h"

namespace engine {

namespace {

// Float has no entry: that is how both lookups below tell it from a transform property.
constexpr std::array<std::pair<AnimatedProperty, std::string_view>, 8> kNames{{
    {AnimatedProperty::PositionX, "position.x"},
    {AnimatedProperty::PositionY, "position.y"},
    {AnimatedProperty::PositionZ, "position.z"},
    {AnimatedProperty::ScaleX, "scale.x"},
    {AnimatedProperty::ScaleY, "scale.y"},
    {AnimatedProperty::ScaleZ, "scale.z"},
    {AnimatedProperty::Scale, "scale"},
    {AnimatedProperty::RotationZ, "rotation.z"},
}};

}  // namespace

AnimationTrack::AnimationTrack(AnimatedProperty property_, std::string path_, std::string name_)
    : property(property_), path(std::move(path_)), name(std::move(name_)) {}

AnimationTrack& AnimationTrack::Key(float time, float value) {
    // Finds the first key not earlier than `time`. With keys at 0 and 0.3, a key at 0.1 goes in
    // before 0.3, while one at exactly 0.3 overwrites that value.
    auto at = std::lower_bound(m_keys.begin(), m_keys.end(), time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (at != m_keys.end() && at->time == time)
        at->value = value;
    else
        m_keys.insert(at, Keyframe{time, value});
    return *this;
}

float AnimationTrack::Evaluate(float time) const {
    if (m_keys.empty())
        return 0;
    const auto s = KeySegment::Find(m_keys, time, [](const Keyframe& k) { return k.time; });
    // A step keeps the first key's value through the segment and takes the second's only when the
    // fraction reaches 1.
    if (interpolation == Interpolation::Step)
        return m_keys[s.fraction >= 1.0f ? s.second : s.first].value;
    return Lerp(m_keys[s.first].value, m_keys[s.second].value, s.fraction);
}

std::string_view AnimationTrack::PropertyName(AnimatedProperty property) {
    for (const auto& [p, n] : kNames)
        if (p == property)
            return n;
    return "float";
}

std::optional<AnimatedProperty> AnimationTrack::TransformPropertyFromName(std::string_view name) {
    for (const auto& [p, n] : kNames)
        if (n == name)
            return p;
    return std::nullopt;
}

}  // namespace engine
