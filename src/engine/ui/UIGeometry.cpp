/*
 * Collects triangles into batches that preserve the order in which they were added. AddRect builds
 * four corners for AddQuad, which like AddTriangle appends to the batch that BatchFor returns.
 * Indices count from the start of their own batch.
 */
#include "engine/ui/UIGeometry.h"

namespace engine {

size_t UIGeometry::TriangleCount() const {
    size_t n = 0;
    for (const Batch& b : m_batches)
        n += b.indices.size() / 3;
    return n;
}

// Textures added as 1, 1, 2, 1 make three batches. The reference points into m_batches, so a later
// call that adds a batch can invalidate it.
UIGeometry::Batch& UIGeometry::BatchFor(TextureId texture) {
    // Only the last batch is joined: merging further back would change the draw order.
    if (m_batches.empty() || m_batches.back().texture != texture)
        m_batches.push_back(Batch{texture, {}, {}});
    return m_batches.back();
}

void UIGeometry::AddQuad(TextureId texture, const UIVertex (&c)[4]) {
    Batch& b = BatchFor(texture);
    // Must be read before the vertices are added: a second quad has base 4 and indices 4, 5, 6 and
    // 4, 6, 7.
    const auto base = static_cast<uint32_t>(b.vertices.size());
    b.vertices.insert(b.vertices.end(), std::begin(c), std::end(c));
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
        b.indices.push_back(base + i);
}

void UIGeometry::AddRect(TextureId texture, const Rect& r, const Rect& uv, Color color) {
    const float u0 = uv.x, u1 = uv.x + uv.width;
    // v grows downwards but y grows upwards, so the lower corners take the larger v.
    const float vTop = uv.y, vBottom = uv.y + uv.height;
    const UIVertex corners[4] = {
        {{r.x, r.y}, {u0, vBottom}, color},
        {{r.x, r.y + r.height}, {u0, vTop}, color},
        {{r.x + r.width, r.y + r.height}, {u1, vTop}, color},
        {{r.x + r.width, r.y}, {u1, vBottom}, color},
    };
    AddQuad(texture, corners);
}

void UIGeometry::AddTriangle(TextureId texture, const UIVertex& a, const UIVertex& bv, const UIVertex& c) {
    Batch& b = BatchFor(texture);
    const auto base = static_cast<uint32_t>(b.vertices.size());
    b.vertices.push_back(a);
    b.vertices.push_back(bv);
    b.vertices.push_back(c);
    for (uint32_t i : {0u, 1u, 2u})
        b.indices.push_back(base + i);
}

}  // namespace engine
