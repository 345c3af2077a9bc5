#pragma once

#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/VoiceClocks.h"

namespace engine {

// Plays nothing. Keeps every request and runs each voice's clock, so a clip that does not loop stops
// after its length as it would on a device. Used headless, in CI and when no audio device opens.
class SilentAudioBackend final : public AudioBackend {
  public:
    const char* Name() const override { return "silent"; }
    VoiceId Play(std::shared_ptr<const AudioClip> clip, bool loop, float volume, float pitch) override;
    void Stop(VoiceId voice) override;
    void StopAll() override;
    void SetPaused(VoiceId voice, bool paused) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPitch(VoiceId voice, float pitch) override;
    bool IsAlive(VoiceId voice) const override { return m_voices.count(voice) != 0; }
    double Time(VoiceId voice) const override { return m_clocks.Time(voice); }
    void Update(float deltaTime) override;

    const std::vector<AudioRequest>& Requests() const { return m_requests; }
    void ClearRequests() { m_requests.clear(); }

  private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        bool loop = false;
        float volume = 1;
        float pitch = 1;
    };
    void Record(AudioRequest::Kind kind, VoiceId id, const Voice& voice);

    std::unordered_map<VoiceId, Voice> m_voices;
    VoiceClocks m_clocks;
    std::vector<AudioRequest> m_requests;
};

}  // namespace engine
