/*
 * Draws the effect sprites from numbers alone and gathers them in one atlas under "fx_" names.
 * MakeEffectAtlas calls helpers that return a finished Canvas. Soft shapes come from Glow, which
 * blends pixel by pixel through At and Set; hard-edged ones come from the Canvas fills and strokes
 * over distance fields. Strip divides a wide canvas into square cells and hands a callback the
 * left edge of each, which gives the sheets their common layout. Later layers cover earlier ones,
 * so the order of the drawing calls is part of the picture.
 */
#include "EffectArt.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace artgen {

namespace {

// The six piece colours, RED first (the order of the piece colour enumeration).
const Rgba kPieceColours[] = {Rgba::Hex(0xFF3B3B), Rgba::Hex(0xFFD42A), Rgba::Hex(0x4BD65A),
                              Rgba::Hex(0x3C8CFF), Rgba::Hex(0xB45CFF), Rgba::Hex(0xFF9A2E)};
// Runs parallel to kPieceColours: entry k names the sprite drawn in colour k, as in "fx_head_red"
// for k = 0. Reorder both or neither.
const char* const kColourNames[] = {"red", "yellow", "green", "blue", "purple", "orange"};
// Values 0 to 4 need five bundles; at two frames a bundle, such a sheet is 10 frames or 320 pixels
// wide.
constexpr int kDamageBundles = 5;  // panels pass their defence left, up to 4

// Here f is the share of brightness kept, the reverse of the t in Darker: 0.55 keeps 55% of each
// channel. Alpha is untouched.
Rgba Shade(Rgba c, float f) {
    return {c.r * f, c.g * f, c.b * f, c.a};
}

// A soft round falloff: 1 in the middle to 0 at `radius`, raised to `power`.
void Glow(Canvas& c, float cx, float cy, float radius, Rgba colour, float power = 1.6f) {
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x) {
            // The half pixel measures from the pixel's centre, which keeps the glow symmetric
            // around cx, cy.
            const float d = std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy);
            // The clamp comes before the power because a negative base with a fractional exponent
            // gives NaN. At half the radius and power 1.6 the result is about 0.33.
            const float t = std::pow(std::clamp(1 - d / radius, 0.0f, 1.0f), power);
            if (t <= 0)
                continue;
            Rgba under = c.At(x, y);
            // Source-over blending with straight alpha: the channels are weighted by their alphas,
            // then divided by the resulting alpha. Half-opaque over half-opaque gives out = 0.5 +
            // 0.5 * 0.5 = 0.75, two thirds of it the new colour. The check on out prevents a
            // division by zero.
            const float a = colour.a * t;
            const float out = a + under.a * (1 - a);
            if (out <= 0)
                continue;
            c.Set(x, y,
                  {(colour.r * a + under.r * under.a * (1 - a)) / out,
                   (colour.g * a + under.g * under.a * (1 - a)) / out,
                   (colour.b * a + under.b * under.a * (1 - a)) / out, out});
        }
}

Canvas SoftDot(int size) {
    Canvas c(size, size);
    Glow(c, size / 2.f, size / 2.f, size / 2.f, Rgba::Hex(0xFFFFFF));
    return c;
}

Canvas Ring(int size) {
    Canvas c(size, size);
    const float m = size / 2.f;
    Glow(c, m, m, m, Rgba::Hex(0xFFFFFF, 0.25f), 2.5f);
    c.Stroke(shape::Circle({m, m}, m * 0.72f), Rgba::Hex(0xFFFFFF), size * 0.12f);
    // The same circle at twice the width and 40% alpha adds a halo on both sides of the solid
    // band. At size 64 it ends 30.7 pixels from the centre, still inside the 32 available.
    c.Stroke(shape::Circle({m, m}, m * 0.72f), Rgba::Hex(0xFFFFFF, 0.4f), size * 0.24f);
    return c;
}

Canvas StarBurst(int size, int tips, float inner) {
    Canvas c(size, size);
    const float m = size / 2.f;
    Glow(c, m, m, m, Rgba::Hex(0xFFFFFF, 0.5f), 2);
    c.Fill(shape::Polygon(shape::Star({m, m}, m * 0.95f, m * inner, tips)), Rgba::Hex(0xFFFFFF));
    return c;
}

Canvas Smoke(int size) {
    Canvas c(size, size);
    const float m = size / 2.f;
    // Offsets and radii are fractions of the image size, so the three overlapping puffs keep their
    // arrangement at any size.
    for (auto [dx, dy, r] : {std::tuple{-0.2f, 0.1f, 0.32f}, {0.18f, 0.12f, 0.3f}, {0.0f, -0.15f, 0.34f}})
        Glow(c, m + dx * size, m + dy * size, r * size * 1.4f, Rgba::Hex(0xF4F0FF, 0.7f), 1.2f);
    return c;
}

