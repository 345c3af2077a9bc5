#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

// A named region of a texture.
struct Sprite {
    std::string name;
    TextureId texture = 0;
    Rect uv{0, 0, 1, 1};        // in texture space, 0..1, origin top-left
    Vec2 sizePixels;            // the region's size in texture pixels
    Vec2 pivot{0.5f, 0.5f};     // 0..1 of the size, from the lower-left corner
    float pixelsPerUnit = 100;  // world size = sizePixels / pixelsPerUnit
    float borderLeft = 0, borderRight = 0, borderTop = 0, borderBottom = 0;  // pixels, for 9-slicing
};

// Sprites by name. Atlases are a texture plus a JSON list of regions.
class SpriteStore {
  public:
    static const Sprite* Add(Sprite sprite);  // replaces a sprite of the same name; address stays stable
    static const Sprite* Find(const std::string& name);  // null when missing
    // Loads "<path>.png" and "<path>.json" ({"sprites":[{"name","x","y","w","h",...}]}) from resources.
    static bool LoadAtlas(const std::string& path, std::string* error = nullptr);
    // Makes one sprite covering a whole texture.
    static const Sprite* FromTexture(const std::string& name, TextureId texture, float pixelsPerUnit = 100);
    static void Clear();
};

}  // namespace engine
