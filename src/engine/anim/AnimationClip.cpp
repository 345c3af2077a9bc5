/*
 * Builds animation clips from JSON and holds the clip operations the parser relies on. Text is
 * first turned into a JSON tree, then ClipParser walks it and fills a clip through the same
 * AddTrack, AddFloatTrack and AddEvent calls that code can use directly, and finally the events
 * are checked against the clip's length. Every step reports failure by returning false or nullopt
 * after writing one message into a string shared by the whole parse. The two entry points copy
 * that message out only on failure, and they never return a partly built clip.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace engine {

using nlohmann::json;

namespace {

// Parsing stops at the first fault; the message says where it was.
class ClipParser {
  public:
    // Holds a reference, so the message string must outlive the parser.
    explicit ClipParser(std::string& error) : m_error(error) {}

    bool Clip(const json& j, const std::string& where, AnimationClip& out) {
        std::string name;
        if (!Name(j, "name", where, name))
            return false;
        // Replaces whatever `out` held. It is filled step by step from here on, so after a failure
        // the caller must discard it.
        out = AnimationClip(std::move(name));
        // A lone clip has no path and is named in messages, as in "clip 'walk'.tracks[0]"; a clip
        // from a list keeps its index, as in "clips[2].tracks[0]".
        const std::string at = where.empty() ? "clip '" + out.Name() + "'" : where;

        if (const auto length = j.find("length"); length != j.end()) {
            float seconds = 0;
            if (!Seconds(*length, at + ".length", seconds))
                return false;
            // A length of 0 acts as if none were given: Length() then measures the tracks and
            // events.
            out.SetLength(seconds);
        }
        if (const auto loop = j.find("loop"); loop != j.end()) {
            if (!loop->is_boolean())
                return Fail(at + ".loop", "expected true or false");
            out.SetLoop(loop->get<bool>());
        }
        return Each(j, "tracks", at, &ClipParser::Track, out) &&
               Each(j, "events", at, &ClipParser::Event, out);
    }

    // Always returns false, so a caller can record the fault and leave in one statement.
    bool Fail(const std::string& where, const std::string& what) {
        m_error = where.empty() ? what : where + ": " + what;
        return false;
    }

  private:
    using ItemParser = bool (ClipParser::*)(const json&, const std::string&, AnimationClip&);

    // Parses each entry of the optional array under `key`.
    bool Each(const json& j, const char* key, const std::string& at, ItemParser parse, AnimationClip& clip) {
        const auto list = j.find(key);
        // A missing key is no fault; the clip just gets no entries of that kind.
        if (list == j.end())
            return true;
        const std::string where = at + "." + key;
        if (!list->is_array())
            return Fail(where, "expected an array");
        // Each entry's index is added to the path, so a fault deep inside reads like
        // "clips[0].tracks[1].keys[3].time".
        for (size_t i = 0; i < list->size(); ++i)
            if (!(this->*parse)((*list)[i], where + "[" + std::to_string(i) + "]", clip))
                return false;
        return true;
    }

    bool Number(const json& v, const std::string& where, double low, double high, float& out) {
        if (!v.is_number())
            return Fail(where, "expected a number");
        const double d = v.get<double>();
        // The range is checked on the double, before narrowing, so the cast to float cannot
        // overflow.
        if (!std::isfinite(d) || d < low || d > high)
            return Fail(where, "expected a number from " + Short(low) + " to " + Short(high));
        out = static_cast<float>(d);
        return true;
    }
    bool Seconds(const json& v, const std::string& where, float& out) {
        return Number(v, where, 0, 1e6, out);
    }
    bool Value(const json& v, const std::string& where, float& out) {
        return Number(v, where, -1e9, 1e9, out);
    }

    static std::string Short(double v) {
        // std::to_string writes six decimals: 1e6 gives "1000000.000000", which loses its zeros
        // down to "1000000." and then the point. The point also stops the trimming, so zeros of
        // the whole part survive.
        std::string text = std::to_string(v);
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
        return text;
    }

    // `j` must be an object whose string under `key` is there and not empty.
    bool Name(const json& j, const char* key, const std::string& where, std::string& out) {
        if (!j.is_object())
            return Fail(where, "expected an object");
        const auto it = j.find(key);
        // The type is tested before get_ref, which throws on a value that is not a string.
        if (it == j.end() || !it->is_string() || it->get_ref<const std::string&>().empty())
            return Fail(where, "\"" + std::string(key) + "\" must be a non-empty string");
        out = it->get<std::string>();
        return true;
    }

    bool Track(const json& j, const std::string& where, AnimationClip& clip) {
        std::string propertyName;
        if (!Name(j, "property", where, propertyName))
            return false;
        std::string path;
        if (const auto p = j.find("path"); p != j.end()) {
            if (!p->is_string())
                return Fail(where + ".path", "expected a string");
            path = p->get<std::string>();
        }
        Interpolation interpolation = Interpolation::Linear;
        if (const auto mode = j.find("interpolation"); mode != j.end()) {
            // A value of another type, such as a number, equals neither string and so ends in the
            // error below. A missing entry stays linear.
            if (*mode == "step")
                interpolation = Interpolation::Step;
            else if (*mode != "linear")
                return Fail(where + ".interpolation", "expected \"linear\" or \"step\"");
        }
        const auto keys = j.find("keys");
        if (keys == j.end() || !keys->is_array() || keys->empty())
            return Fail(where + ".keys", "expected a non-empty array of keys");

        // A name that is not a transform property is no fault: it becomes a float track under that
        // name, with an empty setter. Only the chosen branch is evaluated, so `path` is moved
        // once.
        const auto transformProperty = AnimationTrack::TransformPropertyFromName(propertyName);
        AnimationTrack& track = transformProperty ? clip.AddTrack(*transformProperty, std::move(path))
                                                  : clip.AddFloatTrack(propertyName, {}, std::move(path));
        track.interpolation = interpolation;
        for (size_t i = 0; i < keys->size(); ++i) {
            const json& k = (*keys)[i];
            const std::string at = where + ".keys[" + std::to_string(i) + "]";
            float time = 0, value = 0;
            // Two forms are accepted and may be mixed in one track: [0.5, 2] and {"time": 0.5,
            // "value": 2}. The array must have exactly two entries, while the object may carry
            // others, which are ignored.
            if (k.is_array() && k.size() == 2) {
                if (!Seconds(k[0], at + "[0]", time) || !Value(k[1], at + "[1]", value))
                    return false;
            } else if (k.is_object() && k.contains("time") && k.contains("value")) {
                if (!Seconds(k["time"], at + ".time", time) || !Value(k["value"], at + ".value", value))
                    return false;
            } else {
                return Fail(at, "expected [time, value] or {\"time\": t, \"value\": v}");
            }
            track.Key(time, value);
        }
        return true;
    }

    bool Event(const json& j, const std::string& where, AnimationClip& clip) {
        std::string name;
        if (!Name(j, "name", where, name))
            return false;
        // Unlike a clip's length, an event's time has no default and must be given.
        const auto time = j.find("time");
        if (time == j.end())
            return Fail(where, "\"time\" is missing");
        float t = 0;
        if (!Seconds(*time, where + ".time", t))
            return false;
        clip.AddEvent(t, std::move(name));
        return true;
    }

    std::string& m_error;
};

std::optional<json> ParseText(std::string_view text, std::string& error) {
    try {
        // The library reports bad syntax by throwing; the exception is turned into a message here
        // so that callers deal only with an empty optional.
        return json::parse(text.begin(), text.end());
    } catch (const json::exception& e) {
        error = std::string("invalid JSON: ") + e.what();
        return std::nullopt;
    }
}

// An event after the end of a clip with a set length could never fire.
bool CheckEventsFit(const AnimationClip& clip, ClipParser& parser) {
    // Without a set length, Length() already reaches the last event, so this can fail only for a
    // set one. With a length of 1, an event at 1 passes and one at 1.1 fails; the small margin
    // absorbs float rounding.
    const float length = clip.Length();
    for (const auto& e : clip.Events())
        if (e.time > length + 1e-6f)
            return parser.Fail("clip '" + clip.Name() + "'",
                               "event '" + e.name + "' at " + std::to_string(e.time) +
                                   " s is past the length " + std::to_string(length) + " s");
    return true;
}

}  // namespace

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : m_name(std::move(name)), m_loop(loop) {
    SetLength(length);
}

float AnimationClip::Length() const {
    // A positive set length wins even if tracks run past it. Otherwise the latest key or event
    // decides: tracks ending at 0.4 and 0.9 with an event at 1.2 give 1.2, and an empty clip gives
    // 0.
    if (m_length > 0)
        return m_length;
    float end = 0;
    for (const auto& t : m_tracks)
        end = std::max(end, t.EndTime());
    for (const auto& e : m_events)
        end = std::max(end, e.time);
    return end;
}

AnimationTrack& AnimationClip::AddTrack(AnimatedProperty property, std::string path) {
    return m_tracks.emplace_back(property, std::move(path));
}

AnimationTrack& AnimationClip::AddFloatTrack(std::string name, AnimationTrack::FloatSetter setter,
                                             std::string path) {
    // The float track's name is stored beside its path, and the setter may be empty, as it is for
    // tracks read from JSON.
    AnimationTrack& track = m_tracks.emplace_back(AnimatedProperty::Float, std::move(path), std::move(name));
    track.setter = std::move(setter);
    return track;
}

AnimationClip& AnimationClip::AddEvent(float time, std::string name) {
    time = std::max(0.0f, time);
    // Keeps the events sorted by time. upper_bound finds the place after equal times, so events at
    // the same moment stay in the order they were added: a second event at 0.5 goes behind the
    // first. A negative time has already become 0.
    auto at = std::upper_bound(m_events.begin(), m_events.end(), time,
                               [](float t, const Event& e) { return t < e.time; });
    m_events.insert(at, Event{time, std::move(name)});
    return *this;
}

std::optional<AnimationClip> AnimationClip::FromJson(std::string_view text, std::string* error) {
    std::string message;
    ClipParser parser(message);
    AnimationClip clip;
    std::optional<json> j = ParseText(text, message);
    // The order matters: the length check needs all tracks and events in place, and each step runs
    // only if the one before it succeeded, so the first message is the one kept.
    if (j && parser.Clip(*j, "", clip) && CheckEventsFit(clip, parser))
        return clip;
    // The caller's string is written only on failure and may be null; after a success it keeps its
    // old content.
    if (error)
        *error = message;
    return std::nullopt;
}

std::optional<std::vector<AnimationClip>> AnimationClip::ListFromJson(std::string_view text,
                                                                      std::string* error) {
    std::string message;
    ClipParser parser(message);
    std::vector<AnimationClip> clips;
    std::optional<json> j = ParseText(text, message);
    bool ok = j.has_value();
    // Takes either an object with a "clips" array or a single clip as the whole document. A bare
    // array at the top falls to the second case and fails there, as a clip must be an object.
    if (ok && j->is_object() && j->contains("clips")) {
        const json& list = j->at("clips");
        ok = list.is_array() || parser.Fail("clips", "expected an array");
        // One bad clip fails the whole list, and clips parsed before it are dropped. An empty
        // array succeeds with an empty vector. Names are not compared, so duplicates pass.
        for (size_t i = 0; ok && i < list.size(); ++i) {
            ok = parser.Clip(list[i], "clips[" + std::to_string(i) + "]", clips.emplace_back()) &&
                 CheckEventsFit(clips.back(), parser);
        }
    } else if (ok) {
        ok = parser.Clip(*j, "", clips.emplace_back()) && CheckEventsFit(clips.back(), parser);
    }
    if (ok)
        return clips;
    if (error)
        *error = message;
    return std::nullopt;
}

}  // namespace engine
