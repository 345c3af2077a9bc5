/*
 * Lays out a string with a font and emits one textured quad per glyph. Both LocalSize and Collect
 * go through Refresh, which keeps the glyphs and block size in font pixels until an input changes.
 * Scale to world units, vertical alignment and colour are applied at use, so changing them needs
 * no new layout.
 */
#include "engine/render/TextRenderer.h"

#include "engine/render/FontStore.h"
#include "engine/render/PixelProjector.h"
#include "engine/scene/Transform.h"

namespace engine {

// A failed font is cached too: until an input or the font generation changes, later calls return
// false without asking the store again. The generation test also guards m_font and the glyph
// pointers, which are used only while it matches.
bool TextRenderer::Refresh() {
    if (m_laidSize == fontSize && m_laidPath == fontPath && m_laidText == text && m_laidAlign == alignment &&
        m_fontGeneration == FontStore::Generation())
        return m_font != nullptr;
    m_fontGeneration = FontStore::Generation();
    m_laidSize = fontSize;
    m_laidPath = fontPath;
    m_laidText = text;
    m_laidAlign = alignment;
    // Cleared before the font is fetched, so a failure leaves no glyphs or size from the previous
    // layout.
    m_glyphs.clear();
    m_blockSize = {};
    m_font = FontStore::Get(fontPath, fontSize);
    if (!m_font)
        return false;
    m_blockSize = m_font->Layout(text, alignment, m_glyphs);
    return true;
}

Vec2 TextRenderer::LocalSize() {
    if (!Refresh())
        return {};
    const float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    return m_blockSize / ppu;
}

void TextRenderer::Collect(RenderContext& ctx) {
    // The empty check also protects the last Emit, which reads the glyph at runStart.
    if (!Refresh() || m_glyphs.empty())
        return;
    const float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    // Layout pixels run y down from the block's top; local units run y up from the anchor.
    const float top = verticalAlignment == VerticalAlign::Top      ? 0
                      : verticalAlignment == VerticalAlign::Middle ? m_blockSize.y * 0.5f
                                                                   : m_blockSize.y;
    const Mat4 world = transform().LocalToWorld();
    const PixelProjector proj(world, ctx);
    SortKey key;
    key.sortingOrder = sortingOrder;
    key.z = world.Translation().z;

    // One batch per run of glyphs on the same atlas page.
    size_t runStart = 0;
    m_vertices.clear();
    m_indices.clear();
    for (size_t i = 0; i < m_glyphs.size(); ++i) {
        const PlacedGlyph& pg = m_glyphs[i];
        const Glyph& g = *pg.glyph;
        // A change of page closes the run. Pages A, A, B, A give three batches; they share one
        // key, so they keep text order.
        if (i > runStart && g.texture != m_glyphs[runStart].glyph->texture) {
            ctx.Emit(key, m_glyphs[runStart].glyph->texture, m_vertices.data(), m_vertices.size(),
                     m_indices.data(), m_indices.size());
            m_vertices.clear();
            m_indices.clear();
            runStart = i;
        }
        const float x0 = pg.position.x / ppu, x1 = (pg.position.x + g.size.x) / ppu;
        // With a 64 pixel block, Middle alignment and 100 pixels per unit, top is 32; a glyph 20
        // high at y 0 spans 0.32 down to 0.12.
        const float y0 = top / ppu - pg.position.y / ppu, y1 = y0 - g.size.y / ppu;
        // Indices count from the start of the current run, because the vertex buffer is emptied
        // after each Emit.
        const auto base = static_cast<uint32_t>(m_vertices.size());
        m_vertices.push_back(proj.Vertex({x0, y0}, {g.uv.x, g.uv.y}, color));
        m_vertices.push_back(proj.Vertex({x1, y0}, {g.uv.x + g.uv.width, g.uv.y}, color));
        m_vertices.push_back(proj.Vertex({x1, y1}, {g.uv.x + g.uv.width, g.uv.y + g.uv.height}, color));
        m_vertices.push_back(proj.Vertex({x0, y1}, {g.uv.x, g.uv.y + g.uv.height}, color));
        for (uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u})
            m_indices.push_back(base + k);
    }
    // The loop emits only when the page changes, so the final run is still waiting here.
    ctx.Emit(key, m_glyphs[runStart].glyph->texture, m_vertices.data(), m_vertices.size(), m_indices.data(),
             m_indices.size());
}

}  // namespace engine
