#pragma once

#include <functional>
#include <vector>

namespace artgen {

struct Rgba {
    float r = 0, g = 0, b = 0, a = 1;
    static Rgba Hex(unsigned v, float alpha = 1) {
        return {static_cast<float>((v >> 16) & 0xFF) / 255.f, static_cast<float>((v >> 8) & 0xFF) / 255.f,
                static_cast<float>(v & 0xFF) / 255.f, alpha};
    }
    static Rgba Mix(Rgba x, Rgba y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
};

// Towards black (white) by t, keeping the alpha.
inline Rgba Darker(Rgba c, float t) {
    return Rgba::Mix(c, Rgba{0, 0, 0, c.a}, t);
}
inline Rgba Lighter(Rgba c, float t) {
    return Rgba::Mix(c, Rgba{1, 1, 1, c.a}, t);
}

struct Point {
    float x = 0, y = 0;
};

// A premultiplied-free RGBA float image; shapes are signed-distance fields filled with one pixel of
// anti-aliasing, so the output depends only on the numbers given (reproducible byte for byte).
class Canvas {
  public:
    // Negative inside the shape, positive outside, in pixels.
    using Distance = std::function<float(float x, float y)>;
    // The colour at a pixel centre (gradients).
    using Paint = std::function<Rgba(float x, float y)>;

    Canvas(int width, int height);
    int Width() const { return m_width; }
    int Height() const { return m_height; }

    // Composites `paint` over the pixels inside `shape`; grow > 0 widens the shape (outlines, shadows).
    void Fill(const Distance& shape, const Paint& paint, float grow = 0);
    void Fill(const Distance& shape, Rgba colour, float grow = 0);
    // Paints the band |distance| <= width / 2 around the shape's edge.
    void Stroke(const Distance& shape, Rgba colour, float width);

    // 8-bit RGBA rows, top to bottom.
    std::vector<unsigned char> Bytes() const;
    const Rgba& At(int x, int y) const { return m_pixels[static_cast<size_t>(y * m_width + x)]; }
    void Set(int x, int y, Rgba c) { m_pixels[static_cast<size_t>(y * m_width + x)] = c; }

  private:
    void Blend(int x, int y, Rgba c, float coverage);

    int m_width, m_height;
    std::vector<Rgba> m_pixels;
};

// Distance fields of the shapes the art uses (y grows downwards, as in the image).
namespace shape {
Canvas::Distance Circle(Point centre, float radius);
Canvas::Distance RoundedRect(float x, float y, float w, float h, float radius);
// A convex or star-shaped polygon, points in order.
Canvas::Distance Polygon(std::vector<Point> points);
std::vector<Point> RegularPolygon(Point centre, float radius, int corners, float turnDegrees);
std::vector<Point> Star(Point centre, float outer, float inner, int tips);
// A bar between two points, `width` thick.
Canvas::Distance Bar(Point a, Point b, float width);
Canvas::Distance Union(Canvas::Distance a, Canvas::Distance b);
}  // namespace shape

// A vertical gradient from `top` to `bottom` over [y0, y0 + h].
Canvas::Paint Vertical(Rgba top, Rgba bottom, float y0, float h);

}  // namespace artgen
