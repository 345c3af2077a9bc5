/*
 * Draws the still images of the board's panels, such as floor, creators, cages, cakes and belts,
 * and registers the drawers by name. AddPanelDrawers puts each drawer in a table; a drawer gets
 * the context, which holds the cell size and the piece colours, and a list of text arguments. It
 * checks the arguments it uses, starts from a blank image, builds shapes as signed distance
 * functions and paints them from back to front, so the order of the calls decides what covers
 * what. Sizes are mostly fractions of a cell, which keeps proportions when the cell size changes.
 * Block gives solid objects a common look and LayerPips marks remaining layers. The drawers share
 * no changing state, so the same inputs go through the same drawing steps each time.
 */
#include "PanelArt.h"

#include <cmath>
#include <functional>
#include <stdexcept>

#include "PieceArt.h"

namespace boardart {

namespace {

const Color kWhite{1, 1, 1, 1};
// Shared dark tone for outlines, cracks and printed marks; changing it alters many panels at once.
const Color kInk = Color::Hex(0x2B1B3D);

// The square that a drawing is laid out in. It is one board cell in most drawers, but the cake,
// the jewel tree and the stele build a larger one by hand so that Block shades their whole
// picture.
struct Cell {
    float s;  // cell size in pixels
    Vec c;    // centre
};
Cell CellOf(const ArtContext& ctx) {
    const float s = static_cast<float>(ctx.cell);
    return {s, {s * 0.5f, s * 0.5f}};
}
// Width and height are counted in cells, not pixels: with 100 pixel cells, w = 2 and h = 1 give a
// 200 x 100 image.
Image Blank(const ArtContext& ctx, int w = 1, int h = 1) {
    return Image(ctx.cell * w, ctx.cell * h);
}

// A block filling most of the cell: outline, top-lit gradient, bevel highlight.
void Block(Image& img, const Sdf& shape, Color body, const Cell& k) {
    // Shadow, outline, body and highlight must stay in this order, as each is painted over the one
    // before. The outline is the same shape grown by 3 pixels, so only its rim is left showing
    // once the body covers it. These widths are in pixels and do not scale with the cell.
    img.Shadow(shape, {0, 0, 0, 0.35f}, 6, {0, 4});
    img.Fill(shape, body.Darker(0.5f), 3);
    // The gradient spans 90% of the square in k, not the height of the shape. With a 100 pixel
    // cell it runs from y = 5 to y = 95, so a small shape near the top, like the bottle's cork,
    // gets only the light end.
    img.Fill(shape, paint::Vertical(body.Lighter(0.3f), body.Darker(0.2f), k.c.y - 0.45f * k.s,
                                    k.c.y + 0.45f * k.s));
    img.Fill(sdf::Intersect(shape, sdf::Move(shape, {0, 0.08f * k.s})), kWhite.Alpha(0), 0);
    img.Stroke(sdf::Move(shape, {0, 2}), kWhite.Alpha(0.25f), 2);
}

// Small dots along the bottom: how many layers are left, readable at a glance.
void LayerPips(Image& img, int layers, const Cell& k) {
    for (int i = 0; i < layers; ++i) {
        // Centres the row for any count: three layers give offsets of -0.13, 0 and 0.13 of the
        // cell, two give -0.065 and 0.065. A count of zero draws nothing.
        const float x = k.c.x + (static_cast<float>(i) - static_cast<float>(layers - 1) * 0.5f) * 0.13f * k.s;
        const Sdf pip = sdf::Circle({x, k.s * 0.87f}, 0.045f * k.s);
        img.Fill(pip, kInk, 1.5f);
        img.Fill(pip, kWhite);
    }
}

Image Floor(const ArtContext& ctx, const Args& a) {
    Image img = Blank(ctx);
    const Cell k = CellOf(ctx);
    // The argument picks one of two shades, 0 or 1. Both are slightly see-through, at an alpha of
    // 0.82.
    const Color base = IntArg(a, 0, 0, 1) == 0 ? Color::Hex(0x3A3F7A, 0.82f) : Color::Hex(0x4A5094, 0.82f);
    // Half sizes of 0.5 fill the cell to its borders, so neighbouring floor cells meet without a
    // gap; the faint inner line drawn next is what separates them visually.
    img.Fill(sdf::Box(k.c, k.s * 0.5f, k.s * 0.5f),
             paint::Vertical(base.Lighter(0.06f), base.Darker(0.08f), 0, k.s));
    img.Stroke(sdf::Box(k.c, k.s * 0.47f, k.s * 0.47f, k.s * 0.06f), kWhite.Alpha(0.07f), 2);
    return img;
}

Image Hole(const ArtContext& ctx, const Args&) {
    Image img = Blank(ctx);
    const Cell k = CellOf(ctx);
    const Sdf sq = sdf::Box(k.c, k.s * 0.5f, k.s * 0.5f);
    img.Fill(sq, [k](Vec p) {
        // Distance to the nearest side, measured in quarter cells. Alpha falls from 0.6 at the
        // border to 0.25 a quarter of the way in, then stays flat because edge is capped at 1. In
        // a 100 pixel cell, a point 10 pixels in has edge 0.4 and alpha 0.46.
        const float edge = std::min(std::min(p.x, k.s - p.x), std::min(p.y, k.s - p.y)) / (0.25f * k.s);
        return Color::Hex(0x0B0A18, 0.25f + 0.35f * (1 - std::min(edge, 1.f)));
    });
    return img;
}

// A spout: new pieces come out of the cell below it.
Image CreatorEmpty(const ArtContext& ctx, const Args&) {
    Image img = Blank(ctx);
    const Cell k = CellOf(ctx);
    const Sdf pipe = sdf::Box({k.c.x, k.s * 0.38f}, 0.36f * k.s, 0.3f * k.s, 0.08f * k.s);
    Block(img, pipe, Color::Hex(0x7FD1E8), k);
    // The dark mouth spans 0.62 to 0.78 of the height and the pipe ends at 0.68, so it has to be
    // painted after the pipe to cut across its lower rim.
    img.Fill(sdf::Ellipse({k.c.x, k.s * 0.7f}, 0.3f * k.s, 0.08f * k.s), Color::Hex(0x1A1530));
    const Sdf arrow = sdf::Polygon(
        {{k.c.x - 0.14f * k.s, k.s * 0.3f}, {k.c.x + 0.14f * k.s, k.s * 0.3f}, {k.c.x, k.s * 0.52f}}, 2);
    img.Fill(arrow, kWhite);
    // The shaft reaches down to 0.32 while the arrow head starts at 0.3; the small overlap keeps
    // the two white shapes joined.
    img.Fill(sdf::Box({k.c.x, k.s * 0.22f}, 0.05f * k.s, 0.1f * k.s), kWhite);
    return img;
}

// A dispenser box showing what it gives, one icon per kind.
Image Creator(const ArtContext& ctx, const Args& a) {
    // Every argument is a kind to show, so there is no fixed count to check, only that the list is
    // not empty.
    if (a.empty())
        throw std::runtime_error("creator needs at least one kind");
    Image img = Blank(ctx);
    const Cell k = CellOf(ctx);
    const Sdf box = sdf::Box({k.c.x, k.s * 0.36f}, 0.46f * k.s, 0.3f * k.s, 0.1f * k.s);
    Block(img, box, Color::Hex(0xB58CE0), k);
    img.Fill(sdf::Box({k.c.x, k.s * 0.72f}, 0.22f * k.s, 0.07f * k.s, 0.03f * k.s), Color::Hex(0x5A3D7A), 2);
    const float n = static_cast<float>(a.size());
    // A single icon is drawn larger, as it has the box to itself.
    const float r = (n == 1 ? 0.2f : 0.15f) * k.s;
    const PieceColour neutral{"", Color::Hex(0xC9C2D6), "circle"};
    for (size_t i = 0; i < a.size(); ++i) {
        // Spreads the icons evenly about the centre: two kinds land at 0.29 and 0.71 of the width.
        // The step of 0.42 is wider than a backing disc, which is 0.345 across when there are
        // several, so neighbours do not touch.
        const Vec at{k.c.x + (static_cast<float>(i) - (n - 1) * 0.5f) * 0.42f * k.s, k.s * 0.38f};
        img.Fill(sdf::Circle(at, r * 1.15f), kWhite.Alpha(0.75f));
        // This chain defines which kinds are accepted. A new kind needs a branch here and a place
        // in the error text; an unknown one throws and the half-drawn image is dropped. The scale
        // factors differ because each icon is drawn by its own function.
        if (a[i] == "food")
            DrawFood(img, 1, at, r * 0.8f);
        else if (a[i] == "spiral")
            DrawSpiral(img, at, r * 0.85f);
        else if (a[i] == "timebomb")
            DrawTimeBomb(img, neutral, {at.x, at.y + 0.05f * r}, r * 0.78f);
        else if (a[i] == "key")
            DrawKey(img, {"", Color::Hex(0xFFC233), "circle"}, at, r * 0.85f);
        else
            throw std::runtime_error("creator kind must be food, spiral, timebomb or key");
    }
    return img;
}

Image CreatorHandle(const ArtContext& ctx, const Args&) {
    Image img = Blank(ctx);
    const Cell k = CellOf(ctx);
    Sdf wheel = sdf::Polygon(sdf::Star(k.c, 0.3f * k.s, 0.22f * k.s, 8), 2);
    // The hole is cut before Block runs, so the outline, shading and highlight follow its edge as
    // well.
    wheel = sdf::Subtract(wheel, sdf::Circle(k.c, 0.08f * k.s));
    Block(img, wheel, Color::Hex(0xFFD54A), k);
    img.Fill(sdf::Capsule(k.c, {k.c.x + 0.2f * k.s, k.c.y - 0.2f * k.s}, 0.04f * k.s), Color::Hex(0xE85D75),
             1.5f);
    return img;
}

Image Fixed(const ArtContext& ctx, const Args& a) {
    Image img = Blank(ctx);
    const Cell k = CellOf(ctx);
    const int look = IntArg(a, 0, 1, 2);
    const Sdf stone = sdf::Box(k.c, 0.47f * k.s, 0.47f * k.s, 0.12f * k.s);
    Block(img, stone, look == 1 ? Color::Hex(0x8D8FA3) : Color::Hex(0x9AA7B8), k);
    if (look == 1) {  // cracked stone
        img.Fill(sdf::Capsule({k.s * 0.3f, k.s * 0.25f}, {k.s * 0.45f, k.s * 0.45f}, 1.8f),
                 kInk.Alpha(0.55f));
        // Starts at the point where the first crack ends, so the two strokes read as one bent
        // crack.
        img.Fill(sdf::Capsule({k.s * 0.45f, k.s * 0.45f}, {k.s * 0.4f, k.s * 0.65f}, 1.8f),
                 kInk.Alpha(0.55f));
        img.Fill(sdf::Capsule({k.s * 0.65f, k.s * 0.6f}, {k.s * 0.78f, k.s * 0.72f}, 1.8f),
                 kInk.Alpha(0.55f));
    } else {  // riveted metal plate
        for (float x : {0.22f, 0.78f})
            for (float y : {0.22f, 0.78f}) {
                img.Fill(sdf::Circle({k.s * x, k.s * y}, 0.05f * k.s), kInk.Alpha(0.6f), 1);
                // The light dot is smaller and shifted one pixel up and left, which leaves a dark
                // crescent at the lower right and makes the rivet look raised.
                img.Fill(sdf::Circle({k.s * x - 1, k.s * y - 1}, 0.035f * k.s), kWhite.Alpha(0.7f));
            }
        img.Stroke(sdf::Box(k.c, 0.3f * k.s, 0.3f * k.s, 0.04f * k.s), kInk.Alpha(0.35f), 2.5f);
    }
    return img;
}

// A plate with a downward arrow at the bottom edge: food leaves the board here.
Image FoodArrive(const ArtContext& ctx, const Args&) {
    Image img = Blank(ctx);
    const Cell k = CellOf(ctx);
    const Sdf plate = sdf::Ellipse({k.c.x, k.s * 0.86f}, 0.44f * k.s, 0.11f * k.s);
    img.Fill(plate, kInk.Alpha(0.7f), 2.5f);
    img.Fill(plate, paint::Vertical(kWhite, Color::Hex(0xC9E8FF), k.s * 0.76f, k.s * 0.96f));
    for (float y : {0.55f, 0.7f}) {
        // Joining both arms into one shape first lets the outline run round the whole chevron;
        // outlining them one by one would leave a dark seam at the tip.
        const Sdf chevron = sdf::Union(
            sdf::Capsule({k.c.x - 0.16f * k.s, k.s * (y - 0.08f)}, {k.c.x, k.s * y}, 0.035f * k.s),
            sdf::Capsule({k.c.x + 0.16f * k.s, k.s * (y - 0.08f)}, {k.c.x, k.s * y}, 0.035f * k.s));
        img.Fill(chevron, kInk.Alpha(0.6f), 2);
        img.Fill(chevron, Color::Hex(0x7CE36B));
    }
    return img;
}

// Portal rings: the entry sits at the cell's bottom edge, the exit at its top edge.
Image Warp(const ArtContext& ctx, const Args& a) {
    Image img = Blank(ctx);
    const Cell k = CellOf(ctx);
    const bool in = TextArg(a, 0) == "in";
    if (!in && a[0] != "out")
        throw std::runtime_error("warp end must be in or out");
    // The ring is 0.12 of the cell high on each side of y, so an entry covers 0.74 to 0.98 and an
    // exit 0.02 to 0.26, both within the cell.
    const float y = in ? k.s * 0.86f : k.s * 0.14f;
    const Color tone = in ? Color::Hex(0xB04CF0) : Color::Hex(0x2FD3C8);
    const Sdf portal = sdf::Ellipse({k.c.x, y}, 0.45f * k.s, 0.12f * k.s);
    img.Fill(portal, tone.Darker(0.4f), 3);
    img.Fill(portal, paint::Radial({k.c.x, y}, 0.45f * k.s, Color::Hex(0x120A24), tone));
    img.Stroke(sdf::Ellipse({k.c.x, y}, 0.34f * k.s, 0.08f * k.s), tone.Lighter(0.5f).Alpha(0.8f), 2);
    const float dir = in ? 1.f : 1.f;  // pieces always travel downwards through a warp
    // An entry arrow runs from 0.68 to 0.78 and dips into its ring, so it must be painted after
    // the ring. An exit arrow runs from 0.3 to 0.4, just below its ring.
    const float ay = in ? k.s * 0.68f : k.s * 0.3f;
    const Sdf arrow = sdf::Polygon(
        {{k.c.x - 0.1f * k.s, ay}, {k.c.x + 0.1f * k.s, ay}, {k.c.x, ay + dir * 0.1f * k.s}}, 1.5f);
    img.Fill(arrow, kInk.Alpha(0.6f), 2);
    img.Fill(arrow, tone.Lighter(0.4f));
    return img;
}

// A rainbow frame of the six colours: the piece inside changes colour every turn.
Image MagicColor(const ArtContext& ctx, const Args&) {
    Image img = Blank(ctx);
    const Cell k = CellOf(ctx);
    const auto& cols = ctx.colours;
    const Sdf frame = sdf::Subtract(sdf::Box(k.c, 0.48f * k.s, 0.48f * k.s, 0.14f * k.s),
                                    sdf::Box(k.c, 0.4f * k.s, 0.4f * k.s, 0.1f * k.s));
    img.Fill(frame, kInk.Alpha(0.7f), 1.5f);
    img.Fill(frame, [&](Vec p) {
        // Turns the angle around the centre from -pi..pi into 0..1, starting at the left side and
        // running once round the frame.
        const float ang = std::atan2(p.y - k.c.y, p.x - k.c.x) / 6.2832f + 0.5f;
        // Each colour gets an equal sector: with six colours, a point straight right of the centre
        // has ang 0.5 and takes index 3. The modulo wraps the end value 1 back to index 0, and it
        // needs ctx.colours to hold at least one entry.
        return cols[static_cast<size_t>(ang * static_cast<float>(cols.size())) % cols.size()].colour.Lighter(
            0.2f);
    });
    // The same box that was cut out of the frame, so the faint tint fills the opening exactly.
    img.Fill(sdf::Box(k.c, 0.4f * k.s, 0.4f * k.s, 0.1f * k.s), kWhite.Alpha(0.12f));
    return img;
}

// A paw print marks where jelly bears walk in.
Image BearStart(const ArtContext& ctx, const Args&) {
    Image img = Blank(ctx);
    const Cell k = CellOf(ctx);
    Sdf paw = sdf::Ellipse({k.c.x, k.s * 0.6f}, 0.2f * k.s, 0.16f * k.s);
    // Four toes from left to right at -0.24, -0.08, 0.08 and 0.24 of the cell from the centre; the
    // outer two sit lower to form an arc. They join the pad in one shape, so a single outline and
    // a single fill cover the whole paw.
    for (int i = 0; i < 4; ++i)
        paw = sdf::Union(paw, sdf::Circle({k.c.x + (-0.24f + 0.16f * static_cast<float>(i)) * k.s,
                                           k.s * (i == 0 || i == 3 ? 0.42f : 0.33f)},
                                          0.075f * k.s));
    img.Fill(paw, kWhite.Alpha(0.5f), 2.5f);
    img.Fill(paw, Color::Hex(0xFF8FB8, 0.75f));
    return img;
}

Image Bread(const ArtContext& ctx, const Args& a) {
    Image img = Blank(ctx);
    const Cell k = CellOf(ctx);
    const int layers = IntArg(a, 0, 1, 5);
    const Sdf loaf = sdf::Union(sdf::Box({k.c.x, k.s * 0.58f}, 0.45f * k.s, 0.36f * k.s, 0.06f * k.s),
                                sdf::Union(sdf::Circle({k.s * 0.3f, k.s * 0.32f}, 0.22f * k.s),
                                           sdf::Circle({k.s * 0.7f, k.s * 0.32f}, 0.22f * k.s)));
    // More layers: a darker, thicker crust.
    const float t = static_cast<float>(layers - 1) / 4.f;
    // t runs from 0 at one layer to 1 at five, so three layers darken the crust by 0.175. Raising
    // the layer limit means changing the divisor of 4 too.
    Block(img, loaf, Color::Hex(0xC97A32).Darker(t * 0.35f), k);
    const Sdf crumb = sdf::Move(loaf, {0, 0});
    // A negative growth shrinks the loaf, and the crust is whatever stays visible around it: 0.075
    // of the cell at one layer, 0.175 at five.
    img.Fill(crumb, Color::Hex(0xFFE9B8).Darker(t * 0.1f),
             -(0.05f + 0.025f * static_cast<float>(layers)) * k.s);
    LayerPips(img, layers, k);
    return img;
}

// Ice: a mostly clear block so the caged piece shows; thicker frost and fewer cracks with more layers.
Image Ice(const ArtContext& ctx, const Args& a) {
    Image img = Blank(ctx);
    const Cell k = CellOf(ctx);
    const int layers = IntArg(a, 0, 1, 3);
    const Sdf cube = sdf::Box(k.c, 0.48f * k.s, 0.48f * k.s, 0.1f * k.s);
    // Alpha is 0.30, 0.42 and 0.54 for one to three layers, which still lets the piece behind show
    // through at full strength.
    img.Fill(cube, Color::Hex(0x9FE6FF, 0.18f + 0.12f * static_cast<float>(layers)));
    img.Stroke(cube, Color::Hex(0xE8FBFF, 0.95f), 3.f + 1.5f * static_cast<float>(layers));
    img.Fill(sdf::Polygon({{k.s * 0.1f, k.s * 0.3f},
                           {k.s * 0.3f, k.s * 0.1f},
                           {k.s * 0.45f, k.s * 0.1f},
                           {k.s * 0.1f, k.s * 0.45f}}),
             kWhite.Alpha(0.5f));
    // One layer gets three cracks, two layers get two. The test is needed because the loop count
    // alone would still give one crack at three layers.
    if (layers < 3)
        for (int i = 0; i < 4 - layers; ++i) {
            // Each crack sits further right and higher than the last, from (0.55, 0.6) to (0.79,
            // 0.4), and is made of a long stroke with a branch from its middle.
            const float x = k.s * (0.55f + 0.12f * static_cast<float>(i)),
                        y = k.s * (0.6f - 0.1f * static_cast<float>(i));
            img.Fill(sdf::Capsule({x, y}, {x + 0.12f * k.s, y + 0.14f * k.s}, 1.2f), kWhite.Alpha(0.9f));
            img.Fill(
                sdf::Capsule({x + 0.06f * k.s, y + 0.07f * k.s}, {x - 0.04f * k.s, y + 0.2f * k.s}, 1.2f),
                kWhite.Alpha(0.9f));
        }
    LayerPips(img, layers, k);
    return img;
}

// Lolly cage: striped candy sticks over the piece, one more crossing bar per layer.
Image Lolly(const ArtContext& ctx, const Args& a) {
    Image img = Blank(ctx);
    const Cell k = CellOf(ctx);
    const int layers = IntArg(a, 0, 1, 3);
    struct Bar {
        Vec a, b;
    };
    // Bar ends as fractions of the cell. The order matters, since a lower layer count uses the
    // first entries: the two diagonals are present at every count, then come the upright and the
    // level bar.
    const Bar bars[] = {{{0.12f, 0.12f}, {0.88f, 0.88f}},
                        {{0.88f, 0.12f}, {0.12f, 0.88f}},
                        {{0.5f, 0.06f}, {0.5f, 0.94f}},
                        {{0.06f, 0.5f}, {0.94f, 0.5f}}};
    // One to three layers give two to four bars, so the upper limit of layers must stay one below
    // the number of entries in bars.
    const int count = layers + 1;
    for (int i = 0; i < count; ++i) {
        const Vec p{bars[i].a.x * k.s, bars[i].a.y * k.s}, q{bars[i].b.x * k.s, bars[i].b.y * k.s};
        const Sdf stick = sdf::Capsule(p, q, 0.06f * k.s);
        img.Shadow(stick, {0, 0, 0, 0.3f}, 4, {0, 3});
        img.Fill(stick, Color::Hex(0x9A1F4A), 2.5f);
        img.Fill(stick, [p, q, k](Vec v) {
            // Position along the bar and, below, sideways from it, both multiplied by the same bar
            // length. Adding the two gives stripes slanted across the stick instead of square
            // bands.
            const float along = ((v.x - p.x) * (q.x - p.x) + (v.y - p.y) * (q.y - p.y)) / (k.s * 0.1f);
            const float across = ((v.x - p.x) * (q.y - p.y) - (v.y - p.y) * (q.x - p.x)) / (k.s * 0.1f);
            // Dividing by the cell size makes the number of stripes independent of it. Halfway
            // down the upright bar the value is 0.44 * 0.88 / 0.1 * 0.9, about 3.48; its fraction
            // 0.48 is below 0.5, so the point is pink. The absolute value keeps fmod from going
            // negative in the rounded end before p.
            return std::fmod(std::fabs(along + across) / k.s * 0.9f, 1.f) < 0.5f ? Color::Hex(0xFF4F7B)
                                                                                 : Color::Hex(0xFFF0F5);
        });
    }
    // The knobs sit on the four ends of the diagonals and are a little wider than the sticks, so
    // they are painted last to cap them.
    for (float x : {0.12f, 0.88f})
        for (float y : {0.12f, 0.88f})
            img.Fill(sdf::Circle({x * k.s, y * k.s}, 0.07f * k.s), Color::Hex(0xFFD54A), 1.5f);
    LayerPips(img, layers, k);
    return img;
}

// Bottle cage: a glass jar with a cork, one cork band per layer; only keys open it.
Image Bottle(const ArtContext& ctx, const Args& a) {
    Image img = Blank(ctx);
    const Cell k = CellOf(ctx);
    const int layers = IntArg(a, 0, 1, 3);
    // Body and neck overlap between 0.22 and 0.32 of the height, and as one shape they get one
    // continuous glass outline.
    const Sdf jar = sdf::Union(sdf::Box({k.c.x, k.s * 0.58f}, 0.44f * k.s, 0.36f * k.s, 0.14f * k.s),
                               sdf::Box({k.c.x, k.s * 0.2f}, 0.26f * k.s, 0.12f * k.s, 0.04f * k.s));
    img.Fill(jar, Color::Hex(0xBFF3FF, 0.28f));
    img.Stroke(jar, Color::Hex(0xDDFBFF, 0.95f), 4);
    // A narrower dark line over the wide light one leaves a pale edge on both sides of it.
    img.Stroke(jar, Color::Hex(0x3A7E9A, 0.6f), 1.5f);
    const Sdf cork = sdf::Box({k.c.x, k.s * 0.12f}, 0.22f * k.s, 0.1f * k.s, 0.03f * k.s);
    Block(img, cork, Color::Hex(0xB97A45), k);
    // Bands fall at 0.07, 0.12 and 0.17 of the height, all within the cork, which spans 0.02 to
    // 0.22. A fourth would land on its lower edge.
    for (int i = 0; i < layers; ++i)
        img.Fill(sdf::Box({k.c.x, k.s * (0.07f + 0.05f * static_cast<float>(i))}, 0.22f * k.s, 0.012f * k.s),
                 kInk.Alpha(0.45f));
    img.Fill(sdf::Box({k.s * 0.2f, k.s * 0.6f}, 0.035f * k.s, 0.22f * k.s, 0.03f * k.s), kWhite.Alpha(0.55f));
    // Keyhole: the key opens this.
    img.Fill(
        sdf::Union(
            sdf::Circle({k.s * 0.8f, k.s * 0.62f}, 0.05f * k.s),
            sdf::Polygon({{k.s * 0.77f, k.s * 0.7f}, {k.s * 0.83f, k.s * 0.7f}, {k.s * 0.8f, k.s * 0.62f}})),
        Color::Hex(0xFFC233), 1.5f);
    LayerPips(img, layers, k);
    return img;
}

// Wafer floor: a waffle grid under the piece, deeper brown with more layers.
Image Wafer(const ArtContext& ctx, const Args& a) {
    Image img = Blank(ctx);
    const Cell k = CellOf(ctx);
    const int layers = IntArg(a, 0, 1, 3);
    const Color base = Color::Hex(0xF2C37A).Darker(0.15f * static_cast<float>(layers - 1));
    const Sdf tile = sdf::Box(k.c, 0.49f * k.s, 0.49f * k.s, 0.08f * k.s);
    img.Fill(tile, base.Darker(0.4f));
    // Shrinking by 2 pixels leaves the darker tile visible as a border.
    img.Fill(tile, base, -2);
    // More layers also make a finer grid: 3, 4 or 5 dents a side. The grid covers the middle 90%
    // of the cell, so one layer puts dent centres at 0.2, 0.5 and 0.8.
    const int n = 2 + layers;
    const float step = 0.9f * k.s / static_cast<float>(n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const Vec at{0.05f * k.s + step * (static_cast<float>(i) + 0.5f),
                         0.05f * k.s + step * (static_cast<float>(j) + 0.5f)};
            img.Fill(sdf::Box(at, step * 0.32f, step * 0.32f, 2), base.Darker(0.25f));
            // The smaller, less dark square is moved one pixel up and left, so the dent looks
            // deeper on its lower right.
            img.Fill(sdf::Box({at.x - 1, at.y - 1}, step * 0.22f, step * 0.22f, 2), base.Darker(0.12f));
        }
    LayerPips(img, layers, k);
    return img;
}

// Ice cream: one scoop per layer piled in the cell, with drips.
Image IceCream(const ArtContext& ctx, const Args& a) {
    Image img = Blank(ctx);
    const Cell k = CellOf(ctx);
    const int layers = IntArg(a, 0, 1, 3);
    const Color flavours[] = {Color::Hex(0xFFB3CC), Color::Hex(0xFFF3D6), Color::Hex(0xA8E6CF)};
    for (int i = 0; i < layers; ++i) {
        // Scoops go from the bottom up, each 0.2 higher and 0.05 smaller in radius than the last.
        // Later ones are painted over earlier ones, so an upper scoop overlaps the one that
        // carries it.
        const float y = k.s * (0.68f - 0.2f * static_cast<float>(i));
        const float r = k.s * (0.34f - 0.05f * static_cast<float>(i));
        Sdf scoop = sdf::Union(sdf::Circle({k.c.x, y - 0.1f * r}, r),
                               sdf::Box({k.c.x, y + 0.35f * r}, r * 1.1f, 0.35f * r, 0.3f * r));
        // Three drips under the scoop; the x term in their end point makes each one longer than
        // the one to its left.
        for (float x : {-0.6f, 0.1f, 0.7f})
            scoop = sdf::Union(scoop, sdf::Capsule({k.c.x + x * r, y + 0.5f * r},
                                                   {k.c.x + x * r, y + (0.75f + 0.1f * x) * r}, 0.12f * r));
        // The scoop number also picks the flavour, so flavours needs as many entries as the
        // highest layer count.
        Block(img, scoop, flavours[i], k);
    }
    // Puts the cherry on the top scoop, at 0.35, 0.2 or 0.05 of the height for one to three
    // layers. The added 0.05 per layer makes up for upper scoops being smaller; without it the
    // cherry would drift off the pile.
    img.Fill(sdf::Circle({k.c.x, k.s * (0.68f - 0.2f * static_cast<float>(layers - 1)) - 0.38f * k.s +
                                     0.05f * k.s * static_cast<float>(layers)},
                         0.06f * k.s),
             Color::Hex(0xE8334A), 1.5f);
    LayerPips(img, layers, k);
    return img;
}

// The ice cream source: a soft-serve swirl seen from above; it spins, so it must look round.
Image IceCreamCreator(const ArtContext& ctx, const Args&) {
    Image img = Blank(ctx);
    const Cell k = CellOf(ctx);
    const Sdf disc = sdf::Circle(k.c, 0.44f * k.s);
    Block(img, disc, Color::Hex(0xFFB3CC), k);
    img.Fill(sdf::Arc(k.c, 0.3f * k.s, 0.07f * k.s, 0, 300), Color::Hex(0xFFF3D6));
    // Angles are in degrees, and 400 runs past a full turn to end at 40. The gaps of the two arcs
    // therefore point in different directions, which makes them read as a swirl and lets the
    // turning be seen.
    img.Fill(sdf::Arc(k.c, 0.16f * k.s, 0.07f * k.s, 120, 400), Color::Hex(0xFFF3D6));
    img.Fill(sdf::Circle(k.c, 0.05f * k.s), Color::Hex(0xE8334A));
    return img;
}

// Jam: a glossy red spread on the floor with an uneven edge.
Image Jam(const ArtContext& ctx, const Args&) {
    Image img = Blank(ctx);
    const Cell k = CellOf(ctx);
    const Sdf spread = [k](Vec p) {
        const float ang = std::atan2(p.y - k.c.y, p.x - k.c.x);
        // Multiplying the angle by whole numbers makes the wave meet itself where atan2 jumps from
        // pi to -pi; 4.5, say, would leave a step at the left side. The wave reaches at most 0.048
        // of the cell, so the edge, at 0.45 from the centre, stays within 0.498.
        const float wobble = 0.03f * k.s * (std::sin(ang * 5) + 0.6f * std::sin(ang * 9 + 1));
        return sdf::Box(k.c, 0.45f * k.s, 0.45f * k.s, 0.18f * k.s)(p) - wobble;
    };
    img.Fill(spread, Color::Hex(0x8E1030, 0.9f), 2);
    img.Fill(spread, paint::Radial({k.s * 0.35f, k.s * 0.35f}, 0.7f * k.s, Color::Hex(0xFF5A7A, 0.85f),
                                   Color::Hex(0xC0183E, 0.85f)));
    img.Fill(sdf::Ellipse({k.s * 0.32f, k.s * 0.3f}, 0.12f * k.s, 0.06f * k.s), kWhite.Alpha(0.6f));
    img.Fill(sdf::Circle({k.s * 0.7f, k.s * 0.68f}, 0.04f * k.s), kWhite.Alpha(0.5f));
    return img;
}

// Cracker: a biscuit tinted with its colour and embossed with the colour's shape.
Image Cracker(const ArtContext& ctx, const Args& a) {
    Image img = Blank(ctx);
    const Cell k = CellOf(ctx);
    const PieceColour& col = ctx.Colour(TextArg(a, 0));
    const Sdf biscuit = sdf::Box(k.c, 0.46f * k.s, 0.46f * k.s, 0.08f * k.s);
    // Mixes about a third of the colour into the biscuit tone. The tint and the badge both come
    // from the same colour entry, so they cannot disagree.
    Block(img, biscuit, Color::Hex(0xE8B36A).Lerp(col.colour, 0.35f), k);
    for (float x : {0.2f, 0.8f})
        for (float y : {0.2f, 0.8f})
            img.Fill(sdf::Circle({k.s * x, k.s * y}, 0.03f * k.s), Color::Hex(0x6A4020, 0.7f));
    DrawBadge(img, col, k.c, 0.2f * k.s);
    return img;
}

// Ring: a hoop of its colour with a gem of the colour's shape; plain pieces of that colour fall in.
Image Ring(const ArtContext& ctx, const Args& a) {
    Image img = Blank(ctx);
    const Cell k = CellOf(ctx);
    const PieceColour& col = ctx.Colour(TextArg(a, 0));
    const Sdf hoop = sdf::Ring(k.c, 0.4f * k.s, 0.08f * k.s);
    img.Fill(hoop, col.colour.Darker(0.5f), 2.5f);
    img.Fill(hoop,
             paint::Vertical(col.colour.Lighter(0.5f), col.colour.Darker(0.1f), 0.1f * k.s, 0.9f * k.s));
    img.Stroke(sdf::Ring(k.c, 0.4f * k.s, 0.02f * k.s), kWhite.Alpha(0.4f), 1.5f);
    // The hoop's centre line crosses the top of the ring at 0.1 of the height, so the gem sits on
    // the hoop there and is painted over it.
    DrawCandy(img, col, {k.c.x, k.s * 0.12f}, 0.11f * k.s);
    return img;
}

// The whole 2 x 2 cake for one damage state; quarters are cut from it.
Image WholeCake(const ArtContext& ctx, int state) {
    // Draws on a canvas two cells wide and high, with c at the point where the four quarters meet.
    // State 3 is the whole cake, and lower states are more eaten.
    Image img = Blank(ctx, 2, 2);
    const float s = static_cast<float>(ctx.cell);
    const Vec c{s, s};
    Sdf cake = sdf::Union(sdf::Box({c.x, c.y + 0.2f * s}, 0.85f * s, 0.55f * s, 0.2f * s),
                          sdf::Ellipse({c.x, c.y - 0.35f * s}, 0.85f * s, 0.4f * s));
    // Bites taken out as it loses layers.
    if (state <= 2)
        cake = sdf::Subtract(cake, sdf::Circle({c.x + 0.85f * s, c.y - 0.5f * s}, 0.32f * s));
    // Bites add up: state 2 has one and state 1 has three. They are cut before any painting, so
    // the sponge, stripes and icing all follow the bitten edge.
    if (state <= 1)
        cake = sdf::Subtract(sdf::Subtract(cake, sdf::Circle({c.x - 0.9f * s, c.y + 0.55f * s}, 0.3f * s)),
                             sdf::Circle({c.x - 0.7f * s, c.y - 0.65f * s}, 0.22f * s));
    // Twice the cell size makes the gradient in Block span the whole cake, so the shading runs on
    // unbroken across the cut between quarters.
    const Cell k{2 * s, c};
    Block(img, cake, Color::Hex(0xF7D9A8), k);
    // Clipping to the cake keeps the filling stripes from being painted across the bites.
    img.Fill(sdf::Intersect(cake, sdf::Box({c.x, c.y + 0.2f * s}, s, 0.08f * s)), Color::Hex(0xFF7FA0));
    img.Fill(sdf::Intersect(cake, sdf::Box({c.x, c.y + 0.5f * s}, s, 0.08f * s)), Color::Hex(0xFF7FA0));
    // The second shape is everything above a wavy line, negative above it and positive below; its
    // overlap with the cake is the icing with a scalloped lower edge.
    const Sdf icing = sdf::Intersect(
        cake, [c, s](Vec p) { return p.y - (c.y - 0.2f * s + 0.06f * s * std::sin(p.x / s * 9)); });
    img.Fill(icing, paint::Vertical(kWhite, Color::Hex(0xFFE3EC), c.y - 0.8f * s, c.y));
    for (int i = 0; i < 5; ++i) {
        const Vec at{c.x + (-0.6f + 0.3f * static_cast<float>(i)) * s, c.y - (0.4f + (i % 2) * 0.12f) * s};
        // A negative distance means the point lies in the icing, so a berry whose centre has been
        // bitten away is skipped. In states 1 and 2 the berry at (0.6, -0.4) is 0.27 from the
        // centre of a bite of radius 0.32 and is left out.
        if (icing(at) < 0)
            img.Fill(sdf::Circle(at, 0.09f * s), Color::Hex(0xE8334A), 2);
    }
    if (state == 3)
        img.Fill(sdf::Box({c.x, c.y - 0.9f * s}, 0.04f * s, 0.16f * s, 2), Color::Hex(0x6FC3F7), 1.5f);
    return img;
}

Image Cake(const ArtContext& ctx, const Args& a) {
    const std::string& part = TextArg(a, 0);
    if (part.size() != 1 || part[0] < 'A' || part[0] > 'D')
        throw std::runtime_error("cake part must be A, B, C or D");
    // Parts run in reading order: A and B are the top left and right, C and D the bottom ones. C
    // gives 2, so the crop below starts at column 0, row 1. Each call draws the complete cake
    // again, which is why quarters of the same state fit together.
    const int q = part[0] - 'A';
    return WholeCake(ctx, IntArg(a, 1, 1, 3))
        .Crop((q % 2) * ctx.cell, (q / 2) * ctx.cell, ctx.cell, ctx.cell);
}

// Stele: a stone tablet the size of its footprint, with carved marks.
Image Stele(const ArtContext& ctx, const Args& a) {
    const int shape = IntArg(a, 0, 1, 5);
    // Width and height in cells for each shape number. The number is used directly as an index, so
    // the range asked of IntArg has to match the rows here.
    const int sizes[5][2] = {{2, 1}, {1, 2}, {2, 2}, {3, 2}, {2, 3}};
    const int w = sizes[shape - 1][0], h = sizes[shape - 1][1];
    Image img = Blank(ctx, w, h);
    const float s = static_cast<float>(ctx.cell);
    const Vec c{s * static_cast<float>(w) * 0.5f, s * static_cast<float>(h) * 0.5f};
    const Sdf slab = sdf::Box(c, c.x - 0.08f * s, c.y - 0.08f * s, 0.14f * s);
    // The longer side is used as the square for shading. A 2 x 1 slab with 100 pixel cells gets a
    // gradient from -40 to 140 while the stone covers 8 to 92, so its ends are cut off and the
    // shading is softer.
    Block(img, slab, Color::Hex(0x9EC7A8), {s * static_cast<float>(std::max(w, h)), c});
    img.Stroke(sdf::Box(c, c.x - 0.2f * s, c.y - 0.2f * s, 0.08f * s), Color::Hex(0x44705A, 0.7f), 3);
    for (int i = 0; i < w; ++i)
        for (int j = 0; j < h; ++j) {
            const Vec at{s * (static_cast<float>(i) + 0.5f), s * (static_cast<float>(j) + 0.5f)};
            // Rings and triangles alternate like a chessboard, starting with a triangle in the top
            // left cell.
            const Sdf rune = (i + j) % 2 ? sdf::Ring(at, 0.16f * s, 0.05f * s)
                                         : sdf::Polygon(sdf::RegularPolygon(at, 0.2f * s, 3), 2);
            img.Fill(rune, Color::Hex(0x2F5A44, 0.75f));
            img.Fill(sdf::Move(rune, {0, 1.5f}), kWhite.Alpha(0.2f));
        }
    return img;
}

// The sand covering a stele cell: darker and with more stones per layer.
Image SteleHide(const ArtContext& ctx, const Args& a) {
    Image img = Blank(ctx);
    const Cell k = CellOf(ctx);
    const int layers = IntArg(a, 0, 1, 3);
    const Color sand = Color::Hex(0xE6C68A).Darker(0.13f * static_cast<float>(layers - 1));
    const Sdf tile = sdf::Box(k.c, 0.49f * k.s, 0.49f * k.s, 0.1f * k.s);
    img.Fill(tile, sand.Darker(0.45f));
    img.Fill(tile, paint::Vertical(sand.Lighter(0.15f), sand.Darker(0.1f), 0, k.s), -2.5f);
    // Two more stones appear per layer, taken in this order, so stones shown at one layer keep
    // their places at three. Six entries match the limit of three layers.
    const Vec stones[] = {{0.25f, 0.3f},  {0.7f, 0.22f}, {0.5f, 0.6f},
                          {0.22f, 0.75f}, {0.78f, 0.7f}, {0.45f, 0.25f}};
    for (int i = 0; i < 2 * layers; ++i)
        img.Fill(sdf::Ellipse({stones[i].x * k.s, stones[i].y * k.s}, 0.06f * k.s, 0.04f * k.s),
                 sand.Darker(0.35f));
    LayerPips(img, layers, k);
    return img;
}

// The jewel tree on its 2 x 2 square; quarters are cut from it.
Image JewelTree(const ArtContext& ctx, const Args& a) {
    const std::string& part = TextArg(a, 0);
    if (part.size() != 1 || part[0] < 'A' || part[0] > 'D')
        throw std::runtime_error("tree part must be A, B, C or D");
    Image img = Blank(ctx, 2, 2);
    const float s = static_cast<float>(ctx.cell);
    const Cell k{2 * s, {s, s}};
    const Sdf trunk = sdf::Box({s, 1.55f * s}, 0.18f * s, 0.4f * s, 0.06f * s);
    // The trunk goes first: it starts at 1.15 cells and the crown reaches below that, so the crown
    // hides its top end.
    Block(img, trunk, Color::Hex(0x9A6238), k);
    Sdf crown = sdf::Circle({s, 0.75f * s}, 0.55f * s);
    for (float x : {-0.5f, 0.5f})
        crown = sdf::Union(crown, sdf::Circle({s + x * s, 0.95f * s}, 0.42f * s));
    Block(img, crown, Color::Hex(0x4FBF5A), k);
    img.Fill(sdf::Ellipse({0.75f * s, 0.45f * s}, 0.25f * s, 0.12f * s), kWhite.Alpha(0.25f));
    // Same lettering as the cake: A to D in reading order over the 2 x 2 canvas.
    const int q = part[0] - 'A';
    return img.Crop((q % 2) * ctx.cell, (q / 2) * ctx.cell, ctx.cell, ctx.cell);
}

Image Jewel(const ArtContext& ctx, const Args&) {
    Image img = Blank(ctx);
    const Cell k = CellOf(ctx);
    const Sdf gem = sdf::Polygon({{k.c.x - 0.3f * k.s, k.c.y - 0.12f * k.s},
                                  {k.c.x - 0.15f * k.s, k.c.y - 0.3f * k.s},
                                  {k.c.x + 0.15f * k.s, k.c.y - 0.3f * k.s},
                                  {k.c.x + 0.3f * k.s, k.c.y - 0.12f * k.s},
                                  {k.c.x, k.c.y + 0.32f * k.s}},
                                 2);
    Block(img, gem, Color::Hex(0x5BD8FF), k);
    // Shares the gem's side corner height and stays inside its outline, so it reads as a lit front
    // facet.
    img.Fill(sdf::Polygon({{k.c.x - 0.15f * k.s, k.c.y - 0.12f * k.s},
                           {k.c.x + 0.15f * k.s, k.c.y - 0.12f * k.s},
                           {k.c.x, k.c.y + 0.25f * k.s}}),
             kWhite.Alpha(0.35f));
    return img;
}

// S tree block: a bush in a wooden crate; it leaves a piece when broken.
Image STree(const ArtContext& ctx, const Args& a) {
    Image img = Blank(ctx);
    const Cell k = CellOf(ctx);
    const int layers = IntArg(a, 0, 1, 3);
    const Sdf crate = sdf::Box({k.c.x, k.s * 0.7f}, 0.45f * k.s, 0.24f * k.s, 0.06f * k.s);
    Sdf bush = sdf::Circle({k.c.x, k.s * 0.35f}, 0.26f * k.s);
    for (float x : {-0.22f, 0.22f})
        bush = sdf::Union(bush, sdf::Circle({k.c.x + x * k.s, k.s * 0.45f}, 0.2f * k.s));
    // The bush is painted before the crate, whose top at 0.46 of the height covers the lower
    // leaves, so the plant appears to stand in it.
    Block(img, bush, Color::Hex(0x3FAF4F).Darker(0.1f * static_cast<float>(layers - 1)), k);
    // Berries show the layer count here in place of the usual pips. They fill from the left, so
    // one layer shows only the left berry, and they all sit above the crate's top edge.
    for (int i = 0; i < layers; ++i)
        img.Fill(sdf::Circle({k.c.x + (static_cast<float>(i) - 1) * 0.18f * k.s,
                              k.s * (0.32f + 0.06f * static_cast<float>(i % 2))},
                             0.05f * k.s),
                 Color::Hex(0xFF5A5A), 1.5f);
    Block(img, crate, Color::Hex(0xC8894A), k);
    for (float y : {0.62f, 0.78f})
        img.Fill(sdf::Box({k.c.x, k.s * y}, 0.42f * k.s, 0.012f * k.s), Color::Hex(0x6A4020, 0.6f));
    return img;
}

// Numbers the sides clockwise from Left = 0 to Bottom = 3. Belt depends on this order: opposite
// sides differ by 2, even numbers are the horizontal ends, and the number indexes its table of
// edge centres. Names must match exactly, including case.
int Side(const std::string& name) {
    const char* sides[] = {"Left", "Top", "Right", "Bottom"};
    for (int i = 0; i < 4; ++i)
        if (name == sides[i])
            return i;
    throw std::runtime_error("belt side must be Left, Top, Right or Bottom");
}

// A conveyor belt cell from its in side to its out side: a straight run or a quarter turn. Both share one
// band (width, rim, grooves) laid along a centre line from edge centre to edge centre, so a turn reads as the
// same belt bending, and the chevrons follow that line the way pieces travel.
Image Belt(const ArtContext& ctx, const Args& a) {
    const int in = Side(TextArg(a, 0)), out = Side(TextArg(a, 1));
    if (in == out)
        throw std::runtime_error("belt in and out sides must differ");
    Image img = Blank(ctx);
    const Cell k = CellOf(ctx);
    const Vec mid[] = {{0, k.c.y}, {k.c.x, 0}, {k.s, k.c.y}, {k.c.x, k.s}};
    const Color rubber = Color::Hex(0x3C4257), edge = Color::Hex(0xFFC233);
    const float half = 0.4f * k.s;
    const Sdf cellBox = sdf::Box(k.c, 0.5f * k.s, 0.5f * k.s);
    Sdf track, across;                // across: signed distance from the centre line
    std::function<Vec(float)> along;  // the centre line, t = 0 at the in edge and 1 at the out edge
    // Opposite sides, such as Left 0 and Right 2, make a straight run; any other pair shares a
    // corner and makes a turn.
    if ((in + 2) % 4 == out) {
        const bool horizontal = in % 2 == 0;
        track = horizontal ? sdf::Box(k.c, 0.5f * k.s, half) : sdf::Box(k.c, half, 0.5f * k.s);
        across = [k, horizontal](Vec p) { return horizontal ? p.y - k.c.y : p.x - k.c.x; };
        along = [from = mid[in], to = mid[out]](float t) {
            return Vec{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
        };
    } else {
        // A quarter circle round the corner the two sides share meets both edge centres square on.
        const Vec corner{(in == 2 || out == 2) ? k.s : 0.f, (in == 3 || out == 3) ? k.s : 0.f};
        // The ring is centred half a cell from the corner and 0.8 of a cell thick, so it covers
        // 0.1 to 0.9 along each edge, exactly where a straight belt meets it. The cell box trims
        // the rest of the ring.
        track = sdf::Intersect(sdf::Ring(corner, k.c.x, 2 * half), cellBox);
        // Distance to this circle is the distance to the centre line, negative on the corner's
        // side.
        across = sdf::Circle(corner, k.c.x);
        const float a0 = std::atan2(mid[in].y - corner.y, mid[in].x - corner.x);
        float a1 = std::atan2(mid[out].y - corner.y, mid[out].x - corner.x);
        // Takes the short way round when the two angles lie on either side of the atan2 jump,
        // which happens at the bottom right corner. Right to Bottom goes from -1.57 to 3.14;
        // subtracting a full turn gives -3.14, a quarter turn in place of three quarters.
        if (std::fabs(a1 - a0) > 3.1416f)
            a1 += a1 < a0 ? 6.2832f : -6.2832f;
        along = [corner, a0, a1, r = k.c.x](float t) {
            const float ang = a0 + (a1 - a0) * t;
            return Vec{corner.x + r * std::cos(ang), corner.y + r * std::sin(ang)};
        };
    }
    // Unit heading of travel at t, from a short step along the centre line.
    const auto heading = [&along](float t) {
        // A point just before and one just after t give the direction. They differ for every t
        // used here because the in and out sides differ, so the length is not zero.
        const Vec p = along(t - 0.01f), q = along(t + 0.01f);
        const float len = std::hypot(q.x - p.x, q.y - p.y);
        return Vec{(q.x - p.x) / len, (q.y - p.y) / len};
    };
    // Each layer is shrunk further than the one below, leaving a yellow rim 0.06 of the cell wide
    // around the rubber.
    img.Fill(track, edge.Darker(0.3f), 0);
    img.Fill(track, rubber, -0.06f * k.s);
    img.Fill(track, kWhite.Alpha(0.06f), -0.12f * k.s);
    // Two grooves along the band follow the centre line, so a bend shows as a bend rather than a wedge.
    const Sdf lanes =
        sdf::Intersect([across, lane = 0.2f * k.s](Vec p) { return std::fabs(std::fabs(across(p)) - lane); },
                       sdf::Box(k.c, 0.44f * k.s, 0.44f * k.s));
    // The lanes distance is zero on the grooves and never negative, so the shape has no inside of
    // its own. The growth is what gives the lines a width, about 2.4 pixels in a 100 pixel cell.
    img.Fill(lanes, rubber.Darker(0.3f), 0.012f * k.s);
    for (float t : {0.25f, 0.75f}) {
        const Vec at = along(t), d = heading(t);
        // The chevron is built pointing right and then turned about its own position on the line.
        // The factor converts radians to degrees: a Left to Right belt gives 0, a Top to Bottom
        // belt gives 90.
        const Sdf chevron = sdf::Rotate(sdf::Union(sdf::Capsule({at.x - 0.08f * k.s, at.y - 0.13f * k.s},
                                                                {at.x + 0.06f * k.s, at.y}, 0.035f * k.s),
                                                   sdf::Capsule({at.x - 0.08f * k.s, at.y + 0.13f * k.s},
                                                                {at.x + 0.06f * k.s, at.y}, 0.035f * k.s)),
                                        at, std::atan2(d.y, d.x) * 57.2958f);
        img.Fill(chevron, edge);
    }
    return img;
}

// The moving chevron of a running belt: brighter and bolder than the printed ones, with a dark rim so
// it reads on the rubber, pointing right (the belt code turns it along the belt).
Image BeltArrow(const ArtContext& ctx, const Args& /*a*/) {
    Image img = Blank(ctx);
    const Cell k = CellOf(ctx);
    const Vec tip{k.c.x + 0.16f * k.s, k.c.y};
    const Sdf chevron = sdf::Union(sdf::Capsule({k.c.x - 0.1f * k.s, k.c.y - 0.22f * k.s}, tip, 0.07f * k.s),
                                   sdf::Capsule({k.c.x - 0.1f * k.s, k.c.y + 0.22f * k.s}, tip, 0.07f * k.s));
    // Both arms share one tip, so this grown copy of the joined shape forms a closed rim once the
    // bright fill is painted over it.
    img.Fill(chevron, Color::Hex(0x6A4A00, 0.8f), 0.025f * k.s);
    img.Fill(chevron, Color::Hex(0xFFE680));
    return img;
}

}  // namespace

// The drawers are private to this source file, so this table is how other code reaches them. The
// strings are the lookup names and must match those used by callers; a name already present in the
// table is replaced.
void AddPanelDrawers(DrawerTable& t) {
    t["floor"] = Floor;
    t["hole"] = Hole;
    t["creator_empty"] = CreatorEmpty;
    t["creator"] = Creator;
    t["creator_handle"] = CreatorHandle;
    t["fixed"] = Fixed;
    t["foodarrive"] = FoodArrive;
    t["warp"] = Warp;
    t["magiccolor"] = MagicColor;
    t["bearstart"] = BearStart;
    t["bread"] = Bread;
    t["ice"] = Ice;
    t["lolly"] = Lolly;
    t["bottle"] = Bottle;
    t["wafer"] = Wafer;
    t["icecream"] = IceCream;
    t["icecream_creator"] = IceCreamCreator;
    t["jam"] = Jam;
    t["cracker"] = Cracker;
    t["ring"] = Ring;
    t["cake"] = Cake;
    t["stele"] = Stele;
    t["stele_hide"] = SteleHide;
    t["jeweltree"] = JewelTree;
    t["jewel"] = Jewel;
    t["s_tree"] = STree;
    t["belt"] = Belt;
    t["belt_arrow"] = BeltArrow;
}

}  // namespace boardart
