/*
 * Logs accepted voice calls as requests while a clock stands in for playback. Play enters a voice
 * under one id in both m_voices and m_clocks, and Stop and Update drop it from both, so the two
 * stay in step. Update has to be called with the frame time for a voice that does not loop to end
 * by itself.
 */
#include "engine/audio/SilentAudioBackend.h"

#include "engine/core/Engine.h"

namespace engine {

VoiceId SilentAudioBackend::Play(std::shared_ptr<const AudioClip> clip, bool loop, float volume,
                                 float pitch) {
    if (!clip)
        return 0;
    // The length is read first because the next statement moves the clip away.
    const VoiceId id = m_clocks.Start(clip->Length(), loop);
    Voice& v = m_voices[id] = Voice{std::move(clip), loop, volume, pitch};
    Record(AudioRequest::Kind::Play, id, v);
    return id;
}

void SilentAudioBackend::Stop(VoiceId voice) {
    auto it = m_voices.find(voice);
    if (it == m_voices.end())
        return;
    // Logged before the erase, since Record reads the clip's name through the stored voice.
    Record(AudioRequest::Kind::Stop, voice, it->second);
    m_voices.erase(it);
    m_clocks.Remove(voice);
}

void SilentAudioBackend::StopAll() {
    // All returns a separate list of ids, so Stop can erase clocks during the loop.
    for (VoiceId id : m_clocks.All())
        Stop(id);
}

void SilentAudioBackend::SetPaused(VoiceId voice, bool paused) {
    if (!m_voices.count(voice))
        return;
    m_clocks.SetPaused(voice, paused);
    Record(paused ? AudioRequest::Kind::Pause : AudioRequest::Kind::Resume, voice, m_voices[voice]);
}

void SilentAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (!m_voices.count(voice))
        return;
    m_voices[voice].volume = volume;
    Record(AudioRequest::Kind::Volume, voice, m_voices[voice]);
}

void SilentAudioBackend::SetPitch(VoiceId voice, float pitch) {
    if (!m_voices.count(voice))
        return;
    m_voices[voice].pitch = pitch;
    Record(AudioRequest::Kind::Pitch, voice, m_voices[voice]);
}

void SilentAudioBackend::Update(float deltaTime) {
    m_clocks.Advance(deltaTime);
    // A clip that played to its end just ends: that is not a request.
    for (VoiceId id : m_clocks.Ended()) {
        m_voices.erase(id);
        m_clocks.Remove(id);
    }
}

void SilentAudioBackend::Record(AudioRequest::Kind kind, VoiceId id, const Voice& voice) {
    const Engine* engine = Engine::TryCurrent();
    // With no current engine the request carries frame 0.
    m_requests.push_back(AudioRequest{kind, id, voice.clip->Name(), voice.loop, voice.volume, voice.pitch,
                                      engine ? engine->FrameCount() : 0});
}

}  // namespace engine
