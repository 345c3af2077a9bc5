/*
 * Turns UTF-8 text into positioned glyph quads, rasterising characters through SDL_ttf into atlas
 * pages when they are first asked for. Layout and Measure split the text into lines, decode it and
 * resolve characters through Substitute and GetGlyph, which fills the cache by way of Rasterize
 * and Reserve. Both take their widths from LineWidth, so measured and laid-out sizes agree. The
 * pages live in TextureStore, so a glyph lookup first checks that they are still there.
 */
#include "engine/render/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

constexpr uint32_t kReplacement = 0xFFFD;
constexpr int kPadding = 1;  // empty pixels around each glyph so filtering never bleeds in a neighbour

// Calls fn(line, byteOffset, index) for each '\n'-separated line; returns the number of lines.
template <class F>
int ForEachLine(std::string_view text, F&& fn) {
    int line = 0;
    // The `<=` makes empty text count as one empty line and gives a trailing '\n' an empty line
    // after it: "a\n" yields "a" at offset 0 and "" at offset 2.
    for (size_t start = 0; start <= text.size(); ++line) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        fn(text.substr(start, end - start), start, line);
        start = end + 1;
    }
    return line;
}

int PageSide(int pixelSize) {
    int side = 256;
    // Aims at 16 glyph widths per row, in powers of two from 256 to 2048: size 20 needs 320 and
    // gets 512, while size 200 stops at 2048.
    while (side < pixelSize * 16 && side < 2048)
        side *= 2;
    return side;
}

}  // namespace

Font::Font(std::string name, int pixelSize, _TTF_Font* font, std::vector<uint8_t> bytes)
    : m_name(std::move(name)), m_pixelSize(pixelSize), m_font(font), m_bytes(std::move(bytes)) {
    m_lineHeight = static_cast<float>(TTF_FontLineSkip(m_font));
    m_ascent = static_cast<float>(TTF_FontAscent(m_font));
}

Font::~Font() {
    // Runs before the members are destroyed, so m_bytes still exists while SDL_ttf closes a font
    // that reads from it.
    TTF_CloseFont(m_font);
}

// `pos` must be inside the string on entry. At least one byte is consumed per call, which is what
// ends the callers' loops on malformed text.
uint32_t Font::NextCodepoint(std::string_view s, size_t& pos) {
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(s[i]); };
    const uint8_t b0 = byte(pos++);
    if (b0 < 0x80)
        return b0;
    int extra = 0;
    uint32_t cp = 0, min = 0;
    // The lead byte gives the number of continuation bytes, the top bits of the value and the
    // smallest value that length may encode. E2 82 AC starts with 2, becomes 0x82, then 0x20AC.
    if ((b0 & 0xE0) == 0xC0) {
        extra = 1, cp = b0 & 0x1Fu, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2, cp = b0 & 0x0Fu, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3, cp = b0 & 0x07u, min = 0x10000;
    } else {
        return kReplacement;  // a stray continuation byte or an invalid lead byte
    }
    for (int i = 0; i < extra; ++i) {
        // The offending byte is not consumed, so it starts the next character: E2 followed by 'A'
        // reads as U+FFFD and then 'A'.
        if (pos >= s.size() || (byte(pos) & 0xC0) != 0x80)
            return kReplacement;
        cp = (cp << 6) | (byte(pos++) & 0x3Fu);
    }
    // Rejects overlong forms (C0 80 would decode to 0, below 0x80), values past the Unicode range
    // and UTF-16 surrogates.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return kReplacement;
    return cp;
}

bool Font::HasGlyph(uint32_t codepoint) const {
    return TTF_GlyphIsProvided32(m_font, codepoint) != 0;
}

float Font::Kerning(uint32_t left, uint32_t right) const {
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(m_font, left, right));
}

