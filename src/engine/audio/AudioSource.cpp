/*
 * Holds the settings of one sound source and forwards playback control to the audio system. The
 * system pointer stays null until a Play obtains a voice and then survives Stop, so earlier calls
 * to Stop, Pause or Time do nothing or report zero. Volume and pitch setters only store a value,
 * which the system picks up in its Update.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

AudioSource::~AudioSource() {
    if (m_system)
        m_system->Unregister(*this);
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    // Setting the clip already held leaves a running sound alone.
    if (clip == m_clip)
        return;
    Stop();
    m_clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    m_volume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::SetPitch(float pitch) {
    m_pitch = std::clamp(pitch, 0.01f, 3.0f);
}

void AudioSource::Play() {
    if (!m_clip) {
        EngineLog::Warning("audio: source on '" + gameObject().Name() + "' has no clip to play");
        return;
    }
    if (!IsActiveAndEnabled()) {
        EngineLog::Warning("audio: source on '" + gameObject().Name() + "' cannot play while inactive");
        return;
    }
    Engine* engine = Engine::TryCurrent();
    if (!engine) {
        EngineLog::Error("audio: no engine to play '" + m_clip->Name() + "'");
        return;
    }
    engine->audio().Play(*this);
}

void AudioSource::Stop() {
    if (m_system)
        m_system->Stop(*this);
}

void AudioSource::Pause() {
    if (m_system)
        m_system->SetPaused(*this, true);
}

void AudioSource::UnPause() {
    if (m_system)
        m_system->SetPaused(*this, false);
}

bool AudioSource::IsPlaying() const {
    // The backend is asked because a voice that has ended keeps its id in the source until the
    // system's next Update.
    return m_system && !m_paused && m_system->IsAlive(*this);
}

bool AudioSource::IsPaused() const {
    return m_system && m_paused && m_system->IsAlive(*this);
}

double AudioSource::Time() const {
    return m_system ? m_system->Time(*this) : 0;
}

void AudioSource::OnEnable() {
    // Testing the clip first avoids the warning Play would log for a source that has none yet.
    if (m_playOnEnable && m_clip)
        Play();
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace engine
