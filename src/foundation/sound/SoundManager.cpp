/*
 * Turns clip names into playing sources: Awake fills a pool of sources and a table of clip
 * records, and effects and music both start through SoundPlay, which takes a source that is not
 * playing. A record remembers its last source, but that source may since hold another clip, so
 * SourceOf checks before it is used. LateUpdate deactivates stopped sources and keeps the in-use
 * list oldest first, which Attenuate relies on. A music request kills the running tween sequence
 * and carries the tracks still sounding into the next one through the outgoing list.
 */
#include "foundation/sound/SoundManager.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/resource/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "foundation/core/Util.h"
#include "foundation/store/SecurityPlayerPrefs.h"

namespace {

constexpr float kBGMFadeTime = 0.5f;  // music fade-out and fade-in
// Both delays count from the end of the fade-out and must stay in this order: old tracks stop at
// 0.5 s, the new one starts at 0.51 s, and its fade-in runs from 0.52 s to 1.02 s.
constexpr float kBGMStartDelay = 0.01f;
constexpr float kBGMFadeInDelay = 0.02f;
constexpr const char* kSoundListName = "SoundList.txt";

engine::TweenHandle VolumeTween(engine::AudioSource* source, float end, float duration) {
    return engine::Tweens::To(
        source, [source] { return source->Volume(); }, [source](float v) { source->SetVolume(v); }, end,
        duration);
}

}  // namespace

void SoundManager::Awake() {
    // A missing key reads as 1, so both switches start on; a stored value other than 1 means off.
    isBGM = SecurityPlayerPrefs::GetInt("isBGM", 1) == 1;
    isEffect = SecurityPlayerPrefs::GetInt("isEffect", 1) == 1;
    isBGMPlaying = false;
    m_curBGM = nullptr;

    m_audioSoure.reserve(static_cast<size_t>(m_maxSound));
    m_useAudioSoure.reserve(static_cast<size_t>(m_maxSound));
    for (int i = 0; i < m_maxSound; ++i) {
        engine::AudioSource* source = MakeSource("AuidoSource" + std::to_string(i));
        // Pool sources wait inactive until SoundPlay picks them.
        source->gameObject().SetActive(false);
        m_audioSoure.push_back(source);
    }

    if (m_soundList.empty())
        m_soundList = LoadSoundList();
    for (const auto& clip : m_soundList) {
        if (!clip)
            continue;
        // try_emplace keeps the first clip of a name and drops later ones. The map never moves its
        // entries, so m_curBGM and m_bgmTarget can point straight into it.
        if (!m_soundData.try_emplace(clip->Name(), Sound{clip}).second)
            Util::Debug::LogWarning("SoundManager: clip listed twice: " + clip->Name());
    }
}

engine::AudioSource* SoundManager::MakeSource(const std::string& name) {
    engine::GameObject* go = scene().CreateGameObject(name, &gameObject());
    return go->AddComponent<engine::AudioSource>();
}

std::vector<std::shared_ptr<const engine::AudioClip>> SoundManager::LoadSoundList(std::string_view folder) {
    std::vector<std::shared_ptr<const engine::AudioClip>> clips;
    const std::string prefix = std::string(folder) + "/";
    const std::optional<std::string> list = engine::Resources::ReadText(prefix + kSoundListName);
    if (!list) {
        Util::Debug::LogError("SoundManager: no clip list " + prefix + kSoundListName);
        return clips;
    }
    engine::AudioClips& store = engine::Engine::Current().audio().clips();
    size_t at = 0;
    while (at < list->size()) {
        // The last line may lack a newline: find then returns npos and min turns it into the text
        // size. For "a.ogg\nb.ogg" (11 characters) the ends are 5 and 11, and at becomes 6, then
        // 12, which ends the loop.
        const size_t end = std::min(list->find('\n', at), list->size());
        std::string file = list->substr(at, end - at);
        at = end + 1;
        if (!file.empty() && file.back() == '\r')
            file.pop_back();
        if (file.empty())
            continue;
        // Cuts at the last dot, so "a.b.ogg" is named "a.b"; a file name without a dot is kept
        // whole.
        const std::string name = file.substr(0, file.rfind('.'));
        if (store.Contains(name)) {  // loaded by an earlier manager of this engine
            clips.push_back(store.Find(name));
            continue;
        }
        const std::optional<std::vector<uint8_t>> bytes = engine::Resources::ReadBytes(prefix + file);
        if (!bytes) {
            Util::Debug::LogError("SoundManager: cannot read " + prefix + file);
            continue;
        }
        // The clip store reports a file it cannot load.
        if (engine::AudioClip::LoadResult loaded = store.Load(name, *bytes); loaded.clip)
            clips.push_back(std::move(loaded.clip));
    }
    return clips;
}

