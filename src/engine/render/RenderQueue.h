#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// The render context of one camera: renderers emit triangles in any order, Flush appends them to the
// frame sorted by SortKey (equal keys keep emission order) and clipped to the camera's viewport.
// Buffers keep their capacity from frame to frame.
class RenderQueue final : public RenderContext {
  public:
    // Starts a camera's pass; drops anything emitted and not flushed.
    void Begin(const Camera& camera);
    const Camera& camera() const override { return *m_camera; }
    Vec2 WorldToPixel(Vec3 world) const override {
        return {m_originX + (world.x - m_eyeX) * m_pixelsPerUnit,
                m_originY - (world.y - m_eyeY) * m_pixelsPerUnit};
    }
    float PixelsPerUnit() const override { return m_pixelsPerUnit; }
    void Emit(const SortKey& key, TextureId texture, const DrawVertex* verts, size_t vertexCount,
              const uint32_t* indices, size_t indexCount, BlendMode blend = BlendMode::Alpha,
              const Rect* clip = nullptr) override;

    // The camera's viewport in pixels, top-left origin, inside the screen.
    const Rect& ViewportClip() const { return m_viewportClip; }
    // False when the viewport covers the whole screen, so nothing needs clipping.
    bool ClipsToViewport() const { return m_clipToViewport; }
    size_t QueuedBatches() const { return m_batches.size(); }

    // Overlap of two rects; false (and an empty `out`) when they do not overlap.
    static bool Intersect(const Rect& a, const Rect& b, Rect& out);

    // Appends what was emitted, sorted, to `out` and empties the queue.
    void Flush(DrawList& out);

  private:
    struct Batch {
        SortKey key;
        uint32_t sequence = 0;
        TextureId texture = 0;
        BlendMode blend = BlendMode::Alpha;
        bool clipped = false;
        Rect clip;
        uint32_t firstVertex = 0, vertexCount = 0;
        uint32_t firstIndex = 0, indexCount = 0;
    };

    const Camera* m_camera = nullptr;
    float m_eyeX = 0, m_eyeY = 0;
    float m_originX = 0, m_originY = 0;  // pixel of the camera's eye, top-left origin
    float m_pixelsPerUnit = 0;
    Rect m_viewportClip;
    bool m_clipToViewport = false;
    bool m_warnedBadIndex = false;
    std::vector<Batch> m_batches;
    std::vector<uint32_t> m_order;
    std::vector<DrawVertex> m_vertices;
    std::vector<uint32_t> m_indices;
};

}  // namespace engine
