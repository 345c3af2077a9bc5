#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimationClip.h"

namespace engine {

// Clips shared by name, so window templates and effects can refer to animations shipped as data.
// Players keep the clip they were given alive even when the store replaces or drops it.
class AnimationClipStore {
  public:
    // Adds, or replaces, the clip of that name.
    static std::shared_ptr<const AnimationClip> Add(AnimationClip clip);
    static std::shared_ptr<const AnimationClip> Find(const std::string& name);  // null when missing
    // Loads a JSON clip file (see AnimationClip::ListFromJson) from the resources and adds every clip in
    // it. On any fault nothing is added and false is returned with the reason.
    static bool LoadFile(std::string_view path, std::string* error = nullptr);
    static void Clear();
};

}  // namespace engine
