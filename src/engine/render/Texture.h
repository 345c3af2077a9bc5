#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

// Pixels in memory, 8-bit RGBA, rows top to bottom.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4 bytes
};

// Every texture the game uses, kept as CPU images; backends upload them lazily by id.
class TextureStore {
  public:
    // Adds (or replaces, keeping the id) the texture of that name.
    static TextureId Add(const std::string& name, Image image);
    static TextureId Find(const std::string& name);  // 0 when missing
    static const Image* Get(TextureId id);           // null when missing
    // Write access for textures changed in place (glyph atlases); bumps the version. Null when missing.
    static Image* Edit(TextureId id);
    // Number of textures held.
    static size_t Count();
    // Bumped on every Add, so backends know to re-upload a replaced texture. Versions are never reused,
    // not even across Clear, so a cached upload can never match a different image; 0 when missing.
    static uint32_t Version(TextureId id);
    // Decodes PNG (or any format SDL_image reads) from bytes.
    static std::optional<Image> Decode(const std::vector<uint8_t>& bytes, std::string* error = nullptr);
    // Loads a texture from the resources by path (cached by path as its name). 0 (logged) when the file
    // is missing or does not decode.
    static TextureId Load(const std::string& path);
    static void Clear();
};

}  // namespace engine