// Runs along u (left, at the object) and fades across v, for trails.
Canvas TrailStrip() {
    Canvas c(64, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 64; ++x) {
            // Rises from 0.0625 in row 0 to 0.9375 in rows 7 and 8 and falls back by row 15. Along
            // the strip the alpha factor drops from 1 to about 0.41, so the tail end stays
            // visible.
            const float across = 1 - std::abs((static_cast<float>(y) + 0.5f) / 8 - 1);
            const float along = 1 - static_cast<float>(x) / 64;
            c.Set(x, y, {1, 1, 1, std::pow(across, 1.5f) * (0.4f + 0.6f * along)});
        }
    return c;
}

// A head of a line sweep: a white-hot core inside a glow of the colour.
Canvas LineHead(Rgba colour) {
    Canvas c(48, 48);
    Glow(c, 24, 24, 24, colour, 1.2f);
    Glow(c, 24, 24, 11, Rgba::Hex(0xFFFFFF), 1.0f);
    return c;
}

// Frames laid left to right; `draw` paints frame i into its own cell.
template <class Draw>
Canvas Strip(int frames, Draw draw) {
    // Cells are not clipped: `draw` gets the whole canvas and must add x0 to its coordinates and
    // stay within 32 pixels of it, or it paints into the neighbouring frame.
    Canvas c(kEffectFrame * frames, kEffectFrame);
    for (int i = 0; i < frames; ++i)
        draw(c, i, static_cast<float>(i * kEffectFrame));
    return c;
}

// Works on its own copy of the points, so a shape built in cell coordinates can be moved to its
// frame.
std::vector<Point> Offset(std::vector<Point> points, float dx) {
    for (Point& p : points)
        p.x += dx;
    return points;
}

// Per colour: a shard, a star and a dot, each in that colour with a light edge.
Canvas PieceSheet() {
    return Strip(18, [](Canvas& c, int i, float x0) {
        // Integer division picks the colour and the remainder the shape: frame 7 is colour 2
        // (green), shape 1 (the star). The 18 frames are 6 colours times 3 shapes.
        const Rgba col = kPieceColours[i / 3];
        const float m = kEffectFrame / 2.f;
        switch (i % 3) {
            case 0:
                c.Fill(shape::Polygon({{x0 + 6, 24}, {x0 + 16, 4}, {x0 + 27, 20}, {x0 + 14, 28}}), col, 1);
                c.Fill(shape::Polygon({{x0 + 10, 20}, {x0 + 16, 8}, {x0 + 21, 17}}),
                       Rgba::Mix(col, Rgba::Hex(0xFFFFFF), 0.55f));
                break;
            case 1:
                Glow(c, x0 + m, m, m, Rgba::Mix(col, Rgba::Hex(0xFFFFFF), 0.4f), 2);
                c.Fill(shape::Polygon(Offset(shape::Star({m, m}, 14, 5, 4), x0)), Rgba::Hex(0xFFFFFF));
                break;
            default:
                Glow(c, x0 + m, m, 13, col, 0.8f);
                Glow(c, x0 + m - 2, m - 2, 5, Rgba::Hex(0xFFFFFF, 0.8f));
        }
    });
}

// A chunk and a crumb per bundle; later bundles are darker (more damage done).
Canvas ChunkSheet(Rgba base, Rgba edge, int bundles) {
    return Strip(bundles * 2, [=](Canvas& c, int i, float x0) {
        // Both frames of a bundle share one brightness, since i / 2 is an integer division: 1 for
        // frames 0 and 1, down to 0.6 for frames 8 and 9.
        const float f = 1 - 0.1f * static_cast<float>(i / 2);
        if (i % 2 == 0) {
            // The edge colour goes first and 1.5 pixels wider; the same outline in the base colour
            // then leaves it showing as a rim.
            c.Fill(shape::Polygon({{x0 + 5, 9}, {x0 + 20, 4}, {x0 + 28, 16}, {x0 + 19, 28}, {x0 + 6, 23}}),
                   Shade(edge, f), 1.5f);
            c.Fill(shape::Polygon({{x0 + 5, 9}, {x0 + 20, 4}, {x0 + 28, 16}, {x0 + 19, 28}, {x0 + 6, 23}}),
                   Shade(base, f));
        } else {
            c.Fill(shape::Circle({x0 + 16, 16}, 8), Shade(edge, f), 1.5f);
            c.Fill(shape::Circle({x0 + 16, 16}, 8), Shade(base, f));
            c.Fill(shape::Circle({x0 + 13, 13}, 3), Rgba::Hex(0xFFFFFF, 0.5f));
        }
    });
}

