/*
 * Keeps a list of uniquely named clips and plays one at a time through the inherited playback.
 * Enabling only marks the automatic start as pending; the next Update carries it out unless Play
 * or Stop has cleared the mark, then advances the playback by the frame delta.
 */
#include "engine/anim/Animation.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {
// CurrentClipName returns a reference, so its empty answer needs an object that outlives the call.
const std::string kNone;
}

void Animation::AddClip(AnimationClip clip) {
    AddClip(std::make_shared<const AnimationClip>(std::move(clip)));
}

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip) {
    if (!clip)
        return;
    for (auto& existing : m_clips)
        if (existing->Name() == clip->Name()) {
            // Replacing in place keeps the clip's position, so a first clip that serves as the
            // default still does.
            existing = std::move(clip);
            return;
        }
    m_clips.push_back(std::move(clip));
}

const AnimationClip* Animation::FindClip(const std::string& name) const {
    const std::string& wanted = name.empty() ? DefaultClipName() : name;
    for (const auto& clip : m_clips)
        if (clip->Name() == wanted)
            return clip.get();
    return nullptr;
}

const std::string& Animation::DefaultClipName() const {
    // A default set by name is returned even if no clip has that name; Play then logs the error.
    if (!m_defaultClip.empty() || m_clips.empty())
        return m_defaultClip;
    return m_clips.front()->Name();
}

bool Animation::Play(const std::string& name) {
    m_autoPlayPending = false;
    const std::string& wanted = name.empty() ? DefaultClipName() : name;
    for (const auto& clip : m_clips)
        if (clip->Name() == wanted) {
            StartClip(clip, 0, clip->Loop());
            return true;
        }
    EngineLog::Error("'" + gameObject().Name() + "' has no animation clip '" + wanted + "'");
    return false;
}

void Animation::Stop() {
    m_autoPlayPending = false;
    m_playback.Stop();
}

const std::string& Animation::CurrentClipName() const {
    return m_playback.Clip() ? m_playback.Clip()->Name() : kNone;
}

float Animation::ClipLength(const std::string& name) const {
    const AnimationClip* clip = FindClip(name);
    return clip ? clip->Length() : 0.0f;
}

void Animation::OnEnable() {
    m_autoPlayPending = playAutomatically;
}

void Animation::OnDisable() {
    m_playback.Stop();
}

void Animation::Update() {
    if (m_autoPlayPending) {
        m_autoPlayPending = false;
        // Something may already be playing without a call to Play, so this is checked again before
        // the default clip starts.
        if (playAutomatically && !IsPlaying() && !m_clips.empty())
            Play();
    }
    AdvanceAndFire(Engine::Current().DeltaTime());
}

}  // namespace engine
