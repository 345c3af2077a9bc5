/*
 * Builds 2D triangle geometry from rectangles, lines and polylines. Shapes append to what the mesh
 * already holds: AddVertex returns the index that AddTriangle then refers to, so several shapes
 * can share one mesh.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

namespace engine {

namespace {

Vec2 Normalized(Vec2 v) {
    const float l = v.Length();
    // Vectors too short to have a direction give zero instead of a division by almost nothing; the
    // line builders test for that zero.
    return l > 1e-9f ? v / l : Vec2{};
}

Vec2 Perp(Vec2 v) {
    // A quarter turn counter-clockwise with y up: (1, 0) becomes (0, 1).
    return {-v.y, v.x};
}

}  // namespace

void Mesh::Clear() {
    vertices.clear();
    colors.clear();
    uvs.clear();
    indices.clear();
}

uint32_t Mesh::AddVertex(Vec2 position, Color color, Vec2 uv) {
    // Keep the parallel arrays aligned even if a caller filled vertices directly.
    colors.resize(vertices.size(), Color::White());
    uvs.resize(vertices.size());
    vertices.push_back(position);
    colors.push_back(color);
    uvs.push_back(uv);
    return static_cast<uint32_t>(vertices.size() - 1);
}

void Mesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
}

void Mesh::AddQuad(const Rect& r, Color color, const Rect& uv) {
    // Positions grow upwards but v grows downwards, so the bottom corners take the larger v.
    const uint32_t bl = AddVertex({r.x, r.y}, color, {uv.x, uv.y + uv.height});
    const uint32_t br = AddVertex({r.x + r.width, r.y}, color, {uv.x + uv.width, uv.y + uv.height});
    const uint32_t tr = AddVertex({r.x + r.width, r.y + r.height}, color, {uv.x + uv.width, uv.y});
    const uint32_t tl = AddVertex({r.x, r.y + r.height}, color, {uv.x, uv.y});
    AddTriangle(bl, br, tr);
    AddTriangle(bl, tr, tl);
}

void Mesh::AddLine(Vec2 a, Vec2 b, float width, Color color) {
    // Half the width, sideways: from (0, 0) to (4, 0) at width 2, n is (0, 1) and the corners lie
    // at y = -1 and 1. A width of 0 also ends here.
    const Vec2 n = Perp(Normalized(b - a)) * (width * 0.5f);
    if (n == Vec2{})
        return;
    const uint32_t i0 = AddVertex(a - n, color), i1 = AddVertex(b - n, color);
    const uint32_t i2 = AddVertex(b + n, color), i3 = AddVertex(a + n, color);
    AddTriangle(i0, i1, i2);
    AddTriangle(i0, i2, i3);
}

void Mesh::AddPolyline(const std::vector<Vec2>& points, float width, Color color, bool closed) {
    const size_t n = points.size();
    if (n < 2)
        return;
    const float half = width * 0.5f;
    const uint32_t first = static_cast<uint32_t>(vertices.size());
    for (size_t i = 0; i < n; ++i) {
        const bool hasPrev = closed || i > 0, hasNext = closed || i + 1 < n;
        // Adding n before subtracting 1 keeps the unsigned index from wrapping at i = 0. At the
        // ends of an open line the wrapped neighbour is read but not used.
        const Vec2 prev = points[(i + n - 1) % n], cur = points[i], next = points[(i + 1) % n];
        const Vec2 dIn = hasPrev ? Normalized(cur - prev) : Normalized(next - cur);
        const Vec2 dOut = hasNext ? Normalized(next - cur) : dIn;
        Vec2 miter = Normalized(Perp(dIn) + Perp(dOut));
        if (miter == Vec2{})
            miter = Perp(dIn);  // the line folds back on itself
        // Lengthen the offset so both bands keep their width, capped so sharp turns do not spike.
        const float cosHalf = miter.x * Perp(dIn).x + miter.y * Perp(dIn).y;
        // At a right-angle turn cosHalf is about 0.707, so the offset is about 1.41 times half;
        // the cap limits it to 4 times half.
        const float len = half / std::max(cosHalf, 0.25f);
        AddVertex(cur - miter * len, color);
        AddVertex(cur + miter * len, color);
    }
    const size_t segments = closed ? n : n - 1;
    for (size_t s = 0; s < segments; ++s) {
        const uint32_t a = first + static_cast<uint32_t>(2 * s);
        // Point i owns vertices 2i and 2i + 1. The modulo closes the loop: with 4 points, the last
        // segment joins 6 and 7 to 0 and 1.
        const uint32_t b = first + static_cast<uint32_t>(2 * ((s + 1) % n));
        AddTriangle(a, b, b + 1);
        AddTriangle(a, b + 1, a + 1);
    }
}

Mesh Mesh::Quad(Vec2 size, Color color) {
    Mesh m;
    m.AddQuad({-size.x * 0.5f, -size.y * 0.5f, size.x, size.y}, color);
    return m;
}

}  // namespace engine
