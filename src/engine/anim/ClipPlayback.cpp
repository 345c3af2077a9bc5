/*
 * Plays one clip on an object tree. Start resolves each track to an object and, for Float tracks,
 * a setter, so that later frames just evaluate and write. Advance moves the time, lists the
 * indices of the events it passed and applies the pose; firing them is left to the caller. A
 * cursor into the time-sorted events marks the next one of the current pass, and has to be moved
 * along with the time on each jump.
 */
#include "engine/anim/ClipPlayback.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/FloatPropertyRegistry.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// Bounds the work of one advance of a very short looping clip by a huge delta.
constexpr int kMaxPassesPerAdvance = 1000;

GameObject* FindTarget(GameObject& root, const std::string& path) {
    if (path.empty())
        return &root;
    Transform* t = root.transform().Find(path);
    return t ? &t->gameObject() : nullptr;
}

void ApplyTransform(Transform& t, AnimatedProperty property, float v) {
    // All three vectors are read first and written back whole, so the axes this track doesn't
    // drive keep their values.
    Vec3 p = t.LocalPosition();
    Vec3 s = t.LocalScale();
    Vec3 r = t.LocalEulerAngles();
    switch (property) {
        case AnimatedProperty::PositionX:
            p.x = v;
            break;
        case AnimatedProperty::PositionY:
            p.y = v;
            break;
        case AnimatedProperty::PositionZ:
            p.z = v;
            break;
        case AnimatedProperty::ScaleX:
            s.x = v;
            break;
        case AnimatedProperty::ScaleY:
            s.y = v;
            break;
        case AnimatedProperty::ScaleZ:
            s.z = v;
            break;
        case AnimatedProperty::Scale:
            s = {v, v, v};
            break;
        case AnimatedProperty::RotationZ:
            r.z = v;
            break;
        case AnimatedProperty::Float:
            return;
    }
    t.SetLocalPosition(p);
    t.SetLocalScale(s);
    t.SetLocalEulerAngles(r);
}

}  // namespace

void ClipPlayback::Start(std::shared_ptr<const AnimationClip> clip, GameObject& root,
                         const Bindings& bindings, float time, bool loop) {
    // Counted even when the clip is null, so a player in the middle of firing events notices the
    // change.
    ++m_generation;
    m_clip = std::move(clip);
    m_targets.clear();
    m_due.clear();
    m_finished = false;
    m_passes = 0;
    if (!m_clip)
        return;
    m_loop = loop;
    m_length = m_clip->Length();
    for (const AnimationTrack& track : m_clip->Tracks()) {
        GameObject* object = FindTarget(root, track.path);
        // The target points at a track inside the clip, which m_clip keeps alive. The setter stays
        // empty for transform tracks, and Apply picks its branch by that.
        Target target{&track, object, {}};
        if (object && track.property == AnimatedProperty::Float) {
            target.setter = track.setter;
            if (!target.setter)
                if (auto it = bindings.find(track.name); it != bindings.end())
                    target.setter = it->second;
            if (!target.setter)
                target.setter = FloatPropertyRegistry::Resolve(track.name, *object);
        }
        if (!object || (track.property == AnimatedProperty::Float && !target.setter)) {
            EngineLog::Warning("clip '" + m_clip->Name() + "' on '" + root.Name() + "': track '" +
                               (track.property == AnimatedProperty::Float
                                    ? track.name
                                    : std::string(AnimationTrack::PropertyName(track.property))) +
                               "' of '" + track.path + "' reaches nothing");
            continue;
        }
        m_targets.push_back(std::move(target));
    }
    m_time = std::clamp(time, 0.0f, m_length);
    SeekCursor(m_time);
    Apply();
}

void ClipPlayback::Stop() {
    ++m_generation;
    m_clip.reset();
    m_targets.clear();
    m_due.clear();
    m_finished = false;
}

void ClipPlayback::SetTime(float time) {
    if (!m_clip)
        return;
    ++m_generation;
    m_due.clear();
    m_finished = false;
    m_time = std::clamp(time, 0.0f, m_length);
    SeekCursor(m_time);
    Apply();
}

void ClipPlayback::SeekCursor(float time) {
    const auto& events = m_clip->Events();
    // Takes the first event at or after `time`. With events at 0, 0.3 and 0.3, seeking to 0.3 puts
    // the cursor at 1, so both later ones are still to come.
    m_cursor = static_cast<size_t>(
        std::lower_bound(events.begin(), events.end(), time,
                         [](const AnimationClip::Event& e, float t) { return e.time < t; }) -
        events.begin());
}

void ClipPlayback::CollectDue(float upTo) {
    const auto& events = m_clip->Events();
    // The limit is inclusive, and moving the cursor past each listed event keeps it from being
    // listed twice in a pass.
    while (m_cursor < events.size() && events[m_cursor].time <= upTo)
        m_due.push_back(m_cursor++);
}

void ClipPlayback::Advance(float dt) {
    m_due.clear();
    // A frozen player (speed 0) passes nothing, not even events at its current time.
    if (!m_clip || m_finished || !(dt > 0))
        return;
    float t = m_time + dt;
    if (m_loop && m_length > 0) {
        // With length 0.3, time 0.25 and dt 0.4, t starts at 0.65; two passes are closed and t
        // ends near 0.05. Landing exactly on the end also wraps, so events at the end and at 0
        // come out of the same advance, in that order.
        for (int pass = 0; t >= m_length && pass < kMaxPassesPerAdvance; ++pass) {
            CollectDue(m_length);
            t -= m_length;
            m_cursor = 0;
            ++m_passes;
        }
        // Past the limit the remaining whole passes are dropped: they are not counted and their
        // events are not listed.
        if (t >= m_length)
            t = std::fmod(t, m_length);
    } else if (t >= m_length) {
        // A looping clip of length 0 also ends here, as it has no pass to repeat.
        t = m_length;
        m_finished = true;
    }
    // Lists what is left up to the new time; after a wrap the cursor is back at 0, so this covers
    // the start of the new pass.
    CollectDue(t);
    m_time = t;
    Apply();
}

float ClipPlayback::NormalizedTime() const {
    if (!m_clip)
        return 0;
    // A clip without length has no fraction to divide out, so it reads 0 until its first advance
    // and 1 afterwards.
    if (m_length <= 0)
        return m_finished ? 1.0f : 0.0f;
    // Two passes done and 0.075 s into a 0.3 s clip read 2.25.
    return static_cast<float>(m_passes) + m_time / m_length;
}

void ClipPlayback::Apply() const {
    for (const Target& target : m_targets) {
        GameObject* object = target.object.Get();
        // The object may have been destroyed since Start; its track is then passed over.
        if (!object)
            continue;
        const float v = target.track->Evaluate(m_time);
        if (target.setter)
            target.setter(v);
        else
            ApplyTransform(object->transform(), target.track->property, v);
    }
}

}  // namespace engine
