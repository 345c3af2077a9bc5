/*
 * Holds one program-wide map from clip name to shared read-only clip, filled from code or from
 * JSON clip files and searched by name.
 */
#include "engine/anim/AnimationClipStore.h"

#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/resource/Resources.h"

namespace engine {

namespace {

std::unordered_map<std::string, std::shared_ptr<const AnimationClip>>& Clips() {
    static std::unordered_map<std::string, std::shared_ptr<const AnimationClip>> clips;
    return clips;
}

}  // namespace

std::shared_ptr<const AnimationClip> AnimationClipStore::Add(AnimationClip clip) {
    auto shared = std::make_shared<const AnimationClip>(std::move(clip));
    // The key is read from the shared copy because the parameter has already been moved from.
    Clips()[shared->Name()] = shared;
    return shared;
}

std::shared_ptr<const AnimationClip> AnimationClipStore::Find(const std::string& name) {
    const auto it = Clips().find(name);
    return it == Clips().end() ? nullptr : it->second;
}

bool AnimationClipStore::LoadFile(std::string_view path, std::string* error) {
    std::string message;
    std::optional<std::vector<AnimationClip>> clips;
    if (const auto text = Resources::ReadText(path))
        clips = AnimationClip::ListFromJson(*text, &message);
    else
        message = "cannot read the file";
    // The whole list is parsed before the first Add, so a faulty file leaves the map as it was.
    if (!clips) {
        message = std::string(path) + ": " + message;
        EngineLog::Error("animation clips " + message);
        if (error)
            *error = message;
        return false;
    }
    // Clips are added in file order, so of two with the same name the later one stays.
    for (AnimationClip& clip : *clips)
        Add(std::move(clip));
    return true;
}

void AnimationClipStore::Clear() {
    Clips().clear();
}

}  // namespace engine
