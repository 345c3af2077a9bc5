/*
 * Draws shapes into a float image with straight alpha. A shape is a function from a point to its
 * signed distance, and a paint is a function from a point to a colour; both are evaluated at pixel
 * centres. The sdf functions build shapes or wrap other shapes in new ones. Fill turns distance
 * into edge coverage and passes it to Blend, and Stroke and Shadow are fills of a derived shape or
 * paint. Rgba8 rounds the finished image to bytes.
 */
#include "Raster.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace boardart {

namespace {
constexpr float kDeg = std::numbers::pi_v<float> / 180.f;

float Clamp01(float v) {
    return std::clamp(v, 0.f, 1.f);
}
}  // namespace

// Takes 0xRRGGBB, so 0xFF8000 gives r = 1, g = 128 / 255 = 0.502 and b = 0.
Color Color::Hex(unsigned rgb, float alpha) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.f, static_cast<float>((rgb >> 8) & 0xFF) / 255.f,
            static_cast<float>(rgb & 0xFF) / 255.f, alpha};
}

// Alpha is blended along with the colour, and t is not clamped: callers that may leave 0..1 clamp
// it first, as the paints below do.
Color Color::Lerp(Color to, float t) const {
    return {r + (to.r - r) * t, g + (to.g - g) * t, b + (to.b - b) * t, a + (to.a - a) * t};
}

Image::Image(int width, int height)
    : m_width(width), m_height(height), m_pixels(static_cast<size_t>(width * height), Color{0, 0, 0, 0}) {}

// Source-over for straight alpha. The caller must keep x and y inside the image, since nothing
// here checks them.
void Image::Blend(int x, int y, Color c, float coverage) {
    const float a = Clamp01(c.a * coverage);
    if (a <= 0)
        return;
    Color& d = m_pixels[static_cast<size_t>(y * m_width + x)];
    const float outA = a + d.a * (1 - a);
    // Each colour is weighted by its alpha and divided by the total, so half-covered white stays
    // pure white at alpha 0.5 on a clear pixel but becomes mid grey on opaque black.
    auto mix = [&](float s, float t) { return outA > 0 ? (s * a + t * d.a * (1 - a)) / outA : 0.f; };
    d = {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), outA};
}

void Image::Fill(const Sdf& shape, const Paint& colour, float grow) {
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x) {
            // Sampling at the pixel centre keeps a shape with whole-number edges symmetric on the
            // grid.
            const Vec p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            // The edge ramp is one pixel wide: distance -0.5 gives full coverage, 0 gives half and
            // 0.5 gives none. A grow of 3 moves that ramp 3 pixels outwards.
            const float coverage = Clamp01(0.5f - (shape(p) - grow));
            if (coverage > 0)
                Blend(x, y, colour(p), coverage);
        }
}

void Image::Fill(const Sdf& shape, Color colour, float grow) {
    Fill(
        shape, [colour](Vec) { return colour; }, grow);
}

void Image::Stroke(const Sdf& shape, Color colour, float width) {
    // The absolute distance is smallest on the outline, so the line lies half inside and half
    // outside the shape. The reference capture is fine because Fill finishes before returning.
    Fill([&shape, width](Vec p) { return std::fabs(shape(p)) - width * 0.5f; }, colour);
}

void Image::Shadow(const Sdf& shape, Color colour, float blur, Vec offset) {
    const Sdf moved = sdf::Move(shape, offset);
    Fill(
        moved,
        [&moved, colour, blur](Vec p) {
            // Inside the moved shape the distance is negative, so t is 0 and the colour is full.
            // Halfway through the blur the alpha is multiplied by 0.25. Passing blur as the grow
            // lets Fill reach these outer pixels.
            const float t = Clamp01(moved(p) / blur);
            return colour.Alpha((1 - t) * (1 - t));
        },
        blur);
}

void Image::Draw(const Image& src, int ox, int oy) {
    for (int y = 0; y < src.m_height; ++y)
        for (int x = 0; x < src.m_width; ++x) {
            const int tx = ox + x, ty = oy + y;
            // The source may hang over any side; pixels outside are skipped here because Blend
            // does not test its position.
            if (tx >= 0 && ty >= 0 && tx < m_width && ty < m_height)
                Blend(tx, ty, src.At(x, y), 1);
        }
}