Sound* SoundManager::FindSound(std::string_view name) {
    auto it = m_soundData.find(name);
    return it == m_soundData.end() ? nullptr : &it->second;
}

// Asks the sources themselves rather than the in-use list, so one that stopped earlier in this
// frame can be taken before LateUpdate has swept it.
engine::AudioSource* SoundManager::FreeSource() const {
    for (engine::AudioSource* source : m_audioSoure)
        if (!source->IsPlaying())
            return source;
    return nullptr;
}

bool SoundManager::SoundPlay(Sound* sound, bool loop, float volume, float pitch) {
    if (!sound || !sound->m_clip)
        return false;
    const double now = engine::Engine::Current().Time();
    if (sound->m_playStartTime == now)
        return false;
    // Set before a source is looked for, so a request dropped for lack of one also uses up this
    // frame's start.
    sound->m_playStartTime = now;

    engine::AudioSource* source = FreeSource();
    if (!source && !loop) {
        Util::Debug::LogWarning("AudioSource Max: " + sound->m_clip->Name());
        return false;
    }
    if (!source) {
        // A looping sound must not be lost: the pool grows by one for good.
        source = MakeSource("MaxSoundOver");
        m_audioSoure.push_back(source);
        pitch = 1;
    }
    if (!source->gameObject().ActiveSelf())
        source->gameObject().SetActive(true);
    // A pooled source still carries the settings of its previous clip, so all four are written
    // before Play.
    source->SetClip(sound->m_clip);
    source->SetLoop(loop);
    source->SetVolume(volume);
    source->SetPitch(pitch);
    source->Play();
    sound->m_playAudio = source;
    Attenuate(*sound, source, volume);
    return true;
}

// Volumes come from the newest request, not from what the copies were started with. With
// m_attenuate 0.7 and volume 1, a third start sets the oldest copy to 0.49 and the next to 0.7,
// while the new one stays at 1.
void SoundManager::Attenuate(const Sound& sound, engine::AudioSource* started, float volume) {
    // A stopped source may be taken again before the sweep has unlisted it: it is the newest now.
    std::erase(m_useAudioSoure, started);
    auto isEarlierCopy = [&sound](const engine::AudioSource* source) {
        // The clip alone is not enough: a source that has finished stays listed with its clip
        // until the sweep.
        return source->Clip() == sound.m_clip && source->IsPlaying();
    };
    // Oldest first: the c-th of n earlier copies plays at volume x m_attenuate^(n - c).
    size_t left =
        static_cast<size_t>(std::count_if(m_useAudioSoure.begin(), m_useAudioSoure.end(), isEarlierCopy));
    for (engine::AudioSource* source : m_useAudioSoure)
        if (isEarlierCopy(source))
            source->SetVolume(volume * std::pow(m_attenuate, static_cast<float>(left--)));
    m_useAudioSoure.push_back(started);
}

void SoundManager::SoundStop(Sound* sound) {
    if (!sound)
        return;
    // The source may have finished and moved on to another clip: that one is not ours to stop.
    engine::AudioSource* source = SourceOf(sound);
    sound->m_playAudio = nullptr;
    if (!source)
        return;
    source->Stop();
    // Without a clip the source no longer matches a record in SourceOf, and StopSource ignores it.
    source->SetClip(nullptr);
}

