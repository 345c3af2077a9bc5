#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// The loaded clips by name.
class AudioClips {
  public:
    // Loads and stores the clip, replacing one of the same name. On failure nothing changes.
    AudioClip::LoadResult Load(const std::string& name, std::span<const uint8_t> bytes);
    void Add(std::shared_ptr<const AudioClip> clip);
    // Null (and a logged warning) for an unknown name.
    std::shared_ptr<const AudioClip> Find(std::string_view name) const;
    bool Contains(std::string_view name) const { return m_clips.find(name) != m_clips.end(); }
    bool Remove(std::string_view name);
    void Clear() { m_clips.clear(); }
    size_t Count() const { return m_clips.size(); }
    std::vector<std::string> Names() const;

  private:
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> m_clips;
};

}  // namespace engine