Image Image::Crop(int ox, int oy, int w, int h) const {
    // Starts fully clear, so the parts of the window outside this image stay transparent. Set
    // copies the pixels unblended.
    Image out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (ox + x >= 0 && oy + y >= 0 && ox + x < m_width && oy + y < m_height)
                out.Set(x, y, At(ox + x, oy + y));
    return out;
}

std::vector<uint8_t> Image::Rgba8() const {
    std::vector<uint8_t> out;
    out.reserve(m_pixels.size() * 4);
    // Rounds to the nearest byte instead of truncating: 0.5 becomes 127.5 and then 128.
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.f)); };
    for (const Color& p : m_pixels) {
        // Fully transparent pixels carry no colour, so the bytes never depend on rounding noise.
        const bool clear = byte(p.a) == 0;
        out.push_back(clear ? 0 : byte(p.r));
        out.push_back(clear ? 0 : byte(p.g));
        out.push_back(clear ? 0 : byte(p.b));
        out.push_back(byte(p.a));
    }
    return out;
}

bool Image::HasInk() const {
    return std::any_of(m_pixels.begin(), m_pixels.end(), [](const Color& c) { return c.a > 0.1f; });
}

namespace sdf {

Sdf Circle(Vec c, float r) {
    return [c, r](Vec p) { return std::hypot(p.x - c.x, p.y - c.y) - r; };
}

Sdf Ellipse(Vec c, float rx, float ry) {
    // Scaled circle: close enough to a true distance for the small eccentricities the art uses.
    const float k = std::min(rx, ry);
    // The result is zero exactly on the outline but too small along the longer axis: with rx = 10
    // and ry = 5, a point 5 pixels past the long tip gives 2.5.
    return [c, rx, ry, k](Vec p) {
        const float dx = (p.x - c.x) / rx, dy = (p.y - c.y) / ry;
        return (std::sqrt(dx * dx + dy * dy) - 1) * k;
    };
}

Sdf Box(Vec c, float hx, float hy, float round) {
    return [=](Vec p) {
        // Measures to a box smaller by the corner radius, then takes that radius off again: with
        // hx = 10 and round = 3 the inner half width is 7, so x = 10 gives 3 - 3 = 0.
        const float qx = std::fabs(p.x - c.x) - (hx - round), qy = std::fabs(p.y - c.y) - (hy - round);
        return std::hypot(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - round;
    };
}

Sdf Polygon(std::vector<Vec> pts, float round) {
    return [pts = std::move(pts), round](Vec p) {
        float best = 1e9f;
        bool inside = false;
        // Visits each edge from the previous point to this one, starting with the closing edge.
        // With no points the loop is skipped and the huge distance left in best paints nothing.
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            const Vec a = pts[j], b = pts[i];
            const float ex = b.x - a.x, ey = b.y - a.y, wx = p.x - a.x, wy = p.y - a.y;
            const float t = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.f, 1.f);
            best = std::min(best, std::hypot(wx - ex * t, wy - ey * t));
            // Counts edges crossed by a ray to the right, an odd count being inside. The strict
            // test on one side counts a shared corner once, and it also rules out ey = 0 before
            // the division.
            if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * ex / ey)
                inside = !inside;
        }
        // Taking off round pushes the whole outline outwards, so a corner at radius 10 with round
        // 2 reaches 12.
        return (inside ? -best : best) - round;
    };
}

Sdf Capsule(Vec a, Vec b, float r) {
    return [=](Vec p) {
        const float ex = b.x - a.x, ey = b.y - a.y, wx = p.x - a.x, wy = p.y - a.y;
        const float len2 = ex * ex + ey * ey;
        // When both ends coincide there is no direction to project on, and t = 0 makes the capsule
        // a circle.
        const float t = len2 > 0 ? std::clamp((wx * ex + wy * ey) / len2, 0.f, 1.f) : 0.f;
        return std::hypot(wx - ex * t, wy - ey * t) - r;
    };
}

Sdf Ring(Vec c, float r, float w) {
    return [=](Vec p) { return std::fabs(std::hypot(p.x - c.x, p.y - c.y) - r) - w * 0.5f; };
}

