/*
 * Plays clips through SDL_mixer, giving each voice a mixer channel of its own. Play decodes the
 * clip or finds it in a cache, takes a free channel, and starts a clock whose id becomes the voice
 * id. Stop and Update both end in Release, which returns the channel and forgets voice and clock
 * together. The cache refers to clips weakly while voices hold them strongly, so decoded sound
 * lasts at least as long as a voice needs it.
 */
#include "engine/audio/SdlMixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr int kFirstChannelCount = 16;

// MIX_MAX_VOLUME is 128, so 0.5 becomes 64.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

// Each failure undoes the steps before it, so a null result leaves the audio subsystem reference
// released. On success the backend owns both the open device and that reference, and its
// destructor gives them back in reverse order.
std::unique_ptr<SdlMixerAudioBackend> SdlMixerAudioBackend::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("SDL audio: ") + SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = std::string("SDL_mixer: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlMixerAudioBackend> backend(new SdlMixerAudioBackend());
    // Ogg support may be missing from this SDL_mixer build; WAV still plays.
    backend->m_mixerInitialised = (Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) != 0;
    if (!backend->m_mixerInitialised)
        EngineLog::Warning(std::string("SDL_mixer: no Ogg support: ") + Mix_GetError());
    backend->m_channelCount = Mix_AllocateChannels(kFirstChannelCount);
    // Pushed from high to low, because channels are taken from the back: channel 0 goes out first.
    for (int c = backend->m_channelCount - 1; c >= 0; --c)
        backend->m_freeChannels.push_back(c);
    return backend;
}

SdlMixerAudioBackend::~SdlMixerAudioBackend() {
    // Channel -1 means all of them. They must fall silent before the chunks are freed, since a
    // playing channel reads from its chunk, and the chunks go before the device is closed.
    Mix_HaltChannel(-1);
    m_voices.clear();
    for (auto& [key, cached] : m_chunks)
        if (cached.chunk)
            Mix_FreeChunk(cached.chunk);
    m_chunks.clear();
    Mix_CloseAudio();
    if (m_mixerInitialised)
        Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlMixerAudioBackend::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
    auto it = m_chunks.find(clip.get());
    // The same address may belong to a newer clip once the old one is gone.
    if (it != m_chunks.end() && it->second.clip.lock() == clip)
        return it->second.chunk;
    // The entry belongs to a clip that no longer exists, so its decoded sound is released before
    // the slot is reused.
    if (it != m_chunks.end() && it->second.chunk)
        Mix_FreeChunk(it->second.chunk);
    const auto& bytes = clip->EncodedBytes();
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!chunk)
        EngineLog::Error("SDL_mixer: cannot decode clip '" + clip->Name() + "': " + Mix_GetError());
    // A null chunk is stored as well, so a clip that cannot be decoded is tried and logged once,
    // not on each Play.
    m_chunks[clip.get()] = CachedChunk{clip, chunk};
    return chunk;
}

int SdlMixerAudioBackend::AcquireChannel() {
    if (m_freeChannels.empty()) {
        // Doubles the pool when it runs dry: going from 16 to 32 adds channels 31 down to 16, and
        // 16 is handed out next. If the mixer grants no more, the list stays empty and the caller
        // gets -1.
        const int grown = Mix_AllocateChannels(m_channelCount * 2);
        for (int c = grown - 1; c >= m_channelCount; --c)
            m_freeChannels.push_back(c);
        m_channelCount = grown;
    }
    if (m_freeChannels.empty())
        return -1;
    const int channel = m_freeChannels.back();
    m_freeChannels.pop_back();
    return channel;
}

// The unnamed last parameter is the pitch, which is ignored here.
VoiceId SdlMixerAudioBackend::Play(std::shared_ptr<const AudioClip> clip, bool loop, float volume, float) {
    if (!clip)
        return 0;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk)
        return 0;
    const int channel = AcquireChannel();
    if (channel < 0)
        return 0;
    // Set before playback starts, because a channel keeps the volume of its previous voice.
    Mix_Volume(channel, MixerVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        EngineLog::Error(std::string("SDL_mixer: cannot play '") + clip->Name() + "': " + Mix_GetError());
        // The channel was already taken from the free list and would be lost to later voices if it
        // were not put back.
        m_freeChannels.push_back(channel);
        return 0;
    }
    const VoiceId id = m_clocks.Start(clip->Length(), loop);
    m_voices[id] = Voice{channel, std::move(clip)};
    return id;
}

// Does not halt the channel: Stop does that first, and Update calls this only for channels that
// have finished. An unknown id is ignored, so a channel cannot be put on the free list twice.
void SdlMixerAudioBackend::Release(VoiceId voice) {
    auto it = m_voices.find(voice);
    if (it == m_voices.end())
        return;
    m_freeChannels.push_back(it->second.channel);
    m_voices.erase(it);
    m_clocks.Remove(voice);
}

void SdlMixerAudioBackend::Stop(VoiceId voice) {
    auto it = m_voices.find(voice);
    if (it == m_voices.end())
        return;
    Mix_HaltChannel(it->second.channel);
    Release(voice);
}

void SdlMixerAudioBackend::StopAll() {
    for (VoiceId id : m_clocks.All())
        Stop(id);
}

void SdlMixerAudioBackend::SetPaused(VoiceId voice, bool paused) {
    auto it = m_voices.find(voice);
    if (it == m_voices.end())
        return;
    if (paused)
        Mix_Pause(it->second.channel);
    else
        Mix_Resume(it->second.channel);
    // The clock has to pause with the channel, or the reported time would run ahead of what is
    // heard.
    m_clocks.SetPaused(voice, paused);
}

void SdlMixerAudioBackend::SetVolume(VoiceId voice, float volume) {
    auto it = m_voices.find(voice);
    if (it != m_voices.end())
        Mix_Volume(it->second.channel, MixerVolume(volume));
}

void SdlMixerAudioBackend::Update(float deltaTime) {
    m_clocks.Advance(deltaTime);
    // A paused channel still counts as playing for the mixer, so this only retires finished ones.
    std::vector<VoiceId> finished;
    // Ids are collected first because Release erases from m_voices, which would invalidate the
    // iterator of this loop. The mixer, not the clock, decides when a voice is over.
    for (const auto& [id, v] : m_voices)
        if (!Mix_Playing(v.channel))
            finished.push_back(id);
    for (VoiceId id : finished)
        Release(id);
    // Follows the releases, since a finished voice may have held the last reference to its clip;
    // its chunk can then go in the same frame.
    FreeUnusedChunks();
}

void SdlMixerAudioBackend::FreeUnusedChunks() {
    // Voices hold their clip, so a chunk whose clip is gone is not sounding.
    std::erase_if(m_chunks, [](auto& entry) {
        if (!entry.second.clip.expired())
            return false;
        if (entry.second.chunk)
            Mix_FreeChunk(entry.second.chunk);
        return true;
    });
}

}  // namespace engine
