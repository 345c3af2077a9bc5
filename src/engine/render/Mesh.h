#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Triangles in an object's local space (x, y in world units). colors and uvs run parallel to vertices;
// when shorter, the missing entries are white and (0, 0).
class Mesh {
  public:
    std::vector<Vec2> vertices;
    std::vector<Color> colors;
    std::vector<Vec2> uvs;          // 0..1, origin at the texture's top-left corner
    std::vector<uint32_t> indices;  // three per triangle

    void Clear();
    size_t TriangleCount() const { return indices.size() / 3; }
    uint32_t AddVertex(Vec2 position, Color color = Color::White(), Vec2 uv = {});
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    // Axis-aligned rectangle (lower-left corner and size) mapped to the uv rect (top-left origin).
    void AddQuad(const Rect& rect, Color color = Color::White(), const Rect& uv = {0, 0, 1, 1});
    // The segment from a to b as a band `width` wide; nothing for a zero-length segment.
    void AddLine(Vec2 a, Vec2 b, float width, Color color = Color::White());
    // Consecutive points joined by bands, mitred at the joints so the outline has no gaps.
    void AddPolyline(const std::vector<Vec2>& points, float width, Color color = Color::White(),
                     bool closed = false);

    static Mesh Quad(Vec2 size, Color color = Color::White());  // centred on the origin
};

}  // namespace engine
