#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioRequest.h"

namespace engine {

// Where sounds are played. Voices are made by Play and live until stopped or, for a clip that does not
// loop, until it has played to its end (checked in Update).
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    virtual const char* Name() const = 0;
    // The voice, or 0 when the clip cannot be played. `volume` already includes the master volume.
    virtual VoiceId Play(std::shared_ptr<const AudioClip> clip, bool loop, float volume, float pitch) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void StopAll() = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void SetPitch(VoiceId voice, float pitch) = 0;
    // True from Play until the voice stops or ends, paused or not.
    virtual bool IsAlive(VoiceId voice) const = 0;
    // Seconds into the clip (wrapping for a loop); 0 for a voice that is not alive.
    virtual double Time(VoiceId voice) const = 0;
    // Once a frame: advances playback time and retires voices that ended.
    virtual void Update(float deltaTime) = 0;
};

}  // namespace engine
