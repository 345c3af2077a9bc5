/*
 * Draws the sprites of the in-game display and returns them in one atlas under "hud_" names.
 * MakeHudAtlas takes the larger pieces from helpers that each return a finished Canvas and draws
 * the small beads and the dot in place. The plates are built in layers, from shadow or rim through
 * the face to the gloss, so the order of the fills matters. Stretchable plates are added with four
 * extra numbers that belong to their corner sizes and have to follow them.
 */
#include "HudArt.h"

#include <algorithm>
#include <cmath>

namespace artgen {

namespace {

const Rgba kShadow{0, 0, 0, 0.3f};

// The top board: a deep violet plate with a candy-pink rim and a soft gloss.
Canvas TopBoard() {
    constexpr int kW = 160, kH = 120;
    Canvas c(kW, kH);
    // The body stops 6 pixels above the image's bottom but 2 from the other sides, which leaves
    // room for the shadow, grown by 3, to show below it.
    const auto body = shape::RoundedRect(2, 2, kW - 4, kH - 8, 36);
    c.Fill(body, kShadow, 3);
    c.Fill(body, Vertical(Rgba::Hex(0xF58BB8), Rgba::Hex(0xC24B86), 2, kH - 8));
    // Inset by 8 on all sides with a radius 8 smaller (36 to 28), so the pink rim keeps an even
    // width round the corners.
    const auto face = shape::RoundedRect(10, 10, kW - 20, kH - 24, 28);
    c.Fill(face, Vertical(Rgba::Hex(0x5B2A8E), Rgba::Hex(0x3A1766), 10, kH - 24));
    c.Fill(shape::RoundedRect(18, 14, kW - 36, 16, 8), Rgba{1, 1, 1, 0.12f});
    return c;
}

// A goal slot: a lighter inset with a rounded edge.
Canvas GoalSlot() {
    constexpr int kS = 64;
    Canvas c(kS, kS);
    const auto box = shape::RoundedRect(2, 2, kS - 4, kS - 4, 18);
    c.Fill(box, Rgba::Hex(0x2A0F4D, 0.9f));
    c.Stroke(box, Rgba::Hex(0x9E6BE0, 0.8f), 2);
    return c;
}

// The move counter's round plate: a gold ring around a cream face.
Canvas MovesPlate() {
    constexpr int kS = 128;
    Canvas c(kS, kS);
    const Point centre{kS / 2.f, kS / 2.f};
    c.Fill(shape::Circle(centre, 60), kShadow, 3);
    c.Fill(shape::Circle(centre, 60), Vertical(Rgba::Hex(0xFFE27A), Rgba::Hex(0xE39A1E), 4, 120));
    // Radius 50 inside 60 leaves a 10-pixel gold ring. Both gradients span their own circle, here
    // y = 14 to 114, so a changed radius needs new gradient numbers.
    c.Fill(shape::Circle(centre, 50), Vertical(Rgba::Hex(0xFFF8E6), Rgba::Hex(0xFFE1B0), 14, 100));
    c.Fill(shape::RoundedRect(36, 20, 56, 14, 7), Rgba{1, 1, 1, 0.5f});
    return c;
}

// A five-point star; lit or dim.
Canvas StarMark(bool lit) {
    constexpr int kS = 56;
    Canvas c(kS, kS);
    const Point centre{kS / 2.f, kS / 2.f + 1};
    // Both states use this one outline, so the lit star fits exactly over the dim one.
    const auto star = shape::Polygon(shape::Star(centre, 26, 12, 5));
    c.Fill(star, kShadow, 2);
    if (lit) {
        c.Fill(star, Vertical(Rgba::Hex(0xFFF2A0), Rgba::Hex(0xF5A300), 4, 48));
        c.Stroke(star, Rgba::Hex(0xB86A00), 2);
        c.Fill(shape::Circle({centre.x - 5, centre.y - 7}, 4), Rgba{1, 1, 1, 0.7f});
    } else {
        c.Fill(star, Rgba::Hex(0x2A1148));
        c.Stroke(star, Rgba::Hex(0x9E6BE0), 2);
    }
    return c;
}

// A green check for a met goal.
Canvas Check() {
    constexpr int kS = 48;
    Canvas c(kS, kS);
    c.Fill(shape::Circle({24, 24}, 22), Vertical(Rgba::Hex(0x8BEA6A), Rgba::Hex(0x2EA340), 2, 44));
    // Builds a thick line as a rectangle, moving both ends by half the width along the normal.
    // From (13, 24) to (21, 33) at width 7 the shift is about (-2.6, 2.3). The ends must differ,
    // or len is 0 and the division fails.
    auto bar = [](Point a, Point b, float w) {
        const float dx = b.x - a.x, dy = b.y - a.y;
        const float len = std::sqrt(dx * dx + dy * dy);
        const float nx = -dy / len * w / 2, ny = dx / len * w / 2;
        return shape::Polygon(
            {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}});
    };
    c.Fill(bar({13, 24}, {21, 33}, 7), Rgba{1, 1, 1, 1});
    // Starts 2 pixels left of where the first bar ends, so the two overlap and close the corner of
    // the tick.
    c.Fill(bar({19, 33}, {36, 15}, 7), Rgba{1, 1, 1, 1});
    return c;
}

// A soft ring that flashes when a goal sprite lands.
Canvas Flash() {
    constexpr int kS = 96;
    Canvas c(kS, kS);
    const Point centre{kS / 2.f, kS / 2.f};
    c.Fill(shape::Circle(centre, 46), [=](float x, float y) {
        // Distance from the centre as a share of the radius. Alpha peaks at 0.8 where r is 0.75
        // and reaches 0 at 0.5 and 1, so the ring fades out both ways.
        const float r = std::hypot(x - centre.x, y - centre.y) / 46;
        return Rgba{1, 0.95f, 0.7f, std::clamp(1 - std::abs(r - 0.75f) / 0.25f, 0.f, 1.f) * 0.8f};
    });
    return c;
}

// The plate behind the score and the warning: a pill of a dark glass.
Canvas Pill(Rgba face, Rgba rim) {
    constexpr int kW = 96, kH = 48;
    Canvas c(kW, kH);
    const auto body = shape::RoundedRect(2, 2, kW - 4, kH - 4, 20);
    c.Fill(body, face);
    c.Stroke(body, rim, 2);
    c.Fill(shape::RoundedRect(12, 6, kW - 24, 8, 4), Rgba{1, 1, 1, 0.15f});
    return c;
}

}  // namespace