// Finds the record through the clip's name. If the record points at this source, SoundStop clears
// both; if the clip was started again elsewhere, only this older copy is stopped and the record
// keeps its newer source.
void SoundManager::StopSource(engine::AudioSource* source) {
    if (!source || !source->Clip())
        return;
    Sound* owner = FindSound(source->Clip()->Name());
    if (owner && owner->m_playAudio == source) {
        SoundStop(owner);
        return;
    }
    source->Stop();
    source->SetClip(nullptr);
}

void SoundManager::PlayEffect(std::string_view clip, bool loop, float volume, float pitch) {
    // The switch blocks new starts only; effects already sounding go on, and StopEffect works
    // whatever the switch says.
    if (!isEffect)
        return;
    Sound* sound = FindSound(clip);
    if (!sound) {
        Util::Debug::LogError("PlayEffect not clip" + std::string(clip));
        return;
    }
    SoundPlay(sound, loop, volume, pitch);
}

void SoundManager::StopEffect(std::string_view clipName) {
    Sound* sound = FindSound(clipName);
    if (!sound) {
        Util::Debug::LogError("StopEffect not clip" + std::string(clipName));
        return;
    }
    SoundStop(sound);
}

// Leaves m_bgmOutgoing alone on purpose: its tracks are still sounding, and the next sequence or
// StopOutgoing has to deal with them.
void SoundManager::KillBGMSequence() {
    m_bgmSequence.Kill();
    m_bgmSequence = {};
    m_bgmIncoming = nullptr;
}

engine::AudioSource* SoundManager::SourceOf(const Sound* sound) {
    engine::AudioSource* source = sound->m_playAudio;
    return source && source->Clip() == sound->m_clip ? source : nullptr;
}

void SoundManager::SettleBGM() {
    if (m_curBGM && !SourceOf(m_curBGM)) {  // its track was stopped
        m_curBGM = nullptr;
        isBGMPlaying = false;
    }
    // A killed sequence may leave a target that never started. Resetting it lets PlayBGM accept
    // that tune again instead of taking it for the one playing.
    m_bgmTarget = isBGMPlaying ? m_curBGM : nullptr;
}

// Quick changes can offer the same source twice; listing it once gives it a single fade.
void SoundManager::AddOutgoing(engine::AudioSource* source) {
    if (source && std::find(m_bgmOutgoing.begin(), m_bgmOutgoing.end(), source) == m_bgmOutgoing.end())
        m_bgmOutgoing.push_back(source);
}

void SoundManager::StopOutgoing() {
    std::vector<engine::AudioSource*> outgoing;
    outgoing.swap(m_bgmOutgoing);
    for (engine::AudioSource* source : outgoing)
        StopSource(source);
}

// Inserts only the fades, all at time 0 so that they run side by side. PlayBGM and StopBGM add the
// callback that stops the tracks.
engine::SequenceHandle SoundManager::FadeOutgoing(float seconds) {
    engine::SequenceHandle sequence = engine::Tweens::Sequence();
    sequence.SetLink(this);
    for (engine::AudioSource* source : m_bgmOutgoing)
        sequence.Insert(0, VolumeTween(source, 0, seconds));
    return sequence;
}

