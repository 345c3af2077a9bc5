#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace boardart {

struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    static Color Hex(unsigned rgb, float alpha = 1);
    Color Lerp(Color to, float t) const;
    Color Alpha(float alpha) const { return {r, g, b, a * alpha}; }
    Color Lighter(float t) const { return Lerp({1, 1, 1, a}, t); }
    Color Darker(float t) const { return Lerp({0, 0, 0, a}, t); }
};

struct Vec {
    float x = 0, y = 0;
};

// Signed distance in pixels: negative inside. y grows downwards, as in the image.
using Sdf = std::function<float(Vec)>;
using Paint = std::function<Color(Vec)>;

// A straight-alpha float image. Every shape is a distance field with one pixel of anti-aliasing, so the
// bytes depend only on the numbers given: the same art every run.
class Image {
  public:
    Image(int width, int height);
    int Width() const { return m_width; }
    int Height() const { return m_height; }

    void Fill(const Sdf& shape, const Paint& paint, float grow = 0);
    void Fill(const Sdf& shape, Color colour, float grow = 0);
    void Stroke(const Sdf& shape, Color colour, float width);
    // A soft shadow fading out over `blur` pixels, moved by `offset`.
    void Shadow(const Sdf& shape, Color colour, float blur, Vec offset);
    // Composites `src` over this image with its top-left corner at (x, y).
    void Draw(const Image& src, int x, int y);
    Image Crop(int x, int y, int w, int h) const;

    const Color& At(int x, int y) const { return m_pixels[static_cast<size_t>(y * m_width + x)]; }
    void Set(int x, int y, Color c) { m_pixels[static_cast<size_t>(y * m_width + x)] = c; }
    std::vector<uint8_t> Rgba8() const;
    // True when some pixel is visibly covered.
    bool HasInk() const;

  private:
    void Blend(int x, int y, Color c, float coverage);

    int m_width, m_height;
    std::vector<Color> m_pixels;
};

// Distance fields and their combinations.
namespace sdf {
Sdf Circle(Vec c, float r);
Sdf Ellipse(Vec c, float rx, float ry);
// Axis-aligned box of half size (hx, hy) with rounded corners of radius `round`.
Sdf Box(Vec c, float hx, float hy, float round = 0);
// A closed polygon (even-odd); `round` rounds its corners by growing it after shrinking.
Sdf Polygon(std::vector<Vec> points, float round = 0);
// A thick line from a to b with round caps.
Sdf Capsule(Vec a, Vec b, float r);
// An annulus of radius r and thickness w.
Sdf Ring(Vec c, float r, float w);
// The part of an annulus between two angles (degrees, clockwise from up).
Sdf Arc(Vec c, float r, float w, float fromDeg, float toDeg);
Sdf Union(Sdf a, Sdf b);
Sdf Intersect(Sdf a, Sdf b);
Sdf Subtract(Sdf a, Sdf b);
// The shape moved by d.
Sdf Move(Sdf a, Vec d);
// The shape stretched about c by (sx, sy).
Sdf Scale(Sdf a, Vec c, float sx, float sy);
// The shape rotated about c (degrees, clockwise on screen).
Sdf Rotate(Sdf a, Vec c, float deg);
// Regular polygons and stars, first corner straight up, turned by `turnDeg`.
std::vector<Vec> RegularPolygon(Vec c, float r, int corners, float turnDeg = 0);
std::vector<Vec> Star(Vec c, float outer, float inner, int tips);
}  // namespace sdf

// Common paints.
namespace paint {
// Top-to-bottom blend between two colours over [y0, y1].
Paint Vertical(Color top, Color bottom, float y0, float y1);
// Radial blend from `inner` at `c` to `outer` at distance r.
Paint Radial(Vec c, float r, Color inner, Color outer);
}  // namespace paint

}  // namespace boardart
