/*
 * Draws the sprites of the stage map and returns them in one atlas under "map_" names.
 * MakeMapAtlas calls a helper for each larger picture, while the round menu buttons go through
 * RoundButton, which lays down a Disc and lets a lambda paint the symbol on top. Disc and
 * StarShape hold the shared glossy look, scaled by a radius. Pictures are stacked from back to
 * front, so moving a fill changes what stays visible. Scattered details follow fixed formulas,
 * which keeps the output reproducible.
 */
#include "MapArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace artgen {

namespace {

const Rgba kWhite{1, 1, 1, 1};
const Rgba kShadow{0, 0, 0, 0.28f};
const Rgba kGold = Rgba::Hex(0xFFC93C);
const Rgba kGoldDark = Rgba::Hex(0xD98A12);

// A glossy disc: darker rim below, gradient face, highlight at the upper left.
void Disc(Canvas& c, Point at, float r, Rgba body) {
    // Shadow and dark rim are the same circle moved down by 4 and 3 pixels, so they show mainly
    // below the face and give the disc its thickness. The image needs r + 6 pixels below the
    // centre: a button with r = 44 at y = 48 ends at 98 of 100.
    c.Fill(shape::Circle({at.x, at.y + 4}, r), kShadow, 2);
    c.Fill(shape::Circle({at.x, at.y + 3}, r), Darker(body, 0.35f));
    c.Fill(shape::Circle(at, r - 1), Vertical(Lighter(body, 0.35f), body, at.y - r, 2 * r));
    // The light ring sits 5 pixels inside the edge whatever the size, so r has to be well above 5.
    c.Stroke(shape::Circle(at, r - 5), Rgba{1, 1, 1, 0.55f}, 3);
    c.Fill(shape::Circle({at.x - r * 0.35f, at.y - r * 0.42f}, r * 0.22f), Rgba{1, 1, 1, 0.45f});
}

void StarShape(Canvas& c, Point at, float r, Rgba body, Rgba rim) {
    const auto star = shape::Polygon(shape::Star(at, r, r * 0.48f, 5));
    c.Fill(star, rim, 2.5f);
    c.Fill(star, Vertical(Lighter(body, 0.3f), body, at.y - r, 2 * r));
    c.Fill(shape::Circle({at.x - r * 0.2f, at.y - r * 0.3f}, r * 0.16f), Rgba{1, 1, 1, 0.5f});
}

// Sky over rolling meadows, with a few soft clouds: the backdrop the path scrolls over.
Canvas Background() {
    constexpr int kW = 360, kH = 850;
    Canvas c(kW, kH);
    // A constant negative distance counts as inside everywhere, so this fills the whole image. The
    // gradient ends at y = 382, below the first ridge, where the hills have already taken over.
    c.Fill([](float, float) { return -1.f; },
           Vertical(Rgba::Hex(0x8ED8F8), Rgba::Hex(0xCFF3D2), 0, kH * 0.45f));
    // Hills, back to front, each a little darker green.
    const unsigned hills[] = {0xA8E08C, 0x8BD06E, 0x72BF58, 0x5FAE4A};
    for (int i = 0; i < 4; ++i) {
        // Ridges lie 150 pixels apart and swing by 34, so neighbours stay at least 82 pixels apart
        // and never cross. The phase keeps their waves from lining up.
        const float base = 260.f + 150.f * static_cast<float>(i);
        const float phase = 1.3f * static_cast<float>(i);
        // Ridge height minus y: as y grows downwards, the value is negative below the ridge and
        // the hill fills to the bottom. With the ridge at 260, y = 300 gives -40 (inside) and y =
        // 200 gives 60 (outside). Each hill covers the lower part of the one before, hence the
        // back-to-front order.
        c.Fill([=](float x, float y) { return (base + 34.f * std::sin(x / 55.f + phase)) - y; },
               Rgba::Hex(hills[i]));
    }
    // Flowers scattered over the meadow (a fixed pattern, reproducible).
    const unsigned petals[] = {0xFFFFFF, 0xFFD6E8, 0xFFF1A8};
    for (int i = 0; i < 60; ++i) {
        // The remainders wrap the steps back into the picture: flower 10 has x = 381 - 360 = 21
        // and y = 320 + (901 - 500) = 721. Starting at 320 keeps the flowers below the first
        // ridge, which reaches down to 294 at most.
        const float x = std::fmod(37.f * static_cast<float>(i) + 11.f, static_cast<float>(kW));
        const float y = 320.f + std::fmod(53.f * static_cast<float>(i) * 1.7f, 500.f);
        c.Fill(shape::Circle({x, y}, 3.2f), Rgba::Hex(petals[i % 3], 0.85f));
        c.Fill(shape::Circle({x, y}, 1.2f), Rgba::Hex(0xF5A623));
    }
    // Clouds in the sky.
    const Point clouds[] = {{70, 70}, {270, 130}, {160, 210}};
    for (const Point& p : clouds) {
        // The four circles are joined into one shape and filled once. Filled one by one at 85%
        // alpha, their overlaps would show as more opaque patches.
        auto cloud = shape::Union(
            shape::Union(shape::Circle(p, 22), shape::Circle({p.x + 24, p.y + 6}, 17)),
            shape::Union(shape::Circle({p.x - 24, p.y + 8}, 15), shape::Circle({p.x + 4, p.y + 12}, 16)));
        c.Fill(cloud, Rgba{1, 1, 1, 0.85f});
    }
    return c;
}

// A stage button of an open stage, in one of the map's colours.
Canvas Node(unsigned colour) {
    constexpr int kS = 124;
    Canvas c(kS, kS);
    // Raised 3 pixels above the middle to make room for the rim and shadow that Disc adds below.
    Disc(c, {kS / 2.f, kS / 2.f - 3}, 54, Rgba::Hex(colour));
    return c;
}

// A locked stage: a plain grey stone (its number shows on it, a padlock badge sits at its side).
Canvas LockedNode() {
    constexpr int kS = 124;
    Canvas c(kS, kS);
    Disc(c, {kS / 2.f, kS / 2.f - 3}, 52, Rgba::Hex(0xA3A7B5));
    return c;
}

// The padlock badge of a locked stage.
Canvas Lock() {
    constexpr int kS = 44;
    Canvas c(kS, kS);
    const Rgba metal = Rgba::Hex(0x5E6373);
    // The shackle is a full rounded outline down to y = 28; the body, from y = 17, is painted
    // afterwards and hides its lower part.
    c.Stroke(shape::RoundedRect(13, 4, 18, 24, 9), metal, 5);
    const auto body = shape::RoundedRect(7, 17, 30, 24, 6);
    c.Fill(body, Darker(metal, 0.2f), 2);
    c.Fill(body, Vertical(Rgba::Hex(0xFFD35A), Rgba::Hex(0xE5A11E), 17, 24));
    c.Fill(shape::Circle({22, 27}, 3.5f), Darker(metal, 0.3f));
    c.Fill(shape::RoundedRect(20.5f, 28, 3, 8, 1.5f), Darker(metal, 0.3f));
    return c;
}

// The bar along the bottom for the shop and offer buttons (9-sliced, mirrored top bar).
Canvas BottomBar() {
    constexpr int kW = 120, kH = 100;
    Canvas c(kW, kH);
    // The band runs 40 pixels past both sides, as much as its corner radius, and past the bottom.
    // The rounded corners therefore fall outside the image, and what shows is a straight upper
    // edge at y = 6 that joins up when the middle is stretched.
    const auto band = shape::RoundedRect(-40, 6, kW + 80, kH + 34, 40);
    c.Fill(band, kShadow, 5);
    c.Fill(band, Vertical(Rgba::Hex(0x7A3FC0), Rgba::Hex(0x5A2B95), 6, kH - 6));
    c.Stroke(band, Rgba::Hex(0xC9A2F2), 4);
    return c;
}

// The glow behind the newest open stage.
Canvas Glow() {
    constexpr int kS = 168;
    Canvas c(kS, kS);
    const Point at{kS / 2.f, kS / 2.f};
    c.Fill(shape::Circle(at, 80), [=](float x, float y) {
        // Distance as a share of the radius. The clamp keeps full strength up to about 0.41 of it,
        // then the glow fades to 0 at the rim; halfway out the alpha is 0.9 * 0.9 = 0.81.
        const float d = std::hypot(x - at.x, y - at.y) / 80.f;
        return Rgba::Hex(0xFFF27A, std::clamp(1.2f - d * d * 1.2f, 0.f, 1.f) * 0.9f);
    });
    // The ring's inner edge is at 63.5 pixels, outside the 54-pixel disc of an open stage, so at
    // equal scale it frames the button.
    c.Stroke(shape::Circle(at, 66), Rgba::Hex(0xFFFFFF, 0.9f), 5);
    return c;
}

// Both versions share image size and centre. The filled star is larger (radius 17 with a 2.5 rim,
// against 16 grown by 1.5), so it hides the empty one when laid over it.
Canvas StarSprite(bool filled) {
    constexpr int kS = 40;
    Canvas c(kS, kS);
    if (filled)
        StarShape(c, {20, 21}, 17, kGold, kGoldDark);
    else
        c.Fill(shape::Polygon(shape::Star({20, 21}, 16, 7.7f, 5)), Rgba::Hex(0x3B1F5E, 0.45f), 1.5f);
    return c;
}

// A treasure chest for a stage whose first clear pays a gold box.
Canvas GoldBox() {
    constexpr int kW = 60, kH = 52;
    Canvas c(kW, kH);
    const Rgba wood = Rgba::Hex(0xB8652A);
    c.Fill(shape::RoundedRect(4, 20, 52, 28, 5), Darker(wood, 0.3f), 2);
    c.Fill(shape::RoundedRect(4, 20, 52, 28, 5), Vertical(Lighter(wood, 0.2f), wood, 20, 28));
    // The lid reaches down to y = 24 and overlaps the box, which starts at 20. The gold band from
    // 21 to 26 then covers the seam, so it must come after both.
    c.Fill(shape::RoundedRect(4, 6, 52, 18, 9), Vertical(Lighter(wood, 0.35f), wood, 6, 18));
    c.Fill(shape::RoundedRect(4, 21, 52, 5, 2), kGold);
    c.Fill(shape::RoundedRect(26, 16, 8, 14, 2), kGold);
    c.Fill(shape::Circle({30, 24}, 2), Darker(wood, 0.5f));
    return c;
}

// The player's marker: a pink pin with a white heart, over the newest stage.
Canvas Marker() {
    constexpr int kW = 80, kH = 100;
    Canvas c(kW, kH);
    const Point head{40, 36};
    // Head and point are one shape, so the shadow and the gradient run over both without a seam.
    // The light outline below follows the round head alone.
    auto pin = shape::Union(shape::Circle(head, 32), shape::Polygon({{14, 52}, {66, 52}, {40, 96}}));
    c.Fill(pin, kShadow, 3);
    c.Fill(pin, Vertical(Rgba::Hex(0xFF7FB0), Rgba::Hex(0xE2336F), 4, 92));
    c.Stroke(shape::Circle(head, 32), Rgba{1, 1, 1, 0.8f}, 3);
    auto heart = shape::Union(shape::Union(shape::Circle({31, 31}, 10), shape::Circle({49, 31}, 10)),
                              shape::Polygon({{22, 35}, {58, 35}, {40, 55}}));
    c.Fill(heart, kWhite);
    return c;
}

// A stepping stone of the path (tinted: walked or ahead).
Canvas Dot() {
    Canvas c(28, 28);
    c.Fill(shape::Circle({14, 15.5f}, 11), Rgba{0, 0, 0, 0.25f});
    c.Fill(shape::Circle({14, 14}, 11), Rgba::Hex(0xE9D9B0));
    c.Fill(shape::Circle({14, 13}, 9), kWhite);
    return c;
}

// The wallet bar along the top: a violet band with a light lower edge (9-sliced).
Canvas TopBar() {
    constexpr int kW = 120, kH = 100;
    Canvas c(kW, kH);
    // The band of BottomBar moved up: its top and both sides lie outside the image, which leaves
    // the straight lower edge at y = 94.
    const auto band = shape::RoundedRect(-40, -40, kW + 80, kH + 34, 40);
    c.Fill(band, kShadow, 5);
    c.Fill(band, Vertical(Rgba::Hex(0x7A3FC0), Rgba::Hex(0x5A2B95), 0, kH - 6));
    c.Stroke(band, Rgba::Hex(0xC9A2F2), 4);
    return c;
}

// The pill a counter shows in (9-sliced).
Canvas CounterPill() {
    constexpr int kW = 80, kH = 54;
    Canvas c(kW, kH);
    const auto pill = shape::RoundedRect(2, 2, kW - 4, kH - 4, 24);
    c.Fill(pill, Rgba::Hex(0x2A1246, 0.75f));
    c.Stroke(pill, Rgba{1, 1, 1, 0.35f}, 2);
    return c;
}

Canvas Coin(int size) {
    Canvas c(size, size);
    const float r = static_cast<float>(size) * 0.44f, m = static_cast<float>(size) / 2;
    c.Fill(shape::Circle({m, m + 2}, r), kGoldDark);
    c.Fill(shape::Circle({m, m}, r), Vertical(Rgba::Hex(0xFFE27A), kGold, m - r, 2 * r));
    c.Stroke(shape::Circle({m, m}, r * 0.72f), kGoldDark, r * 0.1f);
    c.Fill(shape::RoundedRect(m - r * 0.12f, m - r * 0.42f, r * 0.24f, r * 0.84f, r * 0.1f), kGoldDark);
    return c;
}

Canvas BigStar() {
    Canvas c(64, 64);
    StarShape(c, {32, 34}, 29, kGold, kGoldDark);
    return c;
}

// The reserve-coin box: a pink piggy bank with a coin slot.
Canvas Piggy() {
    constexpr int kS = 64;
    Canvas c(kS, kS);
    const Rgba pink = Rgba::Hex(0xFF8FB8);
    // The feet come before the body, which covers their upper halves.
    c.Fill(shape::Circle({20, 48}, 6), Darker(pink, 0.25f));
    c.Fill(shape::Circle({42, 48}, 6), Darker(pink, 0.25f));
    auto body = shape::Union(shape::Circle({32, 34}, 22), shape::Circle({50, 36}, 9));
    c.Fill(body, Darker(pink, 0.3f), 2);
    c.Fill(body, Vertical(Lighter(pink, 0.3f), pink, 12, 44));
    c.Fill(shape::Polygon({{18, 16}, {28, 14}, {22, 24}}), Darker(pink, 0.2f));
    c.Fill(shape::Circle({38, 28}, 2.5f), Rgba::Hex(0x3B1F5E));
    c.Fill(shape::RoundedRect(24, 14, 14, 4, 2), Rgba::Hex(0x3B1F5E));
    c.Fill(shape::Circle({52, 36}, 1.8f), Darker(pink, 0.5f));
    return c;
}

// A round candy button with a symbol drawn by `symbol`.
template <class F>
Canvas RoundButton(unsigned colour, F symbol) {
    constexpr int kS = 100;
    Canvas c(kS, kS);
    Disc(c, {50, 48}, 44, Rgba::Hex(colour));
    symbol(c);
    return c;
}

Canvas Plus() {
    constexpr int kS = 44;
    Canvas c(kS, kS);
    Disc(c, {22, 21}, 19, Rgba::Hex(0x52C64A));
    // Both bars are centred on (22, 21), the centre of the disc; move all three together.
    c.Fill(shape::RoundedRect(19, 10, 6, 22, 3), kWhite);
    c.Fill(shape::RoundedRect(11, 18, 22, 6, 3), kWhite);
    return c;
}

Canvas Sale() {
    Canvas c(48, 48);
    const auto burst = shape::Polygon(shape::Star({24, 24}, 23, 17, 12));
    c.Fill(burst, Rgba::Hex(0xE8413C));
    c.Stroke(burst, kWhite, 2);
    c.Fill(shape::RoundedRect(14, 21, 20, 6, 3), kWhite);
    return c;
}

}  // namespace

