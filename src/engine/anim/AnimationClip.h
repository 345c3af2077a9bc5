#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationTrack.h"

namespace engine {

// A named keyframe animation: tracks of property keys plus named events at set times. Build one in code
//     AnimationClip clip("Popup_close", 0.3f);
//     clip.AddTrack(AnimatedProperty::Scale, "panel").Key(0, 1).Key(0.3f, 0.6f);
//     clip.AddFloatTrack("alpha").Key(0, 1).Key(0.3f, 0);
//     clip.AddEvent(0.3f, "Popup_pop");
// or load it from JSON text (see FromJson).
class AnimationClip {
  public:
    struct Event {
        float time = 0;
        std::string name;
    };

    explicit AnimationClip(std::string name = {}, float length = 0, bool loop = false);

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    // The length set, or when none (0) the time of the last key or event.
    float Length() const;
    void SetLength(float seconds) { m_length = seconds > 0 ? seconds : 0; }
    bool Loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }

    // The returned track stays valid until the next track is added.
    AnimationTrack& AddTrack(AnimatedProperty property, std::string path = {});
    AnimationTrack& AddFloatTrack(std::string name, AnimationTrack::FloatSetter setter = {},
                                  std::string path = {});
    // Events are kept in time order; events at the same time keep the order they were added in.
    AnimationClip& AddEvent(float time, std::string name);

    const std::vector<AnimationTrack>& Tracks() const { return m_tracks; }
    const std::vector<Event>& Events() const { return m_events; }

    // One clip:
    //   {"name": "Popup_close", "length": 0.3, "loop": false,
    //    "tracks": [{"path": "panel", "property": "scale", "interpolation": "linear",
    //                "keys": [[0, 1], [0.3, 0.6]]},
    //               {"property": "alpha", "keys": [{"time": 0, "value": 1}, {"time": 0.3, "value": 0}]}],
    //    "events": [{"time": 0.3, "name": "Popup_pop"}]}
    // Only "name" is required. "property" is a transform property name (AnimationTrack::PropertyName) or
    // any other name for a Float track; "interpolation" is "linear" (default) or "step". Malformed text or
    // values give nullopt and a message naming the place.
    static std::optional<AnimationClip> FromJson(std::string_view text, std::string* error = nullptr);
    // A file of clips: {"clips": [clip, ...]} or a single clip.
    static std::optional<std::vector<AnimationClip>> ListFromJson(std::string_view text,
                                                                  std::string* error = nullptr);

  private:
    std::string m_name;
    float m_length = 0;
    bool m_loop = false;
    std::vector<AnimationTrack> m_tracks;
    std::vector<Event> m_events;  // sorted by time
};

}  // namespace engine
