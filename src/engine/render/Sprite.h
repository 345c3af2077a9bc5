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
    // Per sprite: x, y, w, h in texture pixels from the top-left corner; optional "pivot": [x, y],
    // "pixelsPerUnit" and "border": [left, right, top, bottom]. An optional top-level "pixelsPerUnit" is
    // the default. The texture is named "<path>.png". On any fault nothing is added and false is
    // returned with the reason in `error`.
    static bool LoadAtlas(const std::string& path, std::string* error = nullptr);
    // Makes one sprite covering a whole texture; null (logged) when the texture is missing.
    static const Sprite* FromTexture(const std::string& name, TextureId texture, float pixelsPerUnit = 100);
    static size_t Count();
    // Forgets every sprite. Pointers handed out before stay valid but name an empty sprite (no texture,
    // no size), so a renderer still holding one draws nothing instead of crashing.
    static void Clear();
};

}  // namespace engine