// Finds room for a w x h glyph plus its padding and returns the top-left pixel inside that
// padding. `page` must be null on entry, because a null here later means that a new page is
// needed. The returned pointer holds only until the next call, which may grow m_pages and move its
// elements.
bool Font::Reserve(int w, int h, Page*& page, int& x, int& y) {
    const int cw = w + 2 * kPadding, ch = h + 2 * kPadding;
    // Shelf packing: fill a row left to right, start a new row under the tallest glyph of the last one.
    if (!m_pages.empty()) {
        Page& p = m_pages.back();
        // On a 256 pixel page with the pen at 240, a cell 20 wide would end at 260, so it opens a
        // new row.
        if (p.penX + cw > p.side) {
            p.penX = 0;
            p.penY += p.shelfHeight;
            p.shelfHeight = 0;
        }
        // Only the newest page is tried; space left on older pages is not used again.
        if (p.penY + ch <= p.side && cw <= p.side) {
            page = &p;
        }
    }
    if (!page) {
        Page p;
        // A glyph larger than the usual page gets a page that is just big enough for it.
        p.side = std::max(PageSide(m_pixelSize), std::max(cw, ch));
        Image img;
        img.width = img.height = p.side;
        img.rgba.assign(static_cast<size_t>(p.side) * static_cast<size_t>(p.side) * 4, 0);
        // White with zero alpha: linear filtering at glyph edges then fades to white, not to black.
        for (size_t i = 0; i < img.rgba.size(); i += 4)
            img.rgba[i] = img.rgba[i + 1] = img.rgba[i + 2] = 255;
        p.texture = TextureStore::Add(
            "font:" + m_name + "@" + std::to_string(m_pixelSize) + "#" + std::to_string(m_pages.size()),
            std::move(img));
        if (p.texture == 0)
            return false;
        m_pages.push_back(p);
        page = &m_pages.back();
    }
    x = page->penX + kPadding;
    y = page->penY + kPadding;
    page->penX += cw;
    page->shelfHeight = std::max(page->shelfHeight, ch);
    return true;
}

// Overwrites `g` completely. False means the font gave no metrics; every later failure still
// returns true and leaves a glyph that has an advance but no quad.
bool Font::Rasterize(uint32_t codepoint, Glyph& g) {
    g = Glyph{};
    g.codepoint = codepoint;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(m_font, codepoint, &minx, &maxx, &miny, &maxy, &advance) != 0)
        return false;
    g.advance = static_cast<float>(advance);

    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(m_font, codepoint, SDL_Color{255, 255, 255, 255});
    if (!rendered)
        return true;  // blank character: advance only
    // RGBA32 fixes the byte order as R, G, B, A on every platform, so alpha is at byte 3 and rows
    // can be copied straight into the atlas image.
    SDL_Surface* surf = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!surf)
        return true;

    // The surface is one line tall with the pen at its left edge (or further right when the glyph reaches
    // left of the pen) and the baseline at the ascent (lower when the glyph rises above the ascent).
    // Crop it to the inked pixels.
    SDL_LockSurface(surf);
    const auto* px = static_cast<const uint8_t*>(surf->pixels);
    // The box starts inside out, so the first inked pixel sets all four sides; x1 still at -1
    // afterwards means that nothing was inked.
    int x0 = surf->w, y0 = surf->h, x1 = -1, y1 = -1;
    for (int y = 0; y < surf->h; ++y)
        for (int x = 0; x < surf->w; ++x)
            if (px[y * surf->pitch + x * 4 + 3] != 0) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    if (x1 >= 0) {
        const int w = x1 - x0 + 1, h = y1 - y0 + 1;
        Page* page = nullptr;
        int ax = 0, ay = 0;
        if (Reserve(w, h, page, ax, ay)) {
            Image* img = TextureStore::Edit(page->texture);
            if (img) {
                // Copied row by row because the surface's pitch and the atlas row length differ
                // from the width of the cropped glyph.
                for (int y = 0; y < h; ++y)
                    std::memcpy(&img->rgba[(static_cast<size_t>(ay + y) * static_cast<size_t>(img->width) +
                                            static_cast<size_t>(ax)) *
                                           4],
                                px + (y0 + y) * surf->pitch + x0 * 4, static_cast<size_t>(w) * 4);
                const float side = static_cast<float>(page->side);
                g.texture = page->texture;
                g.uv = {static_cast<float>(ax) / side, static_cast<float>(ay) / side,
                        static_cast<float>(w) / side, static_cast<float>(h) / side};
                g.size = {static_cast<float>(w), static_cast<float>(h)};
                const float penLeft = static_cast<float>(std::min(0, minx));
                const float baseline = std::max(m_ascent, static_cast<float>(maxy));
                // With an ascent of 20, a maxy of 15 and the first inked row at 5, the y bearing
                // is 5 - 20 = -15: the quad starts 15 pixels above the baseline. A minx of -2
                // moves the quad 2 pixels to the left.
                g.bearing = {penLeft + static_cast<float>(x0), static_cast<float>(y0) - baseline};
            }
        }
    }
    SDL_UnlockSurface(surf);
    SDL_FreeSurface(surf);
    return true;
}

