#pragma once

#include <string>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/Renderer.h"

namespace engine {

// World-space text. The font is rasterised at fontSize pixels; one font pixel is 1 / pixelsPerUnit world
// units before the object's scale. The block is placed on the object's origin by `alignment`
// (horizontally) and `verticalAlignment`. Nothing is drawn when the font does not open.
class TextRenderer : public Renderer {
  public:
    enum class VerticalAlign : uint8_t { Top, Middle, Bottom };

    std::string text;
    std::string fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    int fontSize = 32;  // points, rasterised one point to one pixel
    Color color = Color::White();
    TextAlign alignment = TextAlign::Center;
    VerticalAlign verticalAlignment = VerticalAlign::Middle;
    float pixelsPerUnit = 100;

    // The block's size in world units before scale (0 x 0 when the font does not open).
    Vec2 LocalSize();
    void Collect(RenderContext& ctx) override;

  private:
    // Lays the text out again only when what it depends on changed.
    bool Refresh();

    Font* m_font = nullptr;
    std::string m_laidText, m_laidPath;
    int m_laidSize = -1;
    uint32_t m_fontGeneration = 0;
    TextAlign m_laidAlign = TextAlign::Left;
    Vec2 m_blockSize;
    std::vector<PlacedGlyph> m_glyphs;
    std::vector<DrawVertex> m_vertices;
    std::vector<uint32_t> m_indices;
};

}  // namespace engine
