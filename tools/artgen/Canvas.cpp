/*
 * Draws shapes with smooth edges into a canvas of float colours. A shape is a function that gives
 * the signed distance to its edge in pixels, negative inside; Fill turns it into coverage at each
 * pixel centre and passes it to Blend with the paint's colour. As shapes are plain functions,
 * strokes, bars and unions are made by wrapping or combining others.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace artgen {

Canvas::Canvas(int width, int height)
    : m_width(width), m_height(height), m_pixels(static_cast<size_t>(width * height), Rgba{0, 0, 0, 0}) {}

void Canvas::Blend(int x, int y, Rgba c, float coverage) {
    const float a = std::clamp(c.a * coverage, 0.f, 1.f);
    if (a <= 0)
        return;
    // x and y must lie on the canvas, as they do in Fill's loops.
    Rgba& d = m_pixels[static_cast<size_t>(y * m_width + x)];
    // Colours are stored without alpha multiplied in, hence the division by outA. Half opaque red
    // over opaque blue gives outA = 1 and (0.5, 0, 0.5); on a clear pixel the red stays pure
    // instead of darkening.
    const float outA = a + d.a * (1 - a);
    auto channel = [&](float s, float t) { return outA > 0 ? (s * a + t * d.a * (1 - a)) / outA : 0.f; };
    d = {channel(c.r, d.r), channel(c.g, d.g), channel(c.b, d.b), outA};
}

void Canvas::Fill(const Distance& shape, const Paint& paint, float grow) {
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x) {
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            // A ramp one pixel wide: distance -0.5 covers fully, 0 by half, 0.5 not at all. A
            // positive grow moves the edge outwards by that many pixels.
            const float coverage = std::clamp(0.5f - (shape(px, py) - grow), 0.f, 1.f);
            if (coverage > 0)
                Blend(x, y, paint(px, py), coverage);
        }
}

void Canvas::Fill(const Distance& shape, Rgba colour, float grow) {
    Fill(
        shape, [colour](float, float) { return colour; }, grow);
}

void Canvas::Stroke(const Distance& shape, Rgba colour, float width) {
    // The absolute distance makes a band along the edge: width 4 reaches 2 pixels to either side.
    // The reference to shape holds because Fill is done before Stroke returns.
    Fill([&shape, width](float x, float y) { return std::fabs(shape(x, y)) - width * 0.5f; }, colour);
}

std::vector<unsigned char> Canvas::Bytes() const {
    std::vector<unsigned char> out;
    out.reserve(m_pixels.size() * 4);
    auto byte = [](float v) {
        return static_cast<unsigned char>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
    };
    for (const Rgba& p : m_pixels) {
        out.push_back(byte(p.r));
        out.push_back(byte(p.g));
        out.push_back(byte(p.b));
        out.push_back(byte(p.a));
    }
    return out;
}

namespace shape {

Canvas::Distance Circle(Point c, float radius) {
    return [c, radius](float x, float y) { return std::hypot(x - c.x, y - c.y) - radius; };
}

Canvas::Distance RoundedRect(float x, float y, float w, float h, float radius) {
    const float cx = x + w * 0.5f, cy = y + h * 0.5f;
    // The box is shrunk by the radius, and the radius is taken off the distance at the end, which
    // rounds the corners. It should be at most half the shorter side, or these halves turn
    // negative.
    const float hx = w * 0.5f - radius, hy = h * 0.5f - radius;
    return [=](float px, float py) {
        const float qx = std::fabs(px - cx) - hx, qy = std::fabs(py - cy) - hy;
        const float outside = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f));
        return outside + std::min(std::max(qx, qy), 0.f) - radius;
    };
}

Canvas::Distance Polygon(std::vector<Point> pts) {
    return [pts = std::move(pts)](float px, float py) {
        // Exact distance to the edges, signed by the even-odd rule.
        float best = 1e9f;
        bool inside = false;
        // Starting j at the last point adds the edge that closes the outline.
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            const Point a = pts[j], b = pts[i];
            const float ex = b.x - a.x, ey = b.y - a.y;
            const float wx = px - a.x, wy = py - a.y;
            const float t = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.f, 1.f);
            best = std::min(best, std::hypot(wx - ex * t, wy - ey * t));
            // Counts edges crossed to the right of the point. The first test also rules out level
            // edges, so ey is not 0 in the division.
            if ((a.y > py) != (b.y > py) && px < a.x + (py - a.y) * ex / ey)
                inside = !inside;
        }
        return inside ? -best : best;
    };
}

std::vector<Point> RegularPolygon(Point c, float radius, int corners, float turnDegrees) {
    std::vector<Point> out;
    for (int i = 0; i < corners; ++i) {
        // Angles run clockwise from straight up because y grows downwards: four corners without a
        // turn start at the top, then go right.
        const float angle = (turnDegrees + 360.f * static_cast<float>(i) / static_cast<float>(corners)) *
                            std::numbers::pi_v<float> / 180.f;
        out.push_back({c.x + radius * std::sin(angle), c.y - radius * std::cos(angle)});
    }
    return out;
}

std::vector<Point> Star(Point c, float outer, float inner, int tips) {
    std::vector<Point> out;
    for (int i = 0; i < tips * 2; ++i) {
        const float r = i % 2 == 0 ? outer : inner;
        // Tips and dents alternate: five tips make ten points, 36 degrees apart, with the first
        // tip up.
        const float angle = std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(tips);
        out.push_back({c.x + r * std::sin(angle), c.y - r * std::cos(angle)});
    }
    return out;
}

Canvas::Distance Bar(Point a, Point b, float width) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float len = std::max(std::sqrt(dx * dx + dy * dy), 1e-6f);
    // Half the width across the bar: a level bar of width 6 gets corners 3 above and 3 below its
    // line.
    const float nx = -dy / len * width / 2, ny = dx / len * width / 2;
    return Polygon({{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}});
}

Canvas::Distance Union(Canvas::Distance a, Canvas::Distance b) {
    // The smaller distance wins, so a point inside either shape is inside the union. Both
    // functions are copied, so the result does not depend on the arguments staying alive.
    return [=](float x, float y) { return std::min(a(x, y), b(x, y)); };
}

}  // namespace shape

Canvas::Paint Vertical(Rgba top, Rgba bottom, float y0, float h) {
    // Rows above y0 keep the top colour and rows below y0 + h the bottom one; h must not be 0.
    return [=](float, float y) { return Rgba::Mix(top, bottom, std::clamp((y - y0) / h, 0.f, 1.f)); };
}

}  // namespace artgen
