#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

// A vertex in a widget's local units; uv in texture space (origin top-left).
struct UIVertex {
    Vec2 position;
    Vec2 uv;
    Color color;
};

// Triangles a widget fills in its local space, grouped by texture in the order they were added.
class UIGeometry {
  public:
    struct Batch {
        TextureId texture = 0;
        std::vector<UIVertex> vertices;
        std::vector<uint32_t> indices;
    };

    void Clear() { m_batches.clear(); }
    bool Empty() const { return m_batches.empty(); }
    const std::vector<Batch>& Batches() const { return m_batches; }
    size_t TriangleCount() const;

    // Corners lower-left, upper-left, upper-right, lower-right.
    void AddQuad(TextureId texture, const UIVertex (&corners)[4]);
    // An axis-aligned quad from rect (lower-left corner and size) mapped onto uv (top-left origin).
    void AddRect(TextureId texture, const Rect& rect, const Rect& uv, Color color);
    void AddTriangle(TextureId texture, const UIVertex& a, const UIVertex& b, const UIVertex& c);

  private:
    Batch& BatchFor(TextureId texture);
    std::vector<Batch> m_batches;
};

}  // namespace engine
