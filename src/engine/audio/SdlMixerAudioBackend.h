#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/VoiceClocks.h"

struct Mix_Chunk;

namespace engine {

// Plays through SDL_mixer: one mixer channel per voice, grown on demand. SDL_mixer cannot change
// pitch, so pitch is kept but not heard. Playback time comes from frame time (the mixer reports none);
// whether a voice is still sounding comes from the mixer.
class SdlMixerAudioBackend final : public AudioBackend {
  public:
    // Opens the audio device; null with the reason when there is none (CI, no sound server).
    static std::unique_ptr<SdlMixerAudioBackend> Open(std::string& error);
    ~SdlMixerAudioBackend() override;
    SdlMixerAudioBackend(const SdlMixerAudioBackend&) = delete;
    SdlMixerAudioBackend& operator=(const SdlMixerAudioBackend&) = delete;

    const char* Name() const override { return "sdl_mixer"; }
    VoiceId Play(std::shared_ptr<const AudioClip> clip, bool loop, float volume, float pitch) override;
    void Stop(VoiceId voice) override;
    void StopAll() override;
    void SetPaused(VoiceId voice, bool paused) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPitch(VoiceId, float) override {}
    bool IsAlive(VoiceId voice) const override { return m_voices.count(voice) != 0; }
    double Time(VoiceId voice) const override { return m_clocks.Time(voice); }
    void Update(float deltaTime) override;

  private:
    SdlMixerAudioBackend() = default;
    // Decodes a clip once to the device format; null (logged once) when the mixer cannot read it.
    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);
    int AcquireChannel();
    void Release(VoiceId voice);
    void FreeUnusedChunks();

    struct Voice {
        int channel = -1;
        std::shared_ptr<const AudioClip> clip;  // keeps the decoded chunk's clip alive while it sounds
    };
    struct CachedChunk {
        std::weak_ptr<const AudioClip> clip;
        Mix_Chunk* chunk = nullptr;
    };
    std::unordered_map<VoiceId, Voice> m_voices;
    std::unordered_map<const AudioClip*, CachedChunk> m_chunks;
    std::vector<int> m_freeChannels;
    int m_channelCount = 0;
    bool m_mixerInitialised = false;
    VoiceClocks m_clocks;
};

}  // namespace engine
