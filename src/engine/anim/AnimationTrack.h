#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What a track drives. Transform properties are local values of the target object; Float tracks reach
// anything else (alpha, a colour channel, a fill amount) through a setter.
enum class AnimatedProperty : uint8_t {
    PositionX,
    PositionY,
    PositionZ,
    ScaleX,
    ScaleY,
    ScaleZ,
    Scale,  // all three scale axes at once
    RotationZ,
    Float,
};

enum class Interpolation : uint8_t {
    Linear,
    Step,  // holds each key's value until the next key
};

// Keyframes of one property of one object (the animated object or a child named by `path`).
class AnimationTrack {
  public:
    using FloatSetter = std::function<void(float)>;
    struct Keyframe {
        float time = 0;
        float value = 0;
    };

    explicit AnimationTrack(AnimatedProperty property = AnimatedProperty::Float, std::string path = {},
                            std::string name = {});

    AnimatedProperty property;
    std::string path;  // '/'-separated child path from the animated object; empty: the object itself
    std::string name;  // Float tracks: the name players and the property registry bind by
    Interpolation interpolation = Interpolation::Linear;
    FloatSetter setter;  // Float tracks built in code may carry their own setter

    // Adds a key, keeping keys sorted; a key at an existing time replaces it.
    AnimationTrack& Key(float time, float value);
    AnimationTrack& Step() {
        interpolation = Interpolation::Step;
        return *this;
    }

    // The value at `time`; the end keys hold outside the keyed range; 0 without keys.
    float Evaluate(float time) const;
    const std::vector<Keyframe>& Keys() const { return m_keys; }
    float EndTime() const { return m_keys.empty() ? 0.0f : m_keys.back().time; }

    // Data names: "position.x", "position.y", "position.z", "scale.x", "scale.y", "scale.z", "scale",
    // "rotation.z". Anything else names a Float track.
    static std::string_view PropertyName(AnimatedProperty property);
    static std::optional<AnimatedProperty> TransformPropertyFromName(std::string_view name);

  private:
    std::vector<Keyframe> m_keys;  // sorted by time
};

}  // namespace engine