// One bundle of a coloured chunk and crumb per piece colour (crackers, time bombs).
Canvas ColourChunkSheet() {
    Canvas c(kEffectFrame * 12, kEffectFrame);
    for (int k = 0; k < 6; ++k) {
        // A one-bundle sheet is two frames wide, so colour k starts at x = 64 * k. Set replaces
        // pixels instead of blending, which carries the alpha over unchanged.
        const Canvas one = ChunkSheet(kPieceColours[k], Shade(kPieceColours[k], 0.55f), 1);
        for (int y = 0; y < kEffectFrame; ++y)
            for (int x = 0; x < kEffectFrame * 2; ++x)
                c.Set(k * kEffectFrame * 2 + x, y, one.At(x, y));
    }
    return c;
}

Canvas CometSheet() {
    return Strip(6, [](Canvas& c, int i, float x0) {
        const float m = kEffectFrame / 2.f;
        Glow(c, x0 + m, m, m, kPieceColours[i], 1.1f);
        Glow(c, x0 + m, m, 7, Rgba::Hex(0xFFFFFF), 1.0f);
    });
}

Canvas Ghost() {
    Canvas c(48, 48);
    Glow(c, 24, 24, 24, Rgba::Hex(0xD8E8FF, 0.6f), 2);
    c.Fill(shape::RoundedRect(12, 8, 24, 32, 11), Rgba::Hex(0xFFFFFF));
    for (float x : {14.f, 22.f, 30.f})
        c.Fill(shape::Circle({x, 38}, 4), Rgba::Hex(0xFFFFFF));
    for (float x : {19.f, 29.f})
        c.Fill(shape::Circle({x, 20}, 2.6f), Rgba::Hex(0x2A2040));
    return c;
}

Canvas LineBar() {
    Canvas c(16, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 16; ++x) {
            const float across = 1 - std::abs((static_cast<float>(x) + 0.5f) / 8 - 1);
            c.Set(x, y, {1, 1, 1, std::pow(across, 1.3f)});
        }
    return c;
}

}  // namespace

Atlas MakeEffectAtlas() {
    Atlas a;
    a.Add("fx_dot", SoftDot(16));
    a.Add("fx_glow", SoftDot(64));
    a.Add("fx_ring", Ring(64));
    a.Add("fx_spark", StarBurst(32, 4, 0.22f));
    a.Add("fx_flash", StarBurst(64, 8, 0.3f));
    a.Add("fx_smoke", Smoke(64));
    a.Add("fx_trail", TrailStrip());
    a.Add("fx_line_bar", LineBar());
    a.Add("fx_ghost", Ghost());
    for (int k = 0; k < 6; ++k)
        a.Add(std::string("fx_head_") + kColourNames[k], LineHead(kPieceColours[k]));
    a.Add("fx_comet_sheet", CometSheet());
    a.Add("fx_piece_sheet", PieceSheet());
    a.Add("fx_colour_chunk_sheet", ColourChunkSheet());
    struct Panel {
        const char* name;
        unsigned base, edge;
        int bundles;
    };
    // The entries spell out Panel because the loop cannot deduce a list type from bare braces. A
    // bundle count of 1 yields a two-frame sheet without darker versions.
    for (const Panel& p :
         {Panel{"wafer", 0xE8B86A, 0x9A6A2A, kDamageBundles},
          Panel{"bread", 0xC98B4B, 0x6E4520, kDamageBundles},
          Panel{"lolly", 0xFF8FC8, 0xFFFFFF, kDamageBundles},
          Panel{"ice", 0xBFEFFF, 0x5FB8E8, kDamageBundles},
          Panel{"icecream", 0xFFE2EC, 0xF07AA0, kDamageBundles},
          Panel{"cake", 0xFFF1C8, 0xE86A8A, kDamageBundles},
          Panel{"tree", 0x6CCF5A, 0x2E7A2A, kDamageBundles},
          Panel{"stele", 0xB8B8C8, 0x5A5A70, kDamageBundles}, Panel{"jam", 0xE8304A, 0x8A1020, 1},
          Panel{"bottle", 0xAAF0FF, 0x3AA8C8, 1}, Panel{"jewel", 0x7AF0D8, 0x1A9A8A, 1},
          Panel{"donut", 0xF0A0C0, 0x8A4A2A, 1}, Panel{"spiral", 0xFFFFFF, 0xB060E0, 1}})
        a.Add(std::string("fx_") + p.name + "_sheet",
              ChunkSheet(Rgba::Hex(p.base), Rgba::Hex(p.edge), p.bundles));
    return a;
}

}  // namespace artgen
