#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioRequest.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioSystem;

// Plays one clip at a time through the current engine's audio system. Stops when its object leaves the
// active hierarchy or it is disabled or destroyed. Volume and pitch may change while playing (fades are
// tweens on the volume): the audio system applies them every frame.
class AudioSource : public Component {
  public:
    AudioSource() = default;
    ~AudioSource() override;

    const std::shared_ptr<const AudioClip>& Clip() const { return m_clip; }
    // Stops what is playing when the clip changes.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    bool Loop() const { return m_loop; }
    // Takes effect on the next Play.
    void SetLoop(bool loop) { m_loop = loop; }
    float Volume() const { return m_volume; }
    void SetVolume(float volume);  // clamped to 0..1
    float Pitch() const { return m_pitch; }
    void SetPitch(float pitch);  // clamped to 0.01..3; not heard through SDL_mixer
    // Starts the clip whenever the source becomes active and enabled.
    bool PlayOnEnable() const { return m_playOnEnable; }
    void SetPlayOnEnable(bool play) { m_playOnEnable = play; }

    // Starts the clip from the beginning (restarting it when playing). Refused, with a warning, without a
    // clip or while the source is not active and enabled.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Playing and not paused.
    bool IsPlaying() const;
    bool IsPaused() const;
    // Seconds into the clip; 0 when stopped.
    double Time() const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class AudioSystem;
    AudioSystem* m_system = nullptr;  // set while registered
    std::shared_ptr<const AudioClip> m_clip;
    VoiceId m_voice = 0;
    float m_volume = 1;
    float m_pitch = 1;
    float m_appliedVolume = 0;  // what the backend was last told (after the master volume)
    float m_appliedPitch = 1;
    bool m_loop = false;
    bool m_paused = false;
    bool m_playOnEnable = false;
};

}  // namespace engine