Sdf Arc(Vec c, float r, float w, float fromDeg, float toDeg) {
    const Vec a{c.x + r * std::sin(fromDeg * kDeg), c.y - r * std::cos(fromDeg * kDeg)};
    const Vec b{c.x + r * std::sin(toDeg * kDeg), c.y - r * std::cos(toDeg * kDeg)};
    return [=](Vec p) {
        // Swapping the arguments and negating y measures the angle clockwise from up, in
        // -180..180.
        float ang = std::atan2(p.x - c.x, -(p.y - c.y)) / kDeg;
        // Lifts the angle to fromDeg or above, so an arc may pass the top: from 300 to 420, a
        // point straight up goes from 0 to 360 and counts as inside.
        while (ang < fromDeg)
            ang += 360;
        if (ang <= toDeg)
            return std::fabs(std::hypot(p.x - c.x, p.y - c.y) - r) - w * 0.5f;
        // Round caps at both ends.
        return std::min(std::hypot(p.x - a.x, p.y - a.y), std::hypot(p.x - b.x, p.y - b.y)) - w * 0.5f;
    };
}

Sdf Union(Sdf a, Sdf b) {
    return [a = std::move(a), b = std::move(b)](Vec p) { return std::min(a(p), b(p)); };
}

Sdf Intersect(Sdf a, Sdf b) {
    return [a = std::move(a), b = std::move(b)](Vec p) { return std::max(a(p), b(p)); };
}

Sdf Subtract(Sdf a, Sdf b) {
    // Negating b swaps its inside and outside, so the maximum keeps what is in a but not in b.
    return [a = std::move(a), b = std::move(b)](Vec p) { return std::max(a(p), -b(p)); };
}

Sdf Move(Sdf a, Vec d) {
    return [a = std::move(a), d](Vec p) { return a({p.x - d.x, p.y - d.y}); };
}

Sdf Scale(Sdf a, Vec c, float sx, float sy) {
    const float k = std::min(sx, sy);
    // The point is mapped back to the unstretched shape. Multiplying by the smaller factor keeps
    // the distance from being overstated where the two factors differ.
    return [a = std::move(a), c, sx, sy, k](Vec p) {
        return a({c.x + (p.x - c.x) / sx, c.y + (p.y - c.y) / sy}) * k;
    };
}

Sdf Rotate(Sdf a, Vec c, float deg) {
    // The sample point turns the opposite way to the shape: for 90 degrees, a point right of c
    // reads the shape above c.
    const float s = std::sin(-deg * kDeg), co = std::cos(-deg * kDeg);
    return [a = std::move(a), c, s, co](Vec p) {
        const float x = p.x - c.x, y = p.y - c.y;
        return a({c.x + x * co - y * s, c.y + x * s + y * co});
    };
}

std::vector<Vec> RegularPolygon(Vec c, float r, int corners, float turnDeg) {
    std::vector<Vec> out;
    for (int i = 0; i < corners; ++i) {
        const float ang = (turnDeg + 360.f * static_cast<float>(i) / static_cast<float>(corners)) * kDeg;
        out.push_back({c.x + r * std::sin(ang), c.y - r * std::cos(ang)});
    }
    return out;
}

std::vector<Vec> Star(Vec c, float outer, float inner, int tips) {
    std::vector<Vec> out;
    // Even corners are tips and odd ones are notches, 180 / tips degrees apart: 36 degrees for
    // five tips.
    for (int i = 0; i < tips * 2; ++i) {
        const float r = i % 2 == 0 ? outer : inner;
        const float ang = 180.f * static_cast<float>(i) / static_cast<float>(tips) * kDeg;
        out.push_back({c.x + r * std::sin(ang), c.y - r * std::cos(ang)});
    }
    return out;
}

}  // namespace sdf

namespace paint {

Paint Vertical(Color top, Color bottom, float y0, float y1) {
    // Clamping keeps the plain top colour above y0 and the plain bottom colour below y1.
    return [=](Vec p) { return top.Lerp(bottom, Clamp01((p.y - y0) / (y1 - y0))); };
}

Paint Radial(Vec c, float r, Color inner, Color outer) {
    return [=](Vec p) { return inner.Lerp(outer, Clamp01(std::hypot(p.x - c.x, p.y - c.y) / r)); };
}

}  // namespace paint

}  // namespace boardart
