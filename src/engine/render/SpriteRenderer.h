#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// Draws a sprite as a quad placed by the object's full world matrix (position, rotation, scale). Its
// world size is the sprite's sizePixels / pixelsPerUnit, placed so the sprite's pivot sits on the
// object's origin. Sliced mode stretches the middle of a bordered sprite to `size` and keeps the borders.
class SpriteRenderer : public Renderer {
  public:
    enum class DrawMode : uint8_t { Simple, Sliced };

    const Sprite* sprite = nullptr;  // nothing is drawn while null
    Color color = Color::White();    // multiplies the texture
    bool flipX = false;              // mirrors about the object's origin
    bool flipY = false;
    BlendMode blend = BlendMode::Alpha;
    DrawMode drawMode = DrawMode::Simple;
    Vec2 size{1, 1};  // world size in Sliced mode

    // The quad in local units: lower-left corner and size, before flipping. Empty without a sprite.
    Rect LocalBounds() const;
    void Collect(RenderContext& ctx) override;
};

}  // namespace engine
