/*
 * Paints the logo and title-screen sprites in code and gathers them into two atlases. Each sprite
 * function makes its own Canvas, lays shapes over one another from back to front and returns it,
 * so the order of the calls decides what stays visible. Shapes are distance functions, negative
 * inside. The logo and the title banner draw their pieces from one shared table.
 */
#include "TitleArt.h"

#include <algorithm>
#include <cmath>

namespace artgen {

namespace {

// The six piece colours, each with its own shape, as the board shows them.
struct Candy {
    unsigned colour;
    int corners;  // 0: circle, negative: star with that many tips
};
// The order matters: LogoSprite picks pieces by index and TitleLogo walks the table from the
// start.
constexpr Candy kCandies[] = {{0xE8413C, 0}, {0xF5C518, -5}, {0x47B84B, 3},
                              {0x3D7DE0, 4}, {0x9B4FD1, 6},  {0xF28C28, 8}};

Canvas::Distance CandyShape(const Candy& c, Point at, float radius) {
    if (c.corners == 0)
        return shape::Circle(at, radius);
    // For -5 at radius 40 this gives 5 tips at radius 44 and notches at radius 20.
    if (c.corners < 0)
        return shape::Polygon(shape::Star(at, radius * 1.1f, radius * 0.5f, -c.corners));
    const float turn = c.corners == 4 ? 45.f : 0.f;
    const float scale = c.corners == 3 ? 1.2f : 1.f;  // triangles look small at the same radius
    return shape::Polygon(shape::RegularPolygon(at, radius * scale, c.corners, turn));
}

// A glossy candy: darker rim, body, and a soft highlight at the upper left.
void DrawCandy(Canvas& canvas, const Candy& c, Point at, float radius) {
    const Rgba body = Rgba::Hex(c.colour);
    const Rgba rim = Rgba::Mix(body, Rgba{0, 0, 0, 1}, 0.35f);
    const auto shapeFn = CandyShape(c, at, radius);
    // The rim goes first and 3 pixels wider, so the body drawn next leaves just that edge showing.
    canvas.Fill(shapeFn, rim, 3);
    canvas.Fill(shapeFn, [&](float, float y) {
        // With at.y 175 and radius 62, t runs from 0 at y 113 to 1 at y 237. Stars and triangles
        // reach past the radius, so the clamp keeps t in range there.
        const float t = std::clamp((y - (at.y - radius)) / (2 * radius), 0.f, 1.f);
        return Rgba::Mix(Rgba::Mix(body, Rgba{1, 1, 1, 1}, 0.25f), body, t);
    });
    canvas.Fill(shape::Circle({at.x - radius * 0.3f, at.y - radius * 0.35f}, radius * 0.22f),
                Rgba{1, 1, 1, 0.55f});
}

Canvas LogoSprite() {
    constexpr int kSize = 420;
    Canvas c(kSize, kSize);
    const auto tile = shape::RoundedRect(10, 10, kSize - 20, kSize - 20, 80);
    c.Fill(tile, Rgba{0, 0, 0, 0.25f}, 6);
    c.Fill(tile, [](float, float y) {
        return Rgba::Mix(Rgba::Hex(0xFF7A59), Rgba::Hex(0xE2445C), y / static_cast<float>(kSize));
    });
    c.Stroke(shape::RoundedRect(34, 34, kSize - 68, kSize - 68, 60), Rgba{1, 1, 1, 0.9f}, 8);
    // Three pieces caught mid-swap: the studio's mark.
    DrawCandy(c, kCandies[3], {140, 175}, 62);
    DrawCandy(c, kCandies[1], {280, 175}, 62);
    DrawCandy(c, kCandies[0], {210, 290}, 62);
    return c;
}

Canvas TitleBackground() {
    Canvas c(32, 256);
    // A distance of -1 everywhere puts every pixel inside. The colour varies only with y, so a
    // narrow canvas is enough.
    c.Fill([](float, float) { return -1.f; },
           [](float, float y) { return Rgba::Mix(Rgba::Hex(0x6FC6F2), Rgba::Hex(0xF6A8C8), y / 256.f); });
    return c;
}

Canvas TitleLogo() {
    constexpr int kW = 720, kH = 380;
    Canvas c(kW, kH);
    const auto banner = shape::RoundedRect(20, 60, kW - 40, 260, 70);
    c.Fill(banner, Rgba{0, 0, 0, 0.3f}, 8);
    c.Fill(banner, [](float, float y) {
        return Rgba::Mix(Rgba::Hex(0xC94FD8), Rgba::Hex(0x6A2FB0), (y - 60) / 260.f);
    });
    c.Fill(shape::RoundedRect(60, 84, kW - 120, 60, 30), Rgba{1, 1, 1, 0.18f});  // gloss
    c.Stroke(shape::RoundedRect(40, 80, kW - 80, 220, 54), Rgba{1, 1, 1, 0.8f}, 6);
    // The six pieces in a wave across the banner.
    for (int i = 0; i < 6; ++i) {
        // Centres run from x 115 to 605, evenly about the middle at 360, and alternate between y
        // 176 and 204.
        const float x = 115.f + 98.f * static_cast<float>(i);
        const float y = 190.f + (i % 2 == 0 ? -14.f : 14.f);
        DrawCandy(c, kCandies[i], {x, y}, 40);
    }
    return c;
}

Canvas BarBackground() {
    Canvas c(96, 44);
    const auto bar = shape::RoundedRect(2, 2, 92, 40, 20);
    c.Fill(bar, Rgba::Hex(0x3B1F5E, 0.85f));
    c.Stroke(bar, Rgba{1, 1, 1, 0.9f}, 3);
    return c;
}

Canvas BarFill() {
    Canvas c(600, 28);
    c.Fill(shape::RoundedRect(1, 1, 598, 26, 13),
           [](float, float y) { return Rgba::Mix(Rgba::Hex(0xFFE27A), Rgba::Hex(0xF59E1B), y / 28.f); });
    return c;
}

}  // namespace

Atlas MakeLogoAtlas() {
    Atlas a;
    a.Add("logo", LogoSprite());
    return a;
}

Atlas MakeTitleAtlas() {
    Atlas a;
    a.Add("title_bg", TitleBackground());
    a.Add("title_logo", TitleLogo());
    // Borders of 22 take in the 2-pixel margin plus the corner radius of 20, which keeps the round
    // ends out of the stretched middle.
    a.Add("loading_bar_bg", BarBackground(), {22, 22, 0, 0});
    a.Add("loading_bar_fill", BarFill());
    return a;
}

}  // namespace artgen
