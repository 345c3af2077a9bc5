#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/tween/SequenceHandle.h"
#include "foundation/core/Singleton.h"
#include "foundation/sound/Sound.h"

namespace engine {
class AudioSource;
}

// Plays every sound of the game by clip name: effects, once or looping, and one music track at a time,
// with optional fades, over a pool of sources made once. A clip starts at most once a frame; starting a
// clip again turns its earlier copies down. Reached as SoundManager::Instance().
//
// Music moves through one tween sequence at a time (fade-in, cross-fade or fade-out). A new music
// request kills the running sequence; the tracks it was fading out carry on fading in the new one and
// are stopped when it has faded them, so quick changes never leave a track playing unseen.
class SoundManager : public Singleton<SoundManager> {
  public:
    // Scene settings. Every clip of the game, names unique; when the scene leaves it empty the clips
    // named in Sound/SoundList.txt are loaded on creation.
    std::vector<std::shared_ptr<const engine::AudioClip>> m_soundList;
    float m_attenuate = 0.7f;  // earlier copies of a clip play at volume x m_attenuate^(copies newer than it)

    // The player's switches, read from "isBGM" and "isEffect" at creation; the pause window and the menu
    // set them (and store the keys themselves).
    bool isBGM = true;
    bool isEffect = true;
    // Music has been started and not stopped since.
    bool isBGMPlaying = false;

    void Awake() override;
    // End of frame: sources seen stopped are deactivated and leave the in-use list.
    void LateUpdate() override;

    // Nothing while effects are off; an unknown name is logged and plays nothing.
    void PlayEffect(std::string_view clip, bool loop = false, float volume = 1, float pitch = 1);
    // Stops the copy the clip was last started on; earlier copies play on.
    void StopEffect(std::string_view clipName);
    // Nothing while music is off or when this tune is already playing or fading in. An unknown name is
    // logged and stops the current music without starting any. The defaults are what every caller uses.
    void PlayBGM(std::string_view clip, bool loop = true, bool useFade = true, float volume = 0.5f);
    void StopBGM(bool useFade = false, float fadetime = 0.5f);

    // The pool logic shared by effects and music; false when nothing started (no clip, already started
    // this frame, or a one-shot with every source busy).
    bool SoundPlay(Sound* sound, bool loop, float volume, float pitch);
    // Stops the record's source, if it still plays this clip, and forgets it.
    void SoundStop(Sound* sound);

    // The clips named, one file name a line, in `folder`/SoundList.txt, loaded into the engine's clip
    // store unless it holds them already. A file that is missing or does not load is logged and left out.
    static std::vector<std::shared_ptr<const engine::AudioClip>> LoadSoundList(
        std::string_view folder = "Sound");

    // Inspection.
    Sound* FindSound(std::string_view name);
    Sound* CurrentBGM() const { return m_curBGM; }
    const std::vector<engine::AudioSource*>& AudioSources() const { return m_audioSoure; }
    const std::vector<engine::AudioSource*>& UsedAudioSources() const { return m_useAudioSoure; }

  private:
    engine::AudioSource* MakeSource(const std::string& name);
    engine::AudioSource* FreeSource() const;
    void Attenuate(const Sound& sound, engine::AudioSource* started, float volume);
    // Stops a source and clears its clip, forgetting it in the record that last started it.
    void StopSource(engine::AudioSource* source);

    // The record's source while it still holds the record's clip.
    static engine::AudioSource* SourceOf(const Sound* sound);
    // With no music sequence to finish the change: current music whose track was stopped is none, and
    // the music on its way is the current one.
    void SettleBGM();
    // Kills the running music sequence; the track it was fading in, if started, is the current music.
    void KillBGMSequence();
    void AddOutgoing(engine::AudioSource* source);
    void StopOutgoing();
    // A new sequence that fades every outgoing track to silence over `seconds` and then stops them.
    engine::SequenceHandle FadeOutgoing(float seconds);

    int m_maxSound = 30;  // sources made at creation
    Sound* m_curBGM = nullptr;
    std::map<std::string, Sound, std::less<>> m_soundData;
    std::vector<engine::AudioSource*> m_audioSoure;     // the pool, creation order; children of this object
    std::vector<engine::AudioSource*> m_useAudioSoure;  // started and not yet seen stopped, oldest first

    engine::SequenceHandle m_bgmSequence;             // the one music sequence
    std::vector<engine::AudioSource*> m_bgmOutgoing;  // tracks fading out, stopped when the fade ends
    engine::AudioSource* m_bgmIncoming = nullptr;     // the track the running sequence started
    Sound* m_bgmTarget = nullptr;                     // the music playing or on its way in
};