void Font::RebuildIfTexturesLost() {
    // The first page stands for all of them: if its texture is still in the store, the atlas is
    // taken to be intact.
    if (m_pages.empty() || TextureStore::Get(m_pages.front().texture))
        return;
    // Someone cleared the texture store: draw every known glyph again, in place, so pointers stay valid.
    m_pages.clear();
    // Rasterize writes only into the existing map values, so neither this iteration nor the
    // pointers in m_ascii are disturbed.
    for (auto& [cp, glyph] : m_glyphs)
        Rasterize(cp, glyph);
}

// Looks in the ASCII table first, then in the map, then in the set of known gaps, and rasterises
// only when all three have no answer.
const Glyph* Font::GetGlyph(uint32_t codepoint) {
    RebuildIfTexturesLost();
    if (codepoint < m_ascii.size() && m_ascii[codepoint])
        return m_ascii[codepoint];
    if (auto it = m_glyphs.find(codepoint); it != m_glyphs.end())
        return &it->second;
    if (m_missing.count(codepoint) || !HasGlyph(codepoint)) {
        m_missing.insert(codepoint);
        return nullptr;
    }
    // The entry is created first so that rasterising fills the node whose address is handed out;
    // on failure it is removed again.
    Glyph& g = m_glyphs[codepoint];
    if (!Rasterize(codepoint, g)) {
        m_glyphs.erase(codepoint);
        m_missing.insert(codepoint);
        return nullptr;
    }
    if (codepoint < m_ascii.size())
        m_ascii[codepoint] = &g;
    return &g;
}

const Glyph* Font::Substitute(uint32_t codepoint) {
    // This covers '\r' too, so text with CRLF line ends lays out like text with plain '\n'.
    if (codepoint < 0x20)
        return nullptr;  // control characters take no space
    if (const Glyph* g = GetGlyph(codepoint))
        return g;
    if (const Glyph* g = GetGlyph(kReplacement))
        return g;
    // May still be null when the font lacks '?' as well; callers then skip the character.
    return GetGlyph('?');
}

float Font::LineWidth(std::string_view line) {
    float pen = 0;
    uint32_t prev = 0;
    for (size_t i = 0; i < line.size();) {
        const Glyph* g = Substitute(NextCodepoint(line, i));
        if (!g)
            continue;
        // Zero means no glyph yet. Kerning uses the codepoint actually drawn, so a substituted
        // character is kerned as its substitute.
        if (prev)
            pen += Kerning(prev, g->codepoint);
        pen += g->advance;
        prev = g->codepoint;
    }
    return pen;
}

Vec2 Font::Layout(std::string_view text, TextAlign align, std::vector<PlacedGlyph>& out) {
    float widest = 0;
    // The inner loop must advance the pen exactly as LineWidth does, or centred and right-aligned
    // lines would drift from their anchor.
    const int lines = ForEachLine(text, [&](std::string_view s, size_t lineStart, int line) {
        const float width = LineWidth(s);
        widest = std::max(widest, width);
        float pen = align == TextAlign::Left ? 0 : align == TextAlign::Center ? -width * 0.5f : -width;
        const float baseline = static_cast<float>(line) * m_lineHeight + m_ascent;
        uint32_t prev = 0;
        for (size_t i = 0; i < s.size();) {
            const size_t at = i;
            const Glyph* g = Substitute(NextCodepoint(s, i));
            if (!g)
                continue;
            if (prev)
                pen += Kerning(prev, g->codepoint);
            // Blank glyphs only move the pen. The offset counts from the start of the whole text:
            // in "ab\ncd" the 'd' is at 3 + 1 = 4.
            if (g->size.x > 0)
                out.push_back({g, {pen + g->bearing.x, baseline + g->bearing.y}, lineStart + at});
            pen += g->advance;
            prev = g->codepoint;
        }
    });
    return {widest, static_cast<float>(lines) * m_lineHeight};
}

// Empty text measures zero wide and one line high, because it still counts as a line.
Vec2 Font::Measure(std::string_view text) {
    float widest = 0;
    const int lines =
        ForEachLine(text, [&](std::string_view s, size_t, int) { widest = std::max(widest, LineWidth(s)); });
    return {widest, static_cast<float>(lines) * m_lineHeight};
}

}  // namespace engine
