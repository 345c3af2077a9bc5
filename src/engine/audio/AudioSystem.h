#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioRequest.h"
#include "engine/core/Object.h"

namespace engine {

class AudioSource;
class SilentAudioBackend;

// Plays the audio sources through the active backend (silent until UseSdlMixer succeeds), applies the
// master volume and pushes volume and pitch changes of playing sources once a frame.
class AudioSystem {
  public:
    AudioSystem();
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // Advances playback time, retires sources whose clip ended, applies volume and pitch changes.
    void Update(float deltaTime);

    // Switching backends stops every playing source.
    void UseSilent();
    // Opens the audio device. When none is available logs (once) and stays on / falls back to the
    // silent backend, returning false.
    bool UseSdlMixer();
    const char* BackendName() const { return m_backend->Name(); }
    bool IsSilent() const { return m_silent != nullptr; }

    float MasterVolume() const { return m_masterVolume; }
    void SetMasterVolume(float volume);  // clamped to 0..1

    AudioClips& clips() { return m_clips; }

    // What the silent backend was asked to do (empty while another backend plays).
    const std::vector<AudioRequest>& SilentRequests() const;
    void ClearSilentRequests();

    // Sources with a voice (playing or paused).
    size_t ActiveSourceCount() const;

    // Called by AudioSource.
    void Play(AudioSource& source);
    void Stop(AudioSource& source);
    void SetPaused(AudioSource& source, bool paused);
    bool IsAlive(const AudioSource& source) const;
    double Time(const AudioSource& source) const;
    void Unregister(AudioSource& source);

  private:
    void Replace(std::unique_ptr<AudioBackend> backend, SilentAudioBackend* silent);
    void StopAllSources();
    float EffectiveVolume(const AudioSource& source) const;

    std::unique_ptr<AudioBackend> m_backend;
    SilentAudioBackend* m_silent = nullptr;  // m_backend when it is the silent one
    AudioClips m_clips;
    std::vector<Ref<AudioSource>> m_sources;  // registered: they have had a voice
    float m_masterVolume = 1;
    bool m_mixerFailureLogged = false;
};

}  // namespace engine
