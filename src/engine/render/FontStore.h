#pragma once

#include <cstdint>
#include <string>

#include "engine/render/Font.h"

namespace engine {

// Fonts by (path, pixel size), opened on first use and kept until Clear. A path is looked up in the
// resources first (a relative resource path), else opened as a file (e.g. a system font). Collections
// (.ttc) open their first face.
class FontStore {
  public:
    // Null (logged once per path and size) when the file is missing or is not a font.
    static Font* Get(const std::string& path, int pixelSize);
    // Closes every font; Font pointers handed out before are dangling afterwards. Anything that caches a
    // Font* must compare Generation() and fetch again when it changed.
    static void Clear();
    static uint32_t Generation();
};

}  // namespace engine
