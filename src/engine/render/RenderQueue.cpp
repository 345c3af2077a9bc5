/*
 * Gathers the batches drawn for one camera, sorts them and appends them to a DrawList. Begin must
 * come first, as it stores the camera's pixel mapping and the viewport clip that Emit applies.
 * Emit copies the caller's vertices and indices, so renderers may reuse their buffers at once.
 * Flush writes the batches out in key order and empties the queue.
 */
#include "engine/render/RenderQueue.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace engine {

bool RenderQueue::Intersect(const Rect& a, const Rect& b, Rect& out) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Written as a negation so that a NaN among the computed edges counts as no overlap, as do
    // rectangles that merely touch.
    if (!(x1 > x0 && y1 > y0)) {
        out = {};
        return false;
    }
    out = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

void RenderQueue::Begin(const Camera& camera) {
    m_camera = &camera;
    m_batches.clear();
    m_vertices.clear();
    m_indices.clear();

    const Vec2 screen = Camera::ScreenSize();
    const Rect r = camera.PixelRect();  // lower-left origin
    const Vec3 eye = camera.transform().Position();
    m_eyeX = eye.x;
    m_eyeY = eye.y;
    m_pixelsPerUnit = camera.PixelsPerUnit();
    m_originX = r.x + r.width * 0.5f;
    // Flips y to a top-left origin: on a screen 600 high, a viewport covering the lower 300 has
    // its centre at 600 - 150 = 450.
    m_originY = screen.y - (r.y + r.height * 0.5f);

    const Rect topLeft{r.x, screen.y - (r.y + r.height), r.width, r.height};
    // A viewport entirely off the screen leaves an empty clip here, which Emit takes as the sign
    // to drop everything.
    Intersect(topLeft, Rect{0, 0, screen.x, screen.y}, m_viewportClip);
    m_clipToViewport = !(m_viewportClip == Rect{0, 0, screen.x, screen.y});
}

void RenderQueue::Emit(const SortKey& key, TextureId texture, const DrawVertex* verts, size_t vertexCount,
                       const uint32_t* indices, size_t indexCount, BlendMode blend, const Rect* clip) {
    if (!verts || !indices || vertexCount == 0 || indexCount < 3)
        return;
    if (m_clipToViewport && m_viewportClip.width <= 0)
        return;  // viewport off the screen
    Batch b;
    b.key = key;
    if (std::isnan(b.key.z))
        b.key.z = 0;  // NaN would break the ordering the sort relies on
    b.texture = texture;
    b.blend = blend;
    if (clip) {
        // Even without a viewport clip the rectangle is cut at 0: one from x = -10 and 30 wide
        // becomes 0 to 20.
        const Rect outer = m_clipToViewport ? m_viewportClip : Rect{0, 0, 1e9f, 1e9f};
        if (!Intersect(*clip, outer, b.clip))
            return;  // clipped away entirely
        b.clipped = true;
    } else if (m_clipToViewport) {
        b.clip = m_viewportClip;
        b.clipped = true;
    }
    // Whole triangles only, and every index must name one of this batch's vertices.
    const size_t count = indexCount - indexCount % 3;
    // Checked before anything is appended, so a dropped batch leaves no partial data behind.
    for (size_t i = 0; i < count; ++i)
        if (indices[i] >= vertexCount) {
            if (!m_warnedBadIndex)
                EngineLog::Error("renderer emitted index " + std::to_string(indices[i]) + " past its " +
                                 std::to_string(vertexCount) + " vertices; batch dropped");
            m_warnedBadIndex = true;
            return;
        }

    b.sequence = static_cast<uint32_t>(m_batches.size());
    b.firstVertex = static_cast<uint32_t>(m_vertices.size());
    b.vertexCount = static_cast<uint32_t>(vertexCount);
    // The stored indices stay relative to the batch's own first vertex; AddTriangles shifts them
    // when the batch is flushed.
    b.firstIndex = static_cast<uint32_t>(m_indices.size());
    b.indexCount = static_cast<uint32_t>(count);
    m_vertices.insert(m_vertices.end(), verts, verts + vertexCount);
    m_indices.insert(m_indices.end(), indices, indices + count);
    m_batches.push_back(b);
}

void RenderQueue::Flush(DrawList& out) {
    // Sorts small indices instead of whole batches, and leaves the vertex and index data where it
    // is.
    m_order.resize(m_batches.size());
    for (uint32_t i = 0; i < m_order.size(); ++i)
        m_order[i] = i;
    // Emission order breaks ties, which makes this a stable sort without stable_sort's scratch buffer.
    std::sort(m_order.begin(), m_order.end(), [this](uint32_t a, uint32_t b) {
        const Batch& x = m_batches[a];
        const Batch& y = m_batches[b];
        // Testing the key both ways needs only its `<`; when neither is less, the keys tie.
        if (x.key < y.key)
            return true;
        if (y.key < x.key)
            return false;
        return x.sequence < y.sequence;
    });
    for (uint32_t i : m_order) {
        const Batch& b = m_batches[i];
        out.AddTriangles(b.texture, m_vertices.data() + b.firstVertex, b.vertexCount,
                         m_indices.data() + b.firstIndex, b.indexCount, b.blend,
                         b.clipped ? &b.clip : nullptr);
    }
    m_batches.clear();
    m_vertices.clear();
    m_indices.clear();
}

}  // namespace engine
