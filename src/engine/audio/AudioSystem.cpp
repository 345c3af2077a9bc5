/*
 * Connects sources to whichever backend is active and keeps the voice id inside each source in
 * step with it. A source joins the list when it first gets a voice and stays there after stopping,
 * until it is unregistered or its reference is found dead. Update runs the backend first, then
 * clears ended voices and sends on changed volumes and pitches. Voice ids mean something only to
 * the backend that issued them, so sources are stopped before a switch.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SdlMixerAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Log.h"

namespace engine {

AudioSystem::AudioSystem() {
    // Gives m_backend a value from the start; the other methods use it without a null check.
    UseSilent();
}

AudioSystem::~AudioSystem() {
    StopAllSources();
    // Sources can outlive the system. Clearing their back pointer keeps later calls, and their
    // destructor, from reaching a destroyed object.
    for (auto& ref : m_sources)
        if (AudioSource* s = ref.Get())
            s->m_system = nullptr;
}

void AudioSystem::Replace(std::unique_ptr<AudioBackend> backend, SilentAudioBackend* silent) {
    // Has to run while the old backend still exists, as the ids held by the sources are its own.
    // During construction there is no backend yet, which StopAllSources allows for.
    StopAllSources();
    m_backend = std::move(backend);
    m_silent = silent;
}

void AudioSystem::UseSilent() {
    // Staying on the existing silent backend also preserves the requests it has recorded.
    if (m_silent)
        return;
    auto silent = std::make_unique<SilentAudioBackend>();
    SilentAudioBackend* raw = silent.get();
    Replace(std::move(silent), raw);
}

bool AudioSystem::UseSdlMixer() {
    if (m_backend && !m_silent)
        return true;
    std::string error;
    std::unique_ptr<SdlMixerAudioBackend> mixer = SdlMixerAudioBackend::Open(error);
    if (!mixer) {
        if (!m_mixerFailureLogged)
            EngineLog::Warning("audio: no audio device, playing silently (" + error + ")");
        m_mixerFailureLogged = true;
        // Does nothing when the silent backend is already active, so a failed attempt does not
        // interrupt its sources.
        UseSilent();
        return false;
    }
    Replace(std::move(mixer), nullptr);
    return true;
}

void AudioSystem::SetMasterVolume(float volume) {
    m_masterVolume = std::clamp(volume, 0.0f, 1.0f);
}

const std::vector<AudioRequest>& AudioSystem::SilentRequests() const {
    // Gives the returned reference an empty list that outlives the call.
    static const std::vector<AudioRequest> none;
    return m_silent ? m_silent->Requests() : none;
}

void AudioSystem::ClearSilentRequests() {
    if (m_silent)
        m_silent->ClearRequests();
}

size_t AudioSystem::ActiveSourceCount() const {
    return static_cast<size_t>(std::count_if(m_sources.begin(), m_sources.end(),
                                             [](const Ref<AudioSource>& r) { return r && r->m_voice != 0; }));
}

float AudioSystem::EffectiveVolume(const AudioSource& source) const {
    return source.m_volume * m_masterVolume;
}

void AudioSystem::Play(AudioSource& source) {
    // Stopping first releases the previous voice, so a restart never leaves two sounding. If the
    // backend then returns 0, the source is simply left stopped.
    Stop(source);
    const float volume = EffectiveVolume(source);
    const VoiceId voice = m_backend->Play(source.m_clip, source.m_loop, volume, source.m_pitch);
    if (voice == 0)
        return;
    source.m_voice = voice;
    source.m_paused = false;
    // Remembers what the backend was just told, so the next Update does not send the same values
    // again.
    source.m_appliedVolume = volume;
    source.m_appliedPitch = source.m_pitch;
    // The back pointer doubles as the mark of being listed, which keeps a replayed source from
    // being added twice.
    if (source.m_system != this) {
        source.m_system = this;
        m_sources.emplace_back(&source);
    }
}

void AudioSystem::Stop(AudioSource& source) {
    if (source.m_voice != 0)
        m_backend->Stop(source.m_voice);
    source.m_voice = 0;
    source.m_paused = false;
}

void AudioSystem::SetPaused(AudioSource& source, bool paused) {
    if (source.m_voice == 0 || source.m_paused == paused)
        return;
    m_backend->SetPaused(source.m_voice, paused);
    source.m_paused = paused;
}

bool AudioSystem::IsAlive(const AudioSource& source) const {
    return source.m_voice != 0 && m_backend->IsAlive(source.m_voice);
}

double AudioSystem::Time(const AudioSource& source) const {
    return source.m_voice != 0 ? m_backend->Time(source.m_voice) : 0;
}

void AudioSystem::Unregister(AudioSource& source) {
    Stop(source);
    source.m_system = nullptr;
    std::erase_if(m_sources, [&](const Ref<AudioSource>& r) { return r.Id() == source.Id(); });
}

void AudioSystem::StopAllSources() {
    for (auto& ref : m_sources)
        if (AudioSource* s = ref.Get())
            Stop(*s);
    if (m_backend)
        m_backend->StopAll();
}

void AudioSystem::Update(float deltaTime) {
    // Comes before the loop so that a voice ending in this step is noticed in the same frame.
    m_backend->Update(deltaTime);
    // Dead references must go first, because the loop below dereferences each one unchecked.
    std::erase_if(m_sources, [](const Ref<AudioSource>& r) { return !r; });
    for (auto& ref : m_sources) {
        AudioSource& s = *ref.Get();
        if (s.m_voice == 0)
            continue;
        if (!m_backend->IsAlive(s.m_voice)) {  // played to its end
            s.m_voice = 0;
            s.m_paused = false;
            continue;
        }
        const float volume = EffectiveVolume(s);
        // An exact comparison is enough to detect a change. With source volume 0.8 and master 0.5
        // the backend was told 0.4; raising the master to 1 makes this send 0.8.
        if (volume != s.m_appliedVolume) {
            m_backend->SetVolume(s.m_voice, volume);
            s.m_appliedVolume = volume;
        }
        if (s.m_pitch != s.m_appliedPitch) {
            m_backend->SetPitch(s.m_voice, s.m_pitch);
            s.m_appliedPitch = s.m_pitch;
        }
    }
}

}  // namespace engine
