#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;

// The running state of one clip on one object: its time, its resolved targets and which events the last
// advance passed. Players own one and fire the events themselves, so a handler may restart or stop
// the playback (Generation() tells them it did).
class ClipPlayback {
  public:
    using FloatSetter = AnimationTrack::FloatSetter;
    using Bindings = std::unordered_map<std::string, FloatSetter>;

    // Resolves every track's target under `root`, jumps to `time` (seconds, clamped into the clip) and
    // applies the pose there. Float tracks take the track's own setter, else the binding of their name,
    // else the FloatPropertyRegistry resolver; tracks that reach nothing are skipped with a warning.
    void Start(std::shared_ptr<const AnimationClip> clip, GameObject& root, const Bindings& bindings,
               float time, bool loop);
    void Stop();
    // Jumps without passing events: events at exactly `time` fire on the next advance.
    void SetTime(float time);

    // Moves on by `dt` seconds (nothing happens unless dt > 0), applies the pose and lists the events passed,
    // in order (DueEvents). A non-looping clip stops at its end and is then finished.
    void Advance(float dt);
    const std::vector<size_t>& DueEvents() const { return m_due; }

    bool Active() const { return m_clip != nullptr; }
    bool Finished() const { return m_finished; }
    bool Looping() const { return m_loop; }
    float Time() const { return m_time; }
    float Length() const { return m_length; }
    // Passes completed plus the fraction of the current one; 1 once a non-looping clip has ended.
    float NormalizedTime() const;
    const std::shared_ptr<const AnimationClip>& Clip() const { return m_clip; }
    // Changes whenever the playback is started, stopped or moved other than by Advance.
    uint64_t Generation() const { return m_generation; }

  private:
    struct Target {
        const AnimationTrack* track = nullptr;
        Ref<GameObject> object;
        FloatSetter setter;  // Float tracks only
    };

    void Apply() const;
    void CollectDue(float upTo);
    void SeekCursor(float time);

    std::shared_ptr<const AnimationClip> m_clip;
    std::vector<Target> m_targets;
    std::vector<size_t> m_due;  // indices into the clip's events
    size_t m_cursor = 0;        // the next event of the current pass
    float m_time = 0;
    float m_length = 0;
    int m_passes = 0;
    bool m_loop = false;
    bool m_finished = false;
    uint64_t m_generation = 0;
};

}  // namespace engine
