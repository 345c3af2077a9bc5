/*
 * Draws the frames, buttons, icons and gauges of the windows and collects them in one atlas under
 * fixed names. Each sprite function paints a fresh Canvas from back to front with hard-coded pixel
 * positions: shadow or rim first, then the shaded face, then marks and highlights. Sprites meant
 * to stretch are added with borders that must cover their rounded corners, so a change of radius
 * or margin in a function also concerns its border values in the atlas list.
 */
#include "WindowArt.h"

#include <algorithm>
#include <cmath>

namespace artgen {

namespace {

const Rgba kWhite{1, 1, 1, 1};
const Rgba kShadow{0, 0, 0, 0.28f};
const Rgba kInk = Rgba::Hex(0x3B1F5E);

// A shape with a rim `grow` pixels wide and a face shaded from `top` to `bottom` over [y0, y0 + h].
void Rimmed(Canvas& c, const Canvas::Distance& shape, Rgba rim, Rgba top, Rgba bottom, float y0, float h,
            float grow = 3) {
    // The rim is the same shape grown outwards. It has to be filled first, because the face then
    // covers everything but the outer `grow` pixels.
    c.Fill(shape, rim, grow);
    c.Fill(shape, Vertical(top, bottom, y0, h));
}

// A round icon face: a darker rim below a face lit from the top.
void RoundFace(Canvas& c, Rgba face) {
    // The two circles differ only by 4 pixels in y, so the darker one shows as a crescent under
    // the face. The positions assume a 96-pixel canvas.
    c.Fill(shape::Circle({48, 50}, 44), Darker(face, 0.4f));
    c.Fill(shape::Circle({48, 46}, 44), Vertical(Lighter(face, 0.3f), face, 2, 88));
}

// The window body: a soft shadow, a thick violet rim and a cream face with a gloss at the top.
Canvas Frame() {
    constexpr int kS = 120;
    Canvas c(kS, kS);
    // The body spans x 4 to 116 and y 4 to 114; the shadow grows 4 pixels beyond it and so just
    // reaches the canvas edge at the left, top and right.
    const auto outer = shape::RoundedRect(4, 4, kS - 8, kS - 10, 34);
    c.Fill(outer, kShadow, 4);
    c.Fill(outer, Vertical(Rgba::Hex(0x9C5BD6), Rgba::Hex(0x6A32A8), 4, kS - 10));
    // The cream face spans x 14 to 106 and y 14 to 102, leaving a violet rim 10 pixels wide at the
    // sides and top and 12 at the bottom.
    const auto face = shape::RoundedRect(14, 14, kS - 28, kS - 32, 24);
    c.Fill(face, Vertical(Rgba::Hex(0xFFF9EC), Rgba::Hex(0xFFE9C4), 14, kS - 32));
    c.Stroke(face, Rgba::Hex(0x4E2385, 0.5f), 2);
    return c;
}

// A lighter inset panel for groups inside a window (goals, offers).
Canvas Inset() {
    constexpr int kS = 64;
    Canvas c(kS, kS);
    const auto box = shape::RoundedRect(2, 2, kS - 4, kS - 4, 18);
    c.Fill(box, Rgba::Hex(0xF3D9A8));
    // The lighter box starts one pixel lower than a centred one would, so the darker edge is 3
    // pixels at the top and 2 on the other sides.
    c.Fill(shape::RoundedRect(4, 5, kS - 8, kS - 9, 16), Rgba::Hex(0xFFF3DA));
    return c;
}

// The title ribbon: a pink band with folded tails.
Canvas Ribbon() {
    constexpr int kW = 160, kH = 84;
    Canvas c(kW, kH);
    const Rgba tail = Rgba::Hex(0xB8325E);
    // The fifth point, (14, 48), cuts the notch into the tail's outer end. The inner end runs to x
    // 36, under the band that starts at x 18, so no gap can show between them.
    c.Fill(shape::Polygon({{0, 22}, {36, 22}, {36, 74}, {0, 74}, {14, 48}}), tail);
    c.Fill(shape::Polygon({{kW, 22}, {kW - 36, 22}, {kW - 36, 74}, {kW, 74}, {kW - 14, 48}}), tail);
    const auto band = shape::RoundedRect(18, 8, kW - 36, 62, 14);
    c.Fill(band, kShadow, 3);
    c.Fill(band, Vertical(Rgba::Hex(0xFF7BA6), Rgba::Hex(0xE0457A), 8, 62));
    c.Fill(shape::RoundedRect(26, 13, kW - 52, 16, 8), Rgba{1, 1, 1, 0.25f});
    return c;
}

// A candy button of one colour: a darker base below a glossy face.
Canvas Button(unsigned colour) {
    constexpr int kW = 120, kH = 72;
    Canvas c(kW, kH);
    const Rgba body = Rgba::Hex(colour);
    // The base spans y 6 to 70 and the face y 2 to 62, so 8 pixels of the darker base stay visible
    // below and give the button its thickness.
    c.Fill(shape::RoundedRect(2, 6, kW - 4, kH - 8, 26), Darker(body, 0.4f));
    const auto face = shape::RoundedRect(2, 2, kW - 4, kH - 12, 26);
    c.Fill(face, Vertical(Lighter(body, 0.3f), body, 2, kH - 12));
    c.Fill(shape::RoundedRect(12, 6, kW - 24, 18, 9), Rgba{1, 1, 1, 0.3f});
    c.Stroke(face, Darker(body, 0.25f), 2);
    return c;
}

// Layers shrink towards the front: a white disc of radius 36 under a red one of 30 leaves a white
// ring 6 pixels wide, and the shadow shows 2 pixels below.
Canvas CloseButton() {
    constexpr int kS = 80;
    Canvas c(kS, kS);
    const Rgba red = Rgba::Hex(0xE8413C);
    c.Fill(shape::Circle({40, 42}, 36), kShadow);
    c.Fill(shape::Circle({40, 40}, 36), kWhite);
    c.Fill(shape::Circle({40, 40}, 30), Vertical(Lighter(red, 0.25f), Darker(red, 0.15f), 10, 60));
    c.Fill(shape::Bar({27, 27}, {53, 53}, 10), kWhite);
    c.Fill(shape::Bar({53, 27}, {27, 53}, 10), kWhite);
    return c;
}

// Opaque white in every pixel: no darkness or transparency is painted in. Being flat, it can be
// scaled to any size without a visible change.
Canvas Dimmer() {
    Canvas c(8, 8);
    c.Fill([](float, float) { return -1.f; }, kWhite);
    return c;
}

// Both states use the same star and rim width, so one can replace the other in place without a
// shift. Only the lit star gets a highlight.
Canvas StarSprite(bool on) {
    constexpr int kS = 120;
    Canvas c(kS, kS);
    const auto star = shape::Polygon(shape::Star({60, 64}, 56, 26, 5));
    if (on) {
        Rimmed(c, star, Rgba::Hex(0xC97A00), Rgba::Hex(0xFFF17A), Rgba::Hex(0xFFB300), 8, 100, 4);
        c.Fill(shape::Circle({46, 46}, 9), Rgba{1, 1, 1, 0.6f});
    } else {
        Rimmed(c, star, Rgba::Hex(0x7A6A8C), Rgba::Hex(0xD2C8DC), Rgba::Hex(0xA89BB8), 8, 100, 4);
    }
    return c;
}

// Uses the 4-pixel offset of RoundFace, but with its own base colour instead of one derived from
// the face.
Canvas Coin() {
    constexpr int kS = 96;
    Canvas c(kS, kS);
    c.Fill(shape::Circle({48, 50}, 44), Rgba::Hex(0xB86E00));
    c.Fill(shape::Circle({48, 46}, 44), Vertical(Rgba::Hex(0xFFE066), Rgba::Hex(0xF5A300), 2, 88));
    c.Stroke(shape::Circle({48, 46}, 32), Rgba::Hex(0xD88A00), 4);
    c.Fill(shape::Polygon(shape::Star({48, 46}, 20, 9, 5)), Rgba::Hex(0xFFF4B8));
    return c;
}

Canvas Heart() {
    constexpr int kS = 96;
    Canvas c(kS, kS);
    const Rgba red = Rgba::Hex(0xF0506E);
    // Joins two circles and a triangle: the smallest of the three distances is negative wherever a
    // point lies inside at least one part. `grow` enlarges the parts themselves, so the radius
    // goes from 22 to 25 for the rim. The result captures the parts by value because it outlives
    // this call.
    auto heart = [](float grow) {
        const auto l = shape::Circle({31, 36}, 22 + grow);
        const auto r = shape::Circle({65, 36}, 22 + grow);
        const auto v = shape::Polygon({{12 - grow, 46}, {84 + grow, 46}, {48, 86 + grow}});
        return Canvas::Distance([=](float x, float y) { return std::min({l(x, y), r(x, y), v(x, y)}); });
    };
    c.Fill(heart(3), Darker(red, 0.35f));
    c.Fill(heart(0), Vertical(Lighter(red, 0.3f), red, 14, 72));
    c.Fill(shape::Circle({28, 30}, 7), Rgba{1, 1, 1, 0.6f});
    return c;
}

// Moves: a round badge with a curved arrow.
Canvas Moves() {
    constexpr int kS = 96;
    Canvas c(kS, kS);
    RoundFace(c, Rgba::Hex(0x3D9BE9));
    const auto ring = shape::Circle({48, 48}, 22);
    // Taking abs() of the circle's distance and subtracting 5 turns the disc into a band from
    // radius 17 to 27. Adding 100 pushes the upper right quarter outside: at (64, 32) the value is
    // about -4.4 before and 95.6 after, so that quarter stays unpainted.
    c.Fill([ring](float x, float y) { return std::abs(ring(x, y)) - 5 + (x > 48 && y < 48 ? 100.f : 0.f); },
           kWhite);
    // The arrow head's base is centred on (48, 26), where the band ends at the top of the gap, and
    // its tip points into the gap.
    c.Fill(shape::Polygon({{48, 12}, {68, 26}, {48, 40}}), kWhite);
    return c;
}

Canvas Bomb(bool cross) {
    constexpr int kS = 96;
    Canvas c(kS, kS);
    const Rgba body = Rgba::Hex(0x3A3F5C);
    // The fuse comes before the body, which hides its lower end: (60, 30) is about 30.5 from the
    // body's centre, inside the radius of 34.
    c.Fill(shape::Bar({60, 30}, {72, 16}, 8), Rgba::Hex(0xB08850));
    c.Fill(shape::Polygon(shape::Star({76, 12}, 12, 5, 6)), Rgba::Hex(0xFFC23A));
    c.Fill(shape::Circle({44, 56}, 34), Darker(body, 0.4f), 2);
    c.Fill(shape::Circle({44, 56}, 34), Vertical(Lighter(body, 0.35f), body, 22, 68));
    if (cross) {
        // Both bars are centred on (44, 56), the centre of the body. The highlight is painted
        // after them and lies on top.
        c.Fill(shape::RoundedRect(38, 30, 12, 52, 5), Rgba::Hex(0xFF6A5A));
        c.Fill(shape::RoundedRect(18, 50, 52, 12, 5), Rgba::Hex(0xFF6A5A));
    }
    c.Fill(shape::Circle({32, 44}, 7), Rgba{1, 1, 1, 0.5f});
    return c;
}

Canvas Rainbow() {
    constexpr int kS = 96;
    Canvas c(kS, kS);
    const unsigned rings[] = {0xE8413C, 0xF28C28, 0xF5C518, 0x47B84B, 0x3D7DE0, 0x9B4FD1};
    c.Fill(shape::Circle({48, 48}, 44), Rgba::Hex(0x4E2385));
    // Discs shrink from radius 40 to 10 in steps of 6, each covering the middle of the one before,
    // so 6-pixel rings remain. Painting them in the opposite order would leave only the largest
    // visible.
    for (int i = 0; i < 6; ++i)
        c.Fill(shape::Circle({48, 48}, 40 - 6.f * static_cast<float>(i)), Rgba::Hex(rings[i]));
    c.Fill(shape::Circle({36, 34}, 7), Rgba{1, 1, 1, 0.6f});
    return c;
}

Canvas TimeBomb() {
    constexpr int kS = 96;
    Canvas c(kS, kS);
    c.Fill(shape::Circle({48, 52}, 40), Rgba::Hex(0x8C1F1F));
    c.Fill(shape::Circle({48, 50}, 40), Vertical(Rgba::Hex(0xFF6B5A), Rgba::Hex(0xC8302A), 10, 80));
    c.Fill(shape::Circle({48, 50}, 26), Rgba::Hex(0xFFF6E8));
    // Both clock hands start at the dial's centre, (48, 50), and end inside its radius of 26.
    c.Fill(shape::Bar({48, 50}, {48, 32}, 5), kInk);
    c.Fill(shape::Bar({48, 50}, {61, 56}, 5), kInk);
    c.Fill(shape::RoundedRect(40, 2, 16, 12, 3), Rgba::Hex(0x5A5F7C));
    return c;
}

// The three tools: hammer, cross bomb, colour thunder.
Canvas Hammer() {
    constexpr int kS = 96;
    Canvas c(kS, kS);
    c.Fill(shape::Bar({30, 82}, {62, 36}, 12), Rgba::Hex(0x8A5A2B), 2);
    c.Fill(shape::Bar({30, 82}, {62, 36}, 12), Rgba::Hex(0xC98B4A));
    // The head is drawn over the handle's upper end. Its axis (46, 32) is perpendicular to the
    // handle's (32, -46), so moving an end point of one bar means adjusting the other.
    Rimmed(c, shape::Bar({40, 14}, {86, 46}, 30), Rgba::Hex(0x4A4F6A), Rgba::Hex(0xC8CEE0),
           Rgba::Hex(0x7C8298), 4, 60, 2);
    return c;
}

Canvas Thunder() {
    constexpr int kS = 96;
    Canvas c(kS, kS);
    const Rgba rim = Rgba::Hex(0xB87A00);
    // Two triangles overlap between y 40 and 54 to form the bolt. The second is drawn later, so
    // its rim crosses the first, and each has its own gradient.
    Rimmed(c, shape::Polygon({{56, 4}, {22, 54}, {50, 54}}), rim, Rgba::Hex(0xFFF59A), Rgba::Hex(0xFFC400), 4,
           50);
    Rimmed(c, shape::Polygon({{40, 92}, {74, 40}, {46, 40}}), rim, Rgba::Hex(0xFFE066), Rgba::Hex(0xFF9F00),
           40, 52);
    return c;
}

// A starburst badge for free offers (its text is a label over it).
Canvas FreeBadge() {
    constexpr int kS = 128;
    Canvas c(kS, kS);
    // Tips at 62 and notches at 50 make a shallow burst. With the rim of 2 the tips reach 64, half
    // the canvas, so there is no room for a larger one.
    const auto burst = shape::Polygon(shape::Star({64, 64}, 62, 50, 14));
    c.Fill(burst, Rgba::Hex(0x1E8F3A), 2);
    c.Fill(burst, Vertical(Rgba::Hex(0x7CE08A), Rgba::Hex(0x2FB54B), 4, 120));
    c.Stroke(shape::Circle({64, 64}, 42), Rgba{1, 1, 1, 0.7f}, 3);
    return c;
}

Canvas Gauge(bool fill) {
    constexpr int kW = 96, kH = 28;
    Canvas c(kW, kH);
    // Background and fill share this outline, so the fill lies exactly over the background when
    // both are drawn at the same size.
    const auto bar = shape::RoundedRect(1, 1, kW - 2, kH - 2, 13);
    if (fill)
        c.Fill(bar, Vertical(Rgba::Hex(0x9BF06A), Rgba::Hex(0x3CB44B), 1, kH - 2));
    else {
        c.Fill(bar, Rgba::Hex(0x4E2385, 0.9f));
        c.Stroke(bar, kWhite, 2);
    }
    return c;
}

// Sound switches: a speaker (effects) and a note (music), each on a round face.
Canvas SoundIcon(bool music, bool on) {
    constexpr int kS = 96;
    Canvas c(kS, kS);
    RoundFace(c, on ? Rgba::Hex(0x47B84B) : Rgba::Hex(0x9A90A8));
    if (music) {
        c.Fill(shape::Circle({36, 62}, 10), kWhite);
        c.Fill(shape::Circle({62, 56}, 10), kWhite);
        c.Fill(shape::RoundedRect(41, 24, 6, 40, 2), kWhite);
        c.Fill(shape::RoundedRect(67, 18, 6, 40, 2), kWhite);
        // The beam runs between x 44 and 70, the middles of the two stems, and slopes with their
        // tops.
        c.Fill(shape::Bar({44, 26}, {70, 20}, 8), kWhite);
    } else {
        c.Fill(shape::RoundedRect(24, 36, 16, 22, 3), kWhite);
        c.Fill(shape::Polygon({{34, 46}, {56, 24}, {56, 70}}), kWhite);
        c.Fill(shape::RoundedRect(62, 40, 6, 14, 3), kWhite);
        c.Fill(shape::RoundedRect(72, 34, 6, 26, 3), kWhite);
    }
    // The strike goes last so that it crosses the symbol as well as the face.
    if (!on)
        c.Fill(shape::Bar({22, 74}, {74, 20}, 8), Rgba::Hex(0xE8413C));
    return c;
}

// A play triangle on a television: the mark of offers paid by watching an ad.
Canvas AdIcon() {
    constexpr int kS = 96;
    Canvas c(kS, kS);
    const auto screen = shape::RoundedRect(8, 18, 80, 60, 12);
    c.Fill(screen, Rgba::Hex(0x2A2F4A), 3);
    c.Fill(screen, Vertical(Rgba::Hex(0x5BC8F5), Rgba::Hex(0x2D86D8), 18, 60));
    c.Fill(shape::Polygon({{40, 34}, {62, 48}, {40, 62}}), kWhite);
    // The aerials end on the screen's top edge at y 18, forming a V above it.
    c.Fill(shape::Bar({34, 6}, {46, 18}, 4), Rgba::Hex(0x2A2F4A));
    c.Fill(shape::Bar({62, 6}, {50, 18}, 4), Rgba::Hex(0x2A2F4A));
    return c;
}

}  // namespace

Atlas MakeWindowAtlas() {
    Atlas a;
    // The corners of rim and face end 38 pixels from the left, top and right edges, within 40. At
    // the bottom the face's corner begins at y 78, 42 from the edge, which is why that border is
    // 44.
    a.Add("win_frame", Frame(), {40, 40, 40, 44});
    a.Add("win_inset", Inset(), {20, 20, 20, 20});
    a.Add("win_ribbon", Ribbon(), {44, 44, 0, 0});
    const struct {
        const char* name;
        unsigned colour;
    } buttons[] = {{"btn_green", 0x4CC25A},
                   {"btn_blue", 0x3D9BE9},
                   {"btn_orange", 0xF7A234},
                   {"btn_red", 0xE8515C},
                   {"btn_purple", 0x9B5BD6}};
    // One border fits all colours because Button changes only the paint: margin 2 plus radius 26
    // gives 28, inside 30.
    for (const auto& b : buttons)
        a.Add(b.name, Button(b.colour), {30, 30, 0, 0});
    a.Add("btn_close", CloseButton());
    a.Add("win_dim", Dimmer());
    a.Add("star_on", StarSprite(true));
    a.Add("star_off", StarSprite(false));
    a.Add("gold_01", Coin());
    a.Add("icon_heart", Heart());
    a.Add("icon_moves", Moves());
    a.Add("icon_bomb", Bomb(false));
    a.Add("icon_rainbow", Rainbow());
    a.Add("icon_timebomb", TimeBomb());
    a.Add("icon_ad", AdIcon());
    a.Add("item_01", Hammer());
    a.Add("item_02", Bomb(true));
    a.Add("item_03", Thunder());
    a.Add("badge_free", FreeBadge());
    a.Add("gauge_bg", Gauge(false), {14, 14, 0, 0});
    a.Add("gauge_fill", Gauge(true), {14, 14, 0, 0});
    // The first argument picks the note over the speaker, the second the lit state.
    a.Add("sound_on", SoundIcon(false, true));
    a.Add("sound_off", SoundIcon(false, false));
    a.Add("music_on", SoundIcon(true, true));
    a.Add("music_off", SoundIcon(true, false));
    return a;
}

}  // namespace artgen