void SoundManager::PlayBGM(std::string_view clip, bool loop, bool useFade, float volume) {
    if (!isBGM)
        return;
    // Compares with the target, not with m_curBGM: halfway through a change from A to B, a request
    // for B is ignored while one for A turns the music back.
    if (m_bgmTarget && m_bgmTarget->m_clip->Name() == clip)
        return;
    Sound* next = FindSound(clip);
    if (!next)
        Util::Debug::LogError("PlayBGM not clip" + std::string(clip));

    if (!useFade) {
        StopBGM(false, kBGMFadeTime);
        if (next && SoundPlay(next, loop, volume, 1)) {
            isBGMPlaying = true;
            m_curBGM = next;
            m_bgmTarget = next;
        }
        return;
    }

    KillBGMSequence();
    // Joins whatever a killed sequence left in the outgoing list, so one new fade covers them all.
    if (m_curBGM && isBGMPlaying)
        AddOutgoing(SourceOf(m_curBGM));
    m_bgmTarget = next;
    float t = 0;
    engine::SequenceHandle sequence;
    if (!m_bgmOutgoing.empty()) {
        sequence = FadeOutgoing(kBGMFadeTime);
        // Runs before the new track starts, so the old sources are free again by then, and a tune
        // that follows itself has its old record cleared first.
        sequence.InsertCallback(kBGMFadeTime, [this] {
            StopOutgoing();
            if (!m_bgmTarget) {
                // Nothing follows: the music has stopped, so the same tune may be asked for again.
                m_curBGM = nullptr;
                isBGMPlaying = false;
            }
        });
        t = kBGMFadeTime;
    } else if (!next) {
        // Nothing sounds and nothing is to start, so no sequence is needed.
        m_curBGM = nullptr;
        isBGMPlaying = false;
        return;
    } else {
        sequence = engine::Tweens::Sequence();
        sequence.SetLink(this);
    }
    if (next) {
        sequence.InsertCallback(t + kBGMStartDelay, [this, next, loop] {
            // Starts silent, and the fade below raises it. SoundPlay can refuse, for example when
            // the clip was already started this frame; m_bgmIncoming then stays null and the fade
            // does nothing.
            if (SoundPlay(next, loop, 0, 1)) {
                m_bgmIncoming = next->m_playAudio;
                m_curBGM = next;
                isBGMPlaying = true;
            } else {
                SettleBGM();
            }
        });
        // The source is known only once the track starts, so the fade reads it then.
        sequence.Insert(t + kBGMFadeInDelay,
                        engine::Tweens::To(
                            this, [this] { return m_bgmIncoming ? m_bgmIncoming->Volume() : 0.0f; },
                            [this](float v) {
                                if (m_bgmIncoming)
                                    m_bgmIncoming->SetVolume(v);
                            },
                            volume, kBGMFadeTime));
    }
    m_bgmSequence = sequence;
}

void SoundManager::StopBGM(bool useFade, float fadetime) {
    isBGMPlaying = false;
    m_bgmTarget = nullptr;
    KillBGMSequence();
    // A track that was fading in is already m_curBGM and joins the fade-out; one still waiting for
    // its start callback was cancelled with the sequence.
    if (m_curBGM)
        AddOutgoing(SourceOf(m_curBGM));
    if (!useFade || fadetime <= 0 || m_bgmOutgoing.empty()) {
        StopOutgoing();
        m_curBGM = nullptr;
        return;
    }
    m_bgmSequence = FadeOutgoing(fadetime);
    m_bgmSequence.InsertCallback(fadetime, [this] {
        StopOutgoing();
        m_curBGM = nullptr;
    });
}

void SoundManager::LateUpdate() {
    // Walks backwards so that erasing an entry does not shift those still to be visited. Erasing
    // in place also keeps the oldest-first order.
    for (size_t i = m_useAudioSoure.size(); i-- > 0;) {
        engine::AudioSource* source = m_useAudioSoure[i];
        if (source->IsPlaying())
            continue;
        if (source->gameObject().ActiveSelf())
            source->gameObject().SetActive(false);
        m_useAudioSoure.erase(m_useAudioSoure.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // A music sequence killed from outside (say, every tween at once) must not leave its tracks behind.
    if (!m_bgmSequence.IsActive()) {
        // Also runs in frames after a sequence ended normally. The outgoing list is then empty,
        // and SettleBGM notices a current track whose source was stopped or given another clip.
        StopOutgoing();
        m_bgmIncoming = nullptr;
        SettleBGM();
    }
}