Atlas MakeHudAtlas() {
    Atlas a;
    a.Add("hud_top_board", TopBoard(), {44, 44, 40, 44});
    a.Add("hud_goal_slot", GoalSlot(), {22, 22, 22, 22});
    a.Add("hud_moves_plate", MovesPlate());
    Canvas bead(24, 24);
    bead.Fill(shape::Circle({12, 12}, 11), Vertical(Rgba::Hex(0xFFF2A0), Rgba::Hex(0xFF9F1C), 1, 22));
    bead.Fill(shape::Circle({9, 8}, 3), Rgba{1, 1, 1, 0.6f});
    a.Add("hud_bead", bead);
    // Same image size and centre as the lit bead, but its outer edge is at 10 pixels against 11,
    // so the lit one covers it completely.
    Canvas dim(24, 24);
    dim.Fill(shape::Circle({12, 12}, 9), Rgba::Hex(0x1E0B38));
    dim.Stroke(shape::Circle({12, 12}, 9), Rgba::Hex(0x9E6BE0, 0.7f), 2);
    a.Add("hud_bead_dim", dim);
    a.Add("hud_star_mark", StarMark(false));
    a.Add("hud_star_lit", StarMark(true));
    a.Add("hud_check", Check());
    a.Add("hud_flash", Flash());
    // The 22 is the pill's 2-pixel margin plus its corner radius of 20; change them together.
    a.Add("hud_pill", Pill(Rgba::Hex(0x2A0F4D, 0.85f), Rgba::Hex(0x9E6BE0, 0.9f)), {22, 22, 0, 0});
    a.Add("hud_warning", Pill(Darker(Rgba::Hex(0xE8515C), 0.1f), Rgba::Hex(0xFFE0A0)), {22, 22, 0, 0});
    Canvas dot(4, 4);
    dot.Fill(shape::Circle({2, 2}, 2), Rgba::Hex(0xFFFFFF));
    a.Add("hud_dot", dot);
    return a;
}

}  // namespace artgen
