/*
 * Keeps shared clips in a map sorted by name; replacing or removing an entry drops only the map's
 * reference, so a source still holding that clip can go on using it.
 */
#include "engine/audio/AudioClips.h"

#include "engine/core/Log.h"

namespace engine {

AudioClip::LoadResult AudioClips::Load(const std::string& name, std::span<const uint8_t> bytes) {
    AudioClip::LoadResult result = AudioClip::FromBytes(name, bytes);
    // Add receives a copy of the pointer, so the result returned below still carries the clip.
    if (result.clip)
        Add(result.clip);
    else
        EngineLog::Error(result.error);
    return result;
}

void AudioClips::Add(std::shared_ptr<const AudioClip> clip) {
    if (!clip)
        return;
    const std::string name = clip->Name();
    m_clips[name] = std::move(clip);
}

std::shared_ptr<const AudioClip> AudioClips::Find(std::string_view name) const {
    // The map's transparent comparator lets a string_view be looked up without building a string.
    auto it = m_clips.find(name);
    if (it != m_clips.end())
        return it->second;
    EngineLog::Warning("audio: no clip named '" + std::string(name) + "'");
    return nullptr;
}

bool AudioClips::Remove(std::string_view name) {
    auto it = m_clips.find(name);
    if (it == m_clips.end())
        return false;
    m_clips.erase(it);
    return true;
}

std::vector<std::string> AudioClips::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, clip] : m_clips)
        names.push_back(name);
    return names;
}

}  // namespace engine
