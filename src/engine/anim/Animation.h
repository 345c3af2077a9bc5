#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/ClipPlayer.h"

namespace engine {

// Plays one of its clips at a time on its object (and children named by the tracks' paths), advancing in
// Update by the frame delta. A clip loops when the clip says so. A clip played while the object is
// inactive starts when it becomes active.
class Animation : public ClipPlayer {
  public:
    // Plays the default clip on the first frame after each enable, unless something was played already.
    bool playAutomatically = true;

    void AddClip(AnimationClip clip);
    // Replaces a clip of the same name.
    void AddClip(std::shared_ptr<const AnimationClip> clip);
    const AnimationClip* FindClip(const std::string& name) const;
    // The default is the first clip added unless set.
    void SetDefaultClip(const std::string& name) { m_defaultClip = name; }
    const std::string& DefaultClipName() const;

    // Starts a clip from its beginning (the default clip for an empty name). False, with an error logged,
    // for an unknown clip.
    bool Play(const std::string& name = {});
    // Leaves the pose where it is.
    void Stop();
    bool IsPlaying() const { return m_playback.Active() && !m_playback.Finished(); }
    bool IsPlaying(const std::string& name) const { return IsPlaying() && CurrentClipName() == name; }
    // Empty when nothing was played since the last Stop.
    const std::string& CurrentClipName() const;

    // Jumps the current clip to `seconds` and applies that pose; events there fire on the next frame.
    void SetTime(float seconds) { m_playback.SetTime(seconds); }
    float Time() const { return m_playback.Time(); }
    // 0 for an unknown clip; the default clip for an empty name.
    float ClipLength(const std::string& name = {}) const;

    void OnEnable() override;
    // Stops, so a reused object starts its default clip afresh.
    void OnDisable() override;
    void Update() override;

  private:
    std::vector<std::shared_ptr<const AnimationClip>> m_clips;
    std::string m_defaultClip;
    bool m_autoPlayPending = false;
};

}  // namespace engine
