#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

struct _TTF_Font;

namespace engine {

// One rasterised character in a font's atlas.
struct Glyph {
    uint32_t codepoint = 0;
    TextureId texture = 0;  // atlas page; the texture is white, the alpha carries the shape
    Rect uv;                // in the page, 0..1, top-left origin
    Vec2 size;              // quad size in pixels; 0 x 0 for blank characters such as spaces
    Vec2 bearing;           // from the pen on the baseline to the quad's top-left corner, pixels, y down
    float advance = 0;      // pen movement in pixels
};

enum class TextAlign : uint8_t { Left, Center, Right };

// A glyph placed by Font::Layout.
struct PlacedGlyph {
    const Glyph* glyph = nullptr;
    Vec2 position;          // quad top-left in pixels, y down, relative to the layout origin
    size_t byteOffset = 0;  // where the character starts in the laid-out text (for coloured spans)
};

// A TrueType font at one pixel size with a glyph atlas filled on demand. Made by FontStore.
class Font {
  public:
    Font(std::string name, int pixelSize, _TTF_Font* font, std::vector<uint8_t> bytes);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Name() const { return m_name; }
    int PixelSize() const { return m_pixelSize; }
    float LineHeight() const { return m_lineHeight; }  // baseline to baseline, pixels
    float Ascent() const { return m_ascent; }          // line top to baseline, pixels

    bool HasGlyph(uint32_t codepoint) const;
    // The glyph, rasterised into the atlas on first use; null when the font has no such character.
    // Pointers stay valid for the font's life.
    const Glyph* GetGlyph(uint32_t codepoint);
    float Kerning(uint32_t left, uint32_t right) const;
    // What a character is drawn with: its glyph, else U+FFFD, else '?'; null for control characters.
    const Glyph* Substitute(uint32_t codepoint);

    // Lines split at '\n'. Characters the font lacks show as U+FFFD, or '?' when that is missing too.
    // The first line's top is at y = 0; each line is placed at x = 0 by `align` (left edge, centre or right
    // edge). Appends to `out` and returns the block's size in pixels.
    Vec2 Layout(std::string_view utf8, TextAlign align, std::vector<PlacedGlyph>& out);
    // Width of the widest line and height of all lines, pixels.
    Vec2 Measure(std::string_view utf8);

    // Reads one character at `pos` and moves past it; malformed bytes read as U+FFFD.
    static uint32_t NextCodepoint(std::string_view utf8, size_t& pos);

  private:
    struct Page {
        TextureId texture = 0;
        int side = 0;
        int penX = 0, penY = 0, shelfHeight = 0;
    };
    bool Rasterize(uint32_t codepoint, Glyph& g);
    bool Reserve(int w, int h, Page*& page, int& x, int& y);
    void RebuildIfTexturesLost();
    float LineWidth(std::string_view line);

    std::string m_name;
    int m_pixelSize;
    _TTF_Font* m_font;
    std::vector<uint8_t> m_bytes;  // the font file when it came from resources; SDL_ttf reads it lazily
    float m_lineHeight = 0, m_ascent = 0;
    std::unordered_map<uint32_t, Glyph> m_glyphs;  // node-based: glyph addresses never move
    std::unordered_set<uint32_t> m_missing;        // asked for and not in the font
    std::array<const Glyph*, 128> m_ascii{};
    std::vector<Page> m_pages;
};

}  // namespace engine