Atlas MakeMapAtlas() {
    Atlas a;
    a.Add("map_bg", Background());
    // The position in this list becomes the number in the name, "map_node_0" to "map_node_4". A
    // sixth colour also needs the loop bound raised.
    const unsigned nodes[] = {0xFF6F91, 0xFFA53D, 0x4CC66B, 0x3FA3F0, 0xA66BE6};
    for (int i = 0; i < 5; ++i)
        a.Add("map_node_" + std::to_string(i), Node(nodes[i]));
    a.Add("map_node_locked", LockedNode());
    a.Add("map_lock", Lock());
    // The 44 in the last two places is swapped between this bar and "map_topbar", just as their
    // visible edges are mirrored. The pair of 26s for "map_counter" is its margin of 2 plus its
    // radius of 24.
    a.Add("map_bottombar", BottomBar(), {44, 44, 44, 0});
    a.Add("map_node_glow", Glow());
    a.Add("map_star", StarSprite(true));
    a.Add("map_star_empty", StarSprite(false));
    a.Add("map_goldbox", GoldBox());
    a.Add("map_marker", Marker());
    a.Add("map_dot", Dot());
    a.Add("map_topbar", TopBar(), {44, 44, 0, 44});
    a.Add("map_counter", CounterPill(), {26, 26, 0, 0});
    a.Add("map_coin", Coin(64));
    a.Add("map_star_big", BigStar());
    a.Add("map_piggy", Piggy());
    a.Add("map_plus", Plus());
    a.Add("map_sale", Sale());
    // Free coins for a video: a coin on a play sign.
    a.Add("map_adcoin", RoundButton(0x3FA3F0, [](Canvas& c) {
              c.Fill(shape::Circle({50, 46}, 26), Rgba::Hex(0xFFE27A));
              c.Stroke(shape::Circle({50, 46}, 26), Rgba::Hex(0xD98A12), 4);
              c.Fill(shape::Polygon({{42, 32}, {64, 46}, {42, 60}}), Rgba::Hex(0xE2445C));
          }));
    // The shop: a shopping bag with a coin on it.
    a.Add("map_shop", RoundButton(0xFFA53D, [](Canvas& c) {
              c.Stroke(shape::Circle({41, 38}, 9), kWhite, 4);
              c.Stroke(shape::Circle({59, 38}, 9), kWhite, 4);
              c.Fill(shape::Polygon({{30, 40}, {70, 40}, {76, 72}, {24, 72}}), kWhite);
              c.Fill(shape::Circle({50, 56}, 10), kGold);
              c.Stroke(shape::Circle({50, 56}, 10), kGoldDark, 2.5f);
          }));
    a.Add("map_noads", RoundButton(0xE2445C, [](Canvas& c) {
              c.Fill(shape::RoundedRect(26, 32, 48, 32, 6), kWhite);
              // Repeats the button's own colour, so the triangle looks cut out of the white
              // screen. Change both values together.
              c.Fill(shape::Polygon({{44, 38}, {58, 48}, {44, 58}}), Rgba::Hex(0xE2445C));
              c.Stroke(shape::Circle({50, 48}, 32), kWhite, 5);
              // The slash comes last so that it crosses the screen, the triangle and the ring.
              c.Fill(shape::Polygon({{27, 27}, {31, 23}, {73, 65}, {69, 69}}), kWhite);
          }));
    // The fold-out menu: its button and the buttons it lets out.
    a.Add("map_menu", RoundButton(0xA66BE6, [](Canvas& c) {
              for (int i = 0; i < 3; ++i)
                  c.Fill(shape::RoundedRect(28, 30 + 13 * static_cast<float>(i), 44, 8, 4), kWhite);
          }));
    a.Add("map_music", RoundButton(0x4CC66B, [](Canvas& c) {
              c.Fill(shape::Circle({40, 64}, 9), kWhite);
              c.Fill(shape::Circle({64, 58}, 9), kWhite);
              c.Fill(shape::RoundedRect(45, 28, 5, 37, 2), kWhite);
              c.Fill(shape::RoundedRect(69, 24, 5, 35, 2), kWhite);
              // A slanted beam over the tops of both stems, which start at y = 28 and 24, turns
              // the two notes into a pair.
              c.Fill(shape::Polygon({{45, 28}, {74, 22}, {74, 32}, {45, 38}}), kWhite);
          }));
    a.Add("map_sound", RoundButton(0x3FA3F0, [](Canvas& c) {
              c.Fill(shape::Polygon({{24, 40}, {36, 40}, {52, 26}, {52, 70}, {36, 56}, {24, 56}}), kWhite);
              c.Fill(shape::RoundedRect(58, 40, 5, 16, 2.5f), kWhite);
              c.Fill(shape::RoundedRect(67, 33, 5, 30, 2.5f), kWhite);
          }));
    a.Add("map_gear", RoundButton(0x7C8DA6, [](Canvas& c) {
              c.Fill(shape::Polygon(shape::Star({50, 48}, 28, 20, 8)), kWhite);
              // Fills only add paint, so the hub is no real hole: it repeats the button's colour,
              // and the two values must stay equal.
              c.Fill(shape::Circle({50, 48}, 9), Rgba::Hex(0x7C8DA6));
          }));
    a.Add("map_play", RoundButton(0x52C64A, [](Canvas& c) {
              c.Fill(shape::Polygon({{40, 28}, {70, 48}, {40, 68}}), kWhite, 2);
          }));
    a.Add("map_exit", RoundButton(0xE2445C, [](Canvas& c) {
              c.Fill(shape::Polygon({{27, 31}, {31, 27}, {73, 65}, {69, 69}}), kWhite);
              c.Fill(shape::Polygon({{69, 27}, {73, 31}, {31, 69}, {27, 65}}), kWhite);
          }));
    // Laid over a switch button while its sound is off.
    a.Add("map_off", [] {
        Canvas c(100, 100);
        c.Stroke(shape::Circle({50, 48}, 40), Rgba::Hex(0xE8413C), 7);
        c.Fill(shape::Polygon({{24, 27}, {29, 22}, {76, 69}, {71, 74}}), Rgba::Hex(0xE8413C));
        return c;
    }());
    return a;
}

}  // namespace artgen
