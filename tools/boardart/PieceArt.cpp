/*
 * Draws the artwork for board pieces, one square image per piece, from signed-distance shapes
 * painted in layers. AddPieceDrawers puts each piece function in a table under a string name, and
 * a caller reaches the private functions through that table with a context, which supplies cell
 * size and colours, and a list of text arguments. The piece functions work out a centre and radius
 * from the cell, then either paint directly or hand over to the shared Draw functions, which paint
 * onto an image they are given. CandyShape turns a colour's shape name into an outline, so candy,
 * wings, badges, bombs and keys of one colour match. Nothing is kept between calls, but painting
 * order matters everywhere, since later fills cover earlier ones.
 */
#include "PieceArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace boardart {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
const Color kWhite{1, 1, 1, 1};
const Color kInk = Color::Hex(0x2B1B3D);  // the dark outline every piece shares

// A piece's usual radius and centre in a cell.
float PieceRadius(const ArtContext& ctx) {
    // In a cell of 100 this gives 36 around a centre at 50, leaving 14 on each side for arrows,
    // outlines and shadows. Most sizes below are fractions of this radius, while outline widths
    // and most shadow offsets are fixed numbers that don't grow with the cell.
    return static_cast<float>(ctx.cell) * 0.36f;
}
Vec Centre(const ArtContext& ctx) {
    // The cell is converted before it is halved, so an odd size keeps its half: a cell of 75 gives
    // 37.5.
    const float h = static_cast<float>(ctx.cell) * 0.5f;
    return {h, h};
}

// Fills a shape with an outline, a top-lit gradient and a soft highlight.
void Glossy(Image& img, const Sdf& shape, Color body, Vec c, float r, float rim = 3.5f) {
    // The dark fill reaches `rim` beyond the shape and must come first, because the gradient then
    // covers everything except that border. A rim of 0 leaves no border, which suits parts that
    // already have a shared outline behind them.
    img.Fill(shape, body.Darker(0.5f), rim);
    // The light sits up and to the left of `c`, and its falloff is scaled by `r`. Both describe
    // the lighting only, so a caller may pass the centre and size of a part instead of those of
    // the whole piece.
    img.Fill(shape, paint::Radial({c.x - 0.3f * r, c.y - 0.4f * r}, 1.6f * r, body.Lighter(0.45f),
                                  body.Darker(0.22f)));
    // The highlight is cut to the shape so it can't spill over the edge, and the negative spread
    // shrinks it by a further 0.08r to keep it off the rim.
    img.Fill(sdf::Intersect(shape, sdf::Ellipse({c.x - 0.18f * r, c.y - 0.5f * r}, 0.55f * r, 0.3f * r)),
             kWhite.Alpha(0.35f), -0.08f * r);
}

// `look` moves the pupil by fractions of the eye radius, with positive y downwards. The pupil's
// radius is 0.55r, so it stays inside the white while the length of `look` is at most 0.45; the
// default is about 0.22.
void Eye(Image& img, Vec c, float r, Vec look = {0.2f, 0.1f}) {
    img.Fill(sdf::Circle(c, r), kWhite, 1.2f);
    img.Stroke(sdf::Circle(c, r), kInk, 1.6f);
    img.Fill(sdf::Circle({c.x + look.x * r, c.y + look.y * r}, r * 0.55f), kInk);
    // The glint follows the pupil, offset up and left by about 0.32r. With its own radius of 0.2r
    // it reaches 0.52r from the pupil's centre, just inside the pupil's 0.55r.
    img.Fill(sdf::Circle({c.x + (look.x - 0.2f) * r, c.y + (look.y - 0.25f) * r}, r * 0.2f), kWhite);
}

// White band(s) clipped to the shape, with a dark edge so they read on yellow too.
void Bands(Image& img, const Sdf& shape, Vec c, float r, const std::vector<float>& angles) {
    // A single angle gets three parallel bands, at -0.34r, 0 and 0.34r, while several angles get
    // one central band each. So {0} gives three horizontal stripes and {45, -45} gives a plain
    // cross.
    for (float angle : angles)
        for (float off :
             angles.size() > 1 ? std::vector<float>{0.f} : std::vector<float>{-0.34f, 0.f, 0.34f}) {
            // Each box is 2r to either side of the centre, long enough to cross the piece at any
            // angle, and the intersection trims it to the outline. The offset is applied before
            // the rotation, so the stripes of one angle stay parallel.
            const Sdf band = sdf::Intersect(
                shape, sdf::Rotate(sdf::Box({c.x, c.y + off * r}, 2 * r, 0.085f * r), c, angle));
            // This edge spreads 1.5 past the band, and at the band's ends past the shape as well,
            // where it falls on the dark 3.5 rim that Glossy has already drawn.
            img.Fill(band, kInk.Alpha(0.45f), 1.5f);
            img.Fill(band, kWhite.Alpha(0.95f));
        }
}

// Arrow heads pointing out of the piece along `angle` (degrees, 0 = right) both ways.
void Arrows(Image& img, Vec c, float r, float angle) {
    // The head is built pointing right, then turned about the piece's centre, so adding 180 gives
    // its partner on the opposite side.
    for (float turn : {0.f, 180.f}) {
        // The head starts at 1.02r, just clear of a round body, and ends at 1.3r. Callers shrink
        // the radius they pass to make room: for a line piece in a cell of 100, r is about 33 and
        // the tip lies about 43 from the centre, inside the 50 available.
        const float tip = 1.3f * r, base = 1.02f * r, half = 0.2f * r;
        const Sdf head = sdf::Rotate(
            sdf::Polygon({{c.x + tip, c.y}, {c.x + base, c.y - half}, {c.x + base, c.y + half}}, 1.5f), c,
            angle + turn);
        img.Fill(head, kInk, 2.5f);
        img.Fill(head, kWhite);
    }
}

Image Candy(const ArtContext& ctx, const Args& a) {
    Image img(ctx.cell, ctx.cell);
    DrawCandy(img, ctx.Colour(TextArg(a, 0)), Centre(ctx), PieceRadius(ctx));
    return img;
}

// Line pieces: horizontal (x), vertical (y) or diagonal cross (c) stripes and arrows.
Image Line(const ArtContext& ctx, const Args& a) {
    Image img(ctx.cell, ctx.cell);
    // The colour is the second argument here because the direction comes first; the other coloured
    // pieces take the colour first.
    const PieceColour& col = ctx.Colour(TextArg(a, 1));
    const Vec c = Centre(ctx);
    const float r = PieceRadius(ctx) * 0.92f;
    const std::string& dir = TextArg(a, 0);
    std::vector<float> angles;
    // The number of angles also selects the pattern in Bands, so "x" and "y" give three stripes
    // and two arrow heads, while "c" gives two crossing stripes and four heads. Any other text
    // throws before anything is painted.
    if (dir == "x")
        angles = {0};
    else if (dir == "y")
        angles = {90};
    else if (dir == "c")
        angles = {45, -45};
    else
        throw std::runtime_error("line direction must be x, y or c");
    DrawCandy(img, col, c, r);
    // Bands needs the same shape, centre and radius that DrawCandy was given, or the stripes would
    // stop short of the candy's edge or run past it.
    Bands(img, CandyShape(col.shape, c, r), c, r, angles);
    for (float angle : angles) {
        Arrows(img, c, r, angle);
    }
    return img;
}

// A wrapped candy: twisted wrapper ends either side of the colour's shape and a glowing ring.
Image Bomb(const ArtContext& ctx, const Args& a) {
    Image img(ctx.cell, ctx.cell);
    const PieceColour& col = ctx.Colour(TextArg(a, 0));
    const Vec c = Centre(ctx);
    // The body is smaller than usual because the wrapper ends reach 1.55r sideways. In a cell of
    // 100, r is about 28 and the ends reach about 43.5 before rounding and rim, so a larger factor
    // soon pushes them out of the image.
    const float r = PieceRadius(ctx) * 0.78f;
    for (float side : {-1.f, 1.f}) {
        // Each twist starts at 0.6r, inside the 1.08r disc painted later, so the disc hides the
        // joint. Multiplying x by `side` mirrors the same four points for the other end.
        const Sdf twist = sdf::Polygon({{c.x + side * 0.6f * r, c.y},
                                        {c.x + side * 1.55f * r, c.y - 0.7f * r},
                                        {c.x + side * 1.45f * r, c.y},
                                        {c.x + side * 1.55f * r, c.y + 0.7f * r}},
                                       2.f);
        img.Shadow(twist, {0, 0, 0, 0.3f}, 5, {0, 3});
        Glossy(img, twist, col.colour.Lighter(0.35f), {c.x + side * 1.1f * r, c.y}, 0.6f * r, 3);
        img.Fill(sdf::Intersect(twist, sdf::Box({c.x + side * 1.1f * r, c.y}, 0.06f * r, r)),
                 kWhite.Alpha(0.7f));
    }
    img.Fill(sdf::Circle(c, 1.08f * r), kWhite.Alpha(0.85f), 2);
    img.Stroke(sdf::Circle(c, 1.08f * r), col.colour.Darker(0.5f), 2.5f);
    // The candy sits on the white disc, so its own drop shadow is turned off. At 0.88r even the
    // star, whose points reach 1.18 times its radius, stays within the disc: 1.18 x 0.88 is about
    // 1.04 against 1.08.
    DrawCandy(img, col, c, r * 0.88f, false);
    // This has to match the candy's radius above, because it clips the slanted stripes to the
    // candy and keeps them off the white ring.
    const Sdf body = CandyShape(col.shape, c, r * 0.88f);
    for (float off : {-0.45f, 0.1f, 0.65f})
        img.Fill(sdf::Intersect(body, sdf::Rotate(sdf::Box({c.x, c.y + off * r}, 2 * r, 0.07f * r), c, -35)),
                 kWhite.Alpha(0.55f));
    return img;
}

Image Rainbow(const ArtContext& ctx, const Args&) {
    Image img(ctx.cell, ctx.cell);
    const Vec c = Centre(ctx);
    const float r = PieceRadius(ctx) * 1.02f;
    const Sdf ball = sdf::Circle(c, r);
    img.Shadow(ball, {0, 0, 0, 0.35f}, 6, {0, 4});
    img.Fill(ball, kInk, 3.5f);
    const auto& cols = ctx.colours;
    img.Fill(ball, [&](Vec p) {
        // Adding up to about 1.2 radians with distance bends the straight wedges into a swirl. The
        // jump in atan2 from pi to -pi is one full turn, which shifts the index by exactly the
        // number of colours, so no seam shows.
        const float ang = std::atan2(p.y - c.y, p.x - c.x) + std::hypot(p.x - c.x, p.y - c.y) / r * 1.2f;
        // The 2 keeps the value positive before the conversion to an unsigned index, as the angle
        // alone can go down to -0.5 turn. With six colours, a point directly right of the centre
        // at half the radius gives (0.6 / 6.28 + 2) x 6, about 12.57, so entry 0; at the rim it is
        // about 13.15, so entry 1. The colour list must have at least one entry, since its size is
        // the modulus.
        const float turn = (ang / (2 * kPi) + 2.f) * static_cast<float>(cols.size());
        const size_t i = static_cast<size_t>(std::floor(turn)) % cols.size();
        // Distance from a light point up and to the left, scaled so that 1.7r counts as full
        // shade; the clamp then limits the darkening to 35 percent.
        const float shade = std::hypot(p.x - (c.x - 0.3f * r), p.y - (c.y - 0.35f * r)) / (1.7f * r);
        return cols[i].colour.Lighter(0.25f).Darker(std::clamp(shade, 0.f, 1.f) * 0.35f);
    });
    // The hub covers the middle, where all the wedges would run together into a point.
    img.Fill(sdf::Circle(c, 0.32f * r), kWhite, 0);
    img.Stroke(sdf::Circle(c, 0.32f * r), kInk.Alpha(0.6f), 2);
    img.Fill(sdf::Polygon(sdf::Star(c, 0.25f * r, 0.11f * r, 5), 1), Color::Hex(0xFFD23F));
    img.Fill(sdf::Ellipse({c.x - 0.35f * r, c.y - 0.55f * r}, 0.35f * r, 0.17f * r), kWhite.Alpha(0.55f));
    return img;
}

// Wings are the colour's own shape; the fly frame folds them to a third of their width.
Image Butterfly(const ArtContext& ctx, const Args& a) {
    Image img(ctx.cell, ctx.cell);
    const PieceColour& col = ctx.Colour(TextArg(a, 0));
    // The size test comes first so that a list holding only the colour is accepted. Any second
    // argument other than "fly" gives the resting frame without an error.
    const bool fly = a.size() > 1 && a[1] == "fly";
    const Vec c = Centre(ctx);
    const float r = PieceRadius(ctx);
    // Fold narrows the wings towards the body but leaves heights alone. The lower wing goes from
    // 0.36r to 0.216r in half width, and its centre from 0.42r to 0.252r from the axis.
    const float fold = fly ? 0.6f : 1.f;
    for (float side : {-1.f, 1.f}) {
        const Vec lower{c.x + side * 0.42f * r * fold, c.y + 0.45f * r};
        Glossy(img, sdf::Ellipse(lower, 0.36f * r * fold, 0.3f * r), col.colour.Darker(0.15f), lower,
               0.35f * r, 3);
        const Vec upper{c.x + side * 0.58f * r * fold, c.y - 0.22f * r};
        // The wing is tilted 18 degrees, mirrored by `side`, then squeezed about the body's axis.
        // `upper` already includes the fold, so in the fly frame the centre of the shape moves
        // from 0.58r to 0.348r and then to about 0.21r. At a fold of 1 the squeeze changes
        // nothing.
        const Sdf wing = sdf::Scale(sdf::Rotate(CandyShape(col.shape, upper, 0.5f * r), upper, side * 18),
                                    {c.x, upper.y}, fold, 1);
        img.Shadow(wing, {0, 0, 0, 0.25f}, 5, {0, 3});
        Glossy(img, wing, col.colour, upper, 0.5f * r, 3);
        img.Fill(sdf::Circle({c.x + side * 0.6f * r * fold, c.y - 0.2f * r}, 0.12f * r * fold),
                 kWhite.Alpha(0.8f));
    }
    // The body is painted after both wings so that it covers their inner edges where they meet.
    const Sdf body = sdf::Capsule({c.x, c.y - 0.35f * r}, {c.x, c.y + 0.65f * r}, 0.13f * r);
    img.Fill(body, Color::Hex(0x5A3A2E), 0);
    img.Stroke(body, kInk, 2);
    img.Fill(sdf::Circle({c.x, c.y - 0.5f * r}, 0.2f * r), Color::Hex(0x5A3A2E), 1.5f);
    img.Stroke(sdf::Circle({c.x, c.y - 0.5f * r}, 0.2f * r), kInk, 2);
    for (float side : {-1.f, 1.f}) {
        img.Fill(sdf::Capsule({c.x + side * 0.08f * r, c.y - 0.65f * r},
                              {c.x + side * 0.35f * r, c.y - 1.05f * r}, 1.6f),
                 kInk);
        img.Fill(sdf::Circle({c.x + side * 0.35f * r, c.y - 1.05f * r}, 0.08f * r), kInk);
    }
    return img;
}

Image Ghost(const ArtContext& ctx, const Args&) {
    Image img(ctx.cell, ctx.cell);
    const Vec c = Centre(ctx);
    const float r = PieceRadius(ctx);
    Sdf sheet = sdf::Union(sdf::Circle({c.x, c.y - 0.2f * r}, 0.75f * r),
                           sdf::Box({c.x, c.y + 0.3f * r}, 0.75f * r, 0.5f * r));
    // Four bites scallop the hem. Their centres lie at about -0.445r, -0.145r, 0.155r and 0.455r;
    // the 0.3r step is slightly less than a bite's 0.32r width, so neighbours meet in narrow
    // points. The sheet ends at 0.8r and the bites reach up to 0.7r.
    for (int i = 0; i < 4; ++i)
        sheet = sdf::Subtract(
            sheet, sdf::Circle({c.x - 0.75f * r + (0.375f + 0.5f * static_cast<float>(i)) * 0.75f * r * 0.8f +
                                    0.08f * r,
                                c.y + 0.86f * r},
                               0.16f * r));
    // The shadow and the outline use the sheet after the bites are cut, so both follow the
    // scalloped hem.
    img.Shadow(sheet, {0, 0, 0, 0.3f}, 6, {0, 4});
    img.Fill(sheet, Color::Hex(0x6B5B95), 3.5f);
    img.Fill(sheet, paint::Vertical(kWhite, Color::Hex(0xD8D2F0), c.y - r, c.y + r));
    img.Fill(sdf::Ellipse({c.x - 0.28f * r, c.y - 0.2f * r}, 0.12f * r, 0.18f * r), kInk);
    img.Fill(sdf::Ellipse({c.x + 0.28f * r, c.y - 0.2f * r}, 0.12f * r, 0.18f * r), kInk);
    img.Fill(sdf::Ellipse({c.x, c.y + 0.18f * r}, 0.14f * r, 0.11f * r), kInk);
    for (float side : {-1.f, 1.f})
        img.Fill(sdf::Ellipse({c.x + side * 0.5f * r, c.y + 0.05f * r}, 0.12f * r, 0.07f * r),
                 Color::Hex(0xFF8FB8, 0.8f));
    return img;
}

// Bonus pieces are gold so they stand apart from every colour.
Image Bonus(const ArtContext& ctx, const Args& a) {
    Image img(ctx.cell, ctx.cell);
    const Vec c = Centre(ctx);
    const float r = PieceRadius(ctx);
    const Color gold = Color::Hex(0xFFC233);
    // TextArg reads the first argument here before the later branch indexes a[0] directly, so the
    // order of the tests matters.
    if (TextArg(a, 0) == "cross") {
        const Sdf gem = sdf::Polygon(sdf::RegularPolygon(c, 1.05f * r, 4), 3);
        img.Shadow(gem, {0, 0, 0, 0.35f}, 6, {0, 4});
        Glossy(img, gem, gold, c, r);
        Bands(img, gem, c, r, {45, -45});
        Arrows(img, c, r * 0.9f, 45);
        Arrows(img, c, r * 0.9f, -45);
    } else if (a[0] == "bomb") {
        const Vec body{c.x, c.y + 0.12f * r};
        // The fuse goes down before the ball, which then covers its lower end: that end is about
        // 0.73r from the ball's centre, inside the 0.82r radius.
        img.Fill(
            sdf::Capsule({c.x + 0.3f * r, c.y - 0.55f * r}, {c.x + 0.55f * r, c.y - 0.9f * r}, 0.07f * r),
            Color::Hex(0x8A6A3A), 1);
        const Sdf ball = sdf::Circle(body, 0.82f * r);
        img.Shadow(ball, {0, 0, 0, 0.35f}, 6, {0, 4});
        Glossy(img, ball, gold, body, 0.82f * r);
        // The spark is a larger orange star under a smaller pale one at the same centre, so the
        // two positions must move together, and with the fuse's tip.
        img.Fill(sdf::Polygon(sdf::Star({c.x + 0.58f * r, c.y - 0.95f * r}, 0.3f * r, 0.12f * r, 6), 1),
                 Color::Hex(0xFF6A2B), 1.5f);
        img.Fill(sdf::Polygon(sdf::Star({c.x + 0.58f * r, c.y - 0.95f * r}, 0.18f * r, 0.07f * r, 6)),
                 Color::Hex(0xFFF2A8));
        img.Fill(sdf::Polygon(sdf::Star(body, 0.45f * r, 0.2f * r, 5), 2), kWhite.Alpha(0.9f));
    } else {
        throw std::runtime_error("bonus kind must be cross or bomb");
    }
    return img;
}

Image Donut(const ArtContext& ctx, const Args&) {
    Image img(ctx.cell, ctx.cell);
    const Vec c = Centre(ctx);
    const float r = PieceRadius(ctx) * 1.05f;
    const Sdf dough = sdf::Ring(c, 0.6f * r, 0.8f * r);
    img.Shadow(dough, {0, 0, 0, 0.35f}, 6, {0, 4});
    Glossy(img, dough, Color::Hex(0xD9944A), c, r);
    // A hand-written distance that is negative only between the hole at 0.36r and a wavy outer
    // edge. The edge swings between 0.83r and 0.93r, for instance 0.93r at 10 degrees and 0.83r at
    // 30. Nine is a whole number of waves, so the edge closes without a step where atan2 wraps.
    const Sdf icing = [c, r](Vec p) {
        const float ang = std::atan2(p.y - c.y, p.x - c.x);
        const float d = std::hypot(p.x - c.x, p.y - c.y);
        const float outer = 0.88f * r + 0.05f * r * std::sin(ang * 9);
        return std::max(d - outer, 0.36f * r - d);
    };
    img.Fill(icing, paint::Radial({c.x - 0.3f * r, c.y - 0.4f * r}, 1.6f * r, Color::Hex(0xFFC2DA),
                                  Color::Hex(0xF0609A)));
    const Color sprinkles[] = {Color::Hex(0xFFFFFF), Color::Hex(0x57C4F2), Color::Hex(0xFFE04A),
                               Color::Hex(0x7BD96B)};
    for (int i = 0; i < 12; ++i) {
        // The step of 0.523 radians is close to 30 degrees, so twelve sprinkles go once round.
        // Even ones lie at 0.72r and odd ones at 0.55r; with their half length of 0.07r both rows
        // stay between the hole and the lowest dip of the icing.
        const float ang = static_cast<float>(i) * 0.523f + 0.2f, rad = (i % 2 ? 0.55f : 0.72f) * r;
        const Vec at{c.x + rad * std::cos(ang), c.y + rad * std::sin(ang)};
        const Vec dir{0.07f * r * std::cos(ang * 3), 0.07f * r * std::sin(ang * 3)};
        img.Fill(sdf::Capsule({at.x - dir.x, at.y - dir.y}, {at.x + dir.x, at.y + dir.y}, 2.2f),
                 sprinkles[i % 4]);
    }
    return img;
}

Image Spiral(const ArtContext& ctx, const Args&) {
    Image img(ctx.cell, ctx.cell);
    DrawSpiral(img, Centre(ctx), PieceRadius(ctx));
    return img;
}

Image JellyBear(const ArtContext& ctx, const Args& a) {
    Image img(ctx.cell, ctx.cell);
    const PieceColour& col = ctx.Colour(TextArg(a, 0));
    const Vec c = Centre(ctx);
    const float r = PieceRadius(ctx);
    // The head is set a little below the cell's centre to leave room for the ears.
    const Vec head{c.x, c.y + 0.12f * r};
    Sdf bear = sdf::Circle(head, 0.78f * r);
    for (float side : {-1.f, 1.f})
        bear = sdf::Union(bear, sdf::Circle({c.x + side * 0.62f * r, c.y - 0.55f * r}, 0.3f * r));
    img.Shadow(bear, {0, 0, 0, 0.3f}, 6, {0, 4});
    Glossy(img, bear, col.colour, head, r);
    for (float side : {-1.f, 1.f})
        img.Fill(sdf::Circle({c.x + side * 0.62f * r, c.y - 0.55f * r}, 0.15f * r), col.colour.Darker(0.25f));
    img.Fill(sdf::Ellipse({c.x, c.y + 0.38f * r}, 0.34f * r, 0.25f * r), col.colour.Lighter(0.55f));
    img.Fill(sdf::Ellipse({c.x, c.y + 0.28f * r}, 0.11f * r, 0.08f * r), kInk);
    img.Fill(sdf::Arc({c.x, c.y + 0.36f * r}, 0.1f * r, 2.2f, 100, 260), kInk);
    img.Fill(sdf::Circle({c.x - 0.3f * r, c.y - 0.02f * r}, 0.09f * r), kInk);
    img.Fill(sdf::Circle({c.x + 0.3f * r, c.y - 0.02f * r}, 0.09f * r), kInk);
    // The bear's silhouette is the same for all colours, so the badge adds the colour's shape as a
    // second way to tell them apart. It comes last to lie on top.
    DrawBadge(img, col, {c.x + 0.7f * r, c.y + 0.72f * r}, 0.26f * r);
    return img;
}

Image TimeBomb(const ArtContext& ctx, const Args& a) {
    Image img(ctx.cell, ctx.cell);
    DrawTimeBomb(img, ctx.Colour(TextArg(a, 0)), Centre(ctx), PieceRadius(ctx));
    return img;
}

Image Mystery(const ArtContext& ctx, const Args& a) {
    Image img(ctx.cell, ctx.cell);
    const PieceColour& col = ctx.Colour(TextArg(a, 0));
    const Vec c = Centre(ctx);
    const float r = PieceRadius(ctx);
    const Sdf box = sdf::Box(c, 0.95f * r, 0.95f * r, 0.3f * r);
    img.Shadow(box, {0, 0, 0, 0.35f}, 6, {0, 4});
    Glossy(img, box, col.colour.Lighter(0.15f), c, r);
    img.Stroke(sdf::Box(c, 0.78f * r, 0.78f * r, 0.2f * r), kWhite.Alpha(0.6f), 2.5f);
    const Vec q{c.x, c.y - 0.22f * r};
    // The question mark is a hook, a stem and a dot in one shape. The stem starts 0.28r below `q`,
    // which is the arc's own radius, so it joins the hook's lowest point; changing one means
    // changing the other.
    const Sdf mark =
        sdf::Union(sdf::Union(sdf::Arc(q, 0.28f * r, 0.17f * r, -90, 180),
                              sdf::Capsule({c.x, q.y + 0.28f * r}, {c.x, c.y + 0.2f * r}, 0.085f * r)),
                   sdf::Circle({c.x, c.y + 0.5f * r}, 0.12f * r));
    // The dark fill spreads 3 beyond the mark and the white one covers its middle, giving an
    // outline that stays readable on pale boxes.
    img.Fill(mark, kInk, 3);
    img.Fill(mark, kWhite);
    DrawBadge(img, col, {c.x + 0.75f * r, c.y + 0.75f * r}, 0.26f * r);
    return img;
}

Image Chameleon(const ArtContext& ctx, const Args& a) {
    Image img(ctx.cell, ctx.cell);
    const PieceColour& col = ctx.Colour(TextArg(a, 0));
    const Vec c = Centre(ctx);
    const float r = PieceRadius(ctx);
    const Sdf tail = sdf::Arc({c.x - 0.55f * r, c.y + 0.35f * r}, 0.3f * r, 0.2f * r, 180, 450);
    const Sdf body = sdf::Union(sdf::Ellipse({c.x - 0.05f * r, c.y + 0.05f * r}, 0.7f * r, 0.5f * r),
                                sdf::Circle({c.x + 0.55f * r, c.y - 0.2f * r}, 0.42f * r));
    // Tail, body and head are outlined as one shape. Outlining them one by one would draw dark
    // lines where they overlap.
    const Sdf all = sdf::Union(tail, body);
    img.Shadow(all, {0, 0, 0, 0.3f}, 6, {0, 4});
    img.Fill(all, col.colour.Darker(0.5f), 3.5f);
    img.Fill(all, paint::Vertical(col.colour.Lighter(0.4f), col.colour.Darker(0.15f), c.y - 0.6f * r,
                                  c.y + 0.6f * r));
    // Crest and back stripes, lighter: the chameleon's changing skin.
    for (int i = 0; i < 3; ++i)
        img.Fill(sdf::Intersect(
                     body, sdf::Circle({c.x - 0.45f * r + 0.3f * r * static_cast<float>(i), c.y - 0.42f * r},
                                       0.13f * r)),
                 col.colour.Lighter(0.6f));
    for (float x : {-0.3f, 0.2f})
        img.Fill(sdf::Capsule({c.x + x * r, c.y + 0.45f * r}, {c.x + x * r - 0.05f * r, c.y + 0.72f * r},
                              0.08f * r),
                 col.colour.Darker(0.3f), 0);
    Eye(img, {c.x + 0.62f * r, c.y - 0.28f * r}, 0.2f * r);
    img.Fill(sdf::Arc({c.x + 0.7f * r, c.y - 0.05f * r}, 0.15f * r, 2, 150, 230), kInk);
    DrawBadge(img, col, {c.x - 0.05f * r, c.y + 0.08f * r}, 0.24f * r);
    return img;
}

// The jelly monster: hungry with its mouth open, full with a round belly and happy closed eyes.
// The animation frames: "wide" (mouth gaping while it eats) and "chew" (mouth shut, cheeks puffed).
Image JellyMon(const ArtContext& ctx, const Args& a) {
    Image img(ctx.cell, ctx.cell);
    const PieceColour& col = ctx.Colour(TextArg(a, 0));
    // The variant is optional: without it, or with a word that isn't tested below, the result is
    // the ordinary hungry face. An unknown variant doesn't throw.
    const std::string variant = a.size() > 1 ? a[1] : "";
    const bool full = variant == "full";
    // Only the mouth uses this factor, so "wide" takes its half width from 0.42r to about 0.55r
    // while the eyes, tongue and teeth keep their size.
    const float gape = variant == "wide" ? 1.3f : 1.f;
    const Vec c = Centre(ctx);
    // The full monster is scaled up by a tenth as a whole, because every later measurement is
    // taken from this radius.
    const float r = PieceRadius(ctx) * (full ? 1.1f : 1.f);
    Sdf blob = sdf::Union(sdf::Circle({c.x, c.y - 0.1f * r}, 0.72f * r),
                          sdf::Box({c.x, c.y + 0.35f * r}, 0.85f * r, 0.45f * r, 0.4f * r));
    for (float side : {-1.f, 1.f})
        blob = sdf::Union(blob, sdf::Polygon({{c.x + side * 0.35f * r, c.y - 0.6f * r},
                                              {c.x + side * 0.6f * r, c.y - 1.02f * r},
                                              {c.x + side * 0.68f * r, c.y - 0.45f * r}},
                                             2));
    img.Shadow(blob, {0, 0, 0, 0.3f}, 6, {0, 4});
    Glossy(img, blob, col.colour, c, r);
    if (full) {
        for (float side : {-1.f, 1.f}) {
            img.Fill(sdf::Arc({c.x + side * 0.3f * r, c.y - 0.1f * r}, 0.13f * r, 0.07f * r, -70, 70), kInk);
            img.Fill(sdf::Ellipse({c.x + side * 0.55f * r, c.y + 0.15f * r}, 0.13f * r, 0.08f * r),
                     Color::Hex(0xFF7FA8, 0.8f));
        }
        img.Fill(sdf::Arc({c.x, c.y + 0.1f * r}, 0.28f * r, 0.08f * r, 110, 250), kInk);
        for (float side : {-1.f, 1.f})
            img.Fill(
                sdf::Polygon(sdf::Star({c.x + side * 0.95f * r, c.y - 0.75f * r}, 0.2f * r, 0.07f * r, 4)),
                Color::Hex(0xFFE45C), 1);
    } else {
        Eye(img, {c.x - 0.3f * r, c.y - 0.22f * r}, 0.17f * r, {0, 0.15f});
        Eye(img, {c.x + 0.3f * r, c.y - 0.22f * r}, 0.17f * r, {0, 0.15f});
        if (variant == "chew") {
            img.Fill(sdf::Arc({c.x, c.y + 0.12f * r}, 0.3f * r, 0.07f * r, 110, 250), kInk);
            for (float side : {-1.f, 1.f})
                img.Fill(sdf::Circle({c.x + side * 0.58f * r, c.y + 0.25f * r}, 0.2f * r),
                         col.colour.Lighter(0.35f));
            // This branch returns before the open mouth is painted, so it has to draw the badge
            // itself. It uses the same place and size as the shared call at the end; keep the two
            // equal or the badge will jump between animation frames.
            DrawBadge(img, col, {c.x + 0.78f * r, c.y + 0.7f * r}, 0.24f * r);
            return img;
        }
        const Sdf mouth = sdf::Ellipse({c.x, c.y + 0.3f * r}, 0.42f * r * gape, 0.26f * r * gape);
        img.Fill(mouth, Color::Hex(0x5A1030), 1);
        // The tongue, like the teeth below, is clipped to the mouth so that it can't show on the
        // face.
        img.Fill(sdf::Intersect(mouth, sdf::Ellipse({c.x, c.y + 0.52f * r}, 0.25f * r, 0.15f * r)),
                 Color::Hex(0xFF6F91));
        for (float x : {-0.18f, 0.18f})
            img.Fill(sdf::Intersect(mouth, sdf::Polygon({{c.x + (x - 0.09f) * r, c.y + 0.02f * r},
                                                         {c.x + (x + 0.09f) * r, c.y + 0.02f * r},
                                                         {c.x + x * r, c.y + 0.18f * r}})),
                     kWhite);
    }
    DrawBadge(img, col, {c.x + 0.78f * r, c.y + 0.7f * r}, 0.24f * r);
    return img;
}

Image Key(const ArtContext& ctx, const Args& a) {
    Image img(ctx.cell, ctx.cell);
    DrawKey(img, ctx.Colour(TextArg(a, 0)), Centre(ctx), PieceRadius(ctx));
    return img;
}

Image Food(const ArtContext& ctx, const Args& a) {
    Image img(ctx.cell, ctx.cell);
    // The limits 1 and 6 match the cases in DrawFood, so adding a food means changing both places.
    DrawFood(img, IntArg(a, 0, 1, 6), Centre(ctx), PieceRadius(ctx));
    return img;
}

}  // namespace

// Builds a colour's outline about `c`, at roughly radius `r`. Names are compared exactly, so a
// different spelling or letter case throws. Rounded polygons are made smaller first because
// rounding grows them again: the star's points start at 1.04r and the 0.14r rounding brings them
// to 1.18r.
Sdf CandyShape(const std::string& shape, Vec c, float r) {
    const float round = 0.14f * r;
    if (shape == "circle")
        return sdf::Circle(c, r);
    if (shape == "star")
        return sdf::Polygon(sdf::Star({c.x, c.y + 0.05f * r}, 1.18f * r - round, 0.58f * r - round * 0.5f, 5),
                            round);
    if (shape == "triangle")
        return sdf::Polygon(sdf::RegularPolygon({c.x, c.y + 0.18f * r}, 1.3f * r - 2 * round, 3), 2 * round);
    if (shape == "square")
        return sdf::Box(c, 0.86f * r, 0.86f * r, 1.6f * round);
    if (shape == "hexagon")
        return sdf::Polygon(sdf::RegularPolygon(c, 1.02f * r - round, 6), round);
    if (shape == "flower")  // five round petals, one straight up; soft valleys keep it from reading as a gear
        return [c, r](Vec p) {
            // When the distances differ by at least `k` this is the plain minimum. When they are
            // equal, h is 0.5 and the result is k / 4 lower, which fills the notch between petals:
            // at r = 36, k is 2.16 and the edge moves out by 0.54.
            const auto blend = [k = 0.06f * r](float d1, float d2) {  // smooth union of two distances
                const float h = std::clamp(0.5f + 0.5f * (d2 - d1) / k, 0.f, 1.f);
                return d2 + (d1 - d2) * h - k * h * (1 - h);
            };
            float d = std::hypot(p.x - c.x, p.y - c.y) - 0.5f * r;
            // Starts from a central disc of 0.5r and merges in one petal at a time. Petal centres
            // are 0.62r out with a radius of 0.44r, so the flower reaches 1.06r. The first angle
            // is -90 degrees, which points up because y grows downwards.
            for (int i = 0; i < 5; ++i) {
                const float ang = -kPi / 2 + 2 * kPi * static_cast<float>(i) / 5;
                d = blend(
                    std::hypot(p.x - c.x - 0.62f * r * std::cos(ang), p.y - c.y - 0.62f * r * std::sin(ang)) -
                        0.44f * r,
                    d);
            }
            return d;
        };
    // The 22.5 degree turn is half of one side's 45 degrees, so the octagon rests on a flat side
    // and not on a corner.
    if (shape == "octagon")
        return sdf::Polygon(sdf::RegularPolygon(c, 1.0f * r - round, 8, 22.5f), round);
    throw std::runtime_error("unknown shape '" + shape + "'");
}

void DrawCandy(Image& img, const PieceColour& colour, Vec c, float r, bool shadow) {
    const Sdf shape = CandyShape(colour.shape, c, r);
    // Blur and offset follow the radius here, so small candies get small shadows. At r = 36 they
    // are 5.4 and 3.6, close to the fixed 6 and 4 used by other pieces.
    if (shadow)
        img.Shadow(shape, {0, 0, 0, 0.35f}, 0.15f * r, {0, 0.1f * r});
    Glossy(img, shape, colour.colour, c, r);
    // A smaller copy of the outline as an inner facet gives the candy its depth.
    img.Stroke(CandyShape(colour.shape, {c.x, c.y + 0.04f * r}, 0.66f * r),
               colour.colour.Lighter(0.3f).Alpha(0.6f), 0.06f * r);
    img.Fill(sdf::Circle({c.x - 0.38f * r, c.y - 0.4f * r}, 0.1f * r), kWhite.Alpha(0.9f));
}

void DrawBadge(Image& img, const PieceColour& colour, Vec c, float r) {
    const Sdf shape = CandyShape(colour.shape, c, r);
    // Three fills of one shape, each tighter than the one before, leave a white ring 2 wide and a
    // dark ring 1.5 wide around the colour. In any other order the wider fills would hide the
    // narrower ones.
    img.Fill(shape, kWhite, 3.5f);
    img.Fill(shape, kInk, 1.5f);
    img.Fill(shape, colour.colour);
}

void DrawSpiral(Image& img, Vec c, float r) {
    const Sdf disc = sdf::Circle(c, 0.98f * r);
    img.Shadow(disc, {0, 0, 0, 0.35f}, 6, {0, 4});
    img.Fill(disc, kInk, 3.5f);
    img.Fill(disc, [c, r](Vec p) {
        const float d = std::hypot(p.x - c.x, p.y - c.y);
        const float ang = std::atan2(p.y - c.y, p.x - c.x);
        // Doubling the angle gives two arms, and the distance term winds them by 9 radians, nearly
        // one and a half wave cycles, from centre to radius r. The factor must stay a whole
        // number, or a seam would appear where atan2 wraps.
        const float s = std::sin(ang * 2 + d / r * 9.f);
        const Color dark = Color::Hex(0x3C3F8F), light = Color::Hex(0xF4F1FF);
        // Multiplying by 3 sharpens the sine into two flat tones: at or below -1/6 it is fully
        // dark, at or above 1/6 fully light, and only the narrow range between them blends. The
        // darkening grows to about a quarter at the rim.
        return dark.Lerp(light, std::clamp(s * 3 + 0.5f, 0.f, 1.f)).Darker(d / r * 0.25f);
    });
    img.Fill(sdf::Ellipse({c.x - 0.3f * r, c.y - 0.5f * r}, 0.4f * r, 0.2f * r), kWhite.Alpha(0.45f));
}

void DrawTimeBomb(Image& img, const PieceColour& colour, Vec c, float r) {
    const Vec body{c.x, c.y + 0.1f * r};
    // Fuse and spark are painted before the shell, so the shell covers the fuse wherever they
    // overlap and the fuse seems to come from behind it.
    img.Fill(sdf::Capsule({c.x + 0.25f * r, c.y - 0.6f * r}, {c.x + 0.5f * r, c.y - 0.95f * r}, 0.08f * r),
             Color::Hex(0x7A5A3A), 1.5f);
    img.Fill(sdf::Polygon(sdf::Star({c.x + 0.55f * r, c.y - 1.0f * r}, 0.26f * r, 0.1f * r, 6), 1),
             Color::Hex(0xFF6A2B), 1.5f);
    img.Fill(sdf::Polygon(sdf::Star({c.x + 0.55f * r, c.y - 1.0f * r}, 0.15f * r, 0.06f * r, 6)),
             Color::Hex(0xFFF2A8));
    const Sdf shell = CandyShape(colour.shape, body, 0.88f * r);
    img.Shadow(shell, {0, 0, 0, 0.35f}, 6, {0, 4});
    Glossy(img, shell, colour.colour.Darker(0.1f), body, 0.88f * r);
    // The countdown window: the white number is drawn over it at run time.
    const Sdf window = sdf::Circle({body.x, body.y + 0.05f * r}, 0.45f * r);
    // The pale fill reaches 2.5 beyond the window and stays visible as a frame once the dark
    // gradient is painted over the middle.
    img.Fill(window, kWhite.Alpha(0.9f), 2.5f);
    img.Fill(window, paint::Vertical(Color::Hex(0x2A2238), Color::Hex(0x4A3F5E), body.y - 0.4f * r,
                                     body.y + 0.5f * r));
}

void DrawKey(Image& img, const PieceColour& colour, Vec c, float r) {
    const Vec bow{c.x - 0.35f * r, c.y - 0.35f * r};
    // The key's handle is the colour's own shape with a round hole, which is what tells keys of
    // different colours apart by outline.
    const Sdf ring = sdf::Subtract(CandyShape(colour.shape, bow, 0.55f * r), sdf::Circle(bow, 0.2f * r));
    const Vec end{c.x + 0.62f * r, c.y + 0.62f * r};
    // The shaft begins about 0.42r from the bow's centre. Less its 0.13r thickness that is still
    // about 0.29r, outside the 0.2r hole, so the hole stays open.
    Sdf key = sdf::Union(ring, sdf::Capsule({bow.x + 0.3f * r, bow.y + 0.3f * r}, end, 0.13f * r));
    // The teeth stand at 55 and 85 percent of the way from bow to end and point up and right, at
    // right angles to the shaft. For 0.55 the position is -0.35r + 0.97r x 0.55, about 0.18r from
    // the centre on both axes.
    for (float t : {0.55f, 0.85f}) {
        const Vec at{bow.x + (end.x - bow.x) * t, bow.y + (end.y - bow.y) * t};
        key = sdf::Union(key, sdf::Capsule(at, {at.x + 0.28f * r, at.y - 0.28f * r}, 0.1f * r));
    }
    img.Shadow(key, {0, 0, 0, 0.35f}, 6, {0, 4});
    Glossy(img, key, colour.colour, c, r);
    img.Stroke(CandyShape(colour.shape, bow, 0.4f * r), Color::Hex(0xFFE27A, 0.9f), 2.5f);
}

void DrawFood(Image& img, int food, Vec c, float r) {
    const Color cream = Color::Hex(0xFFF6E8), sponge = Color::Hex(0xF2C47E), berry = Color::Hex(0xE8334A);
    auto shadowed = [&](const Sdf& s) { img.Shadow(s, {0, 0, 0, 0.3f}, 6, {0, 4}); };
    switch (food) {
        case 1: {  // strawberry cake slice
            const Sdf slice = sdf::Polygon({{c.x - 0.95f * r, c.y - 0.1f * r},
                                            {c.x + 0.9f * r, c.y - 0.45f * r},
                                            {c.x + 0.9f * r, c.y + 0.7f * r},
                                            {c.x - 0.95f * r, c.y + 0.7f * r}},
                                           3);
            shadowed(slice);
            Glossy(img, slice, sponge, c, r);
            for (float y : {0.15f, 0.42f})
                img.Fill(sdf::Intersect(slice, sdf::Box({c.x, c.y + y * r}, 1.2f * r, 0.07f * r)),
                         Color::Hex(0xFF7FA0));
            // The slice's top slopes from -0.1r at the left to -0.45r at the right, while this box
            // ends level at -0.18r. Clipped to the slice, the icing is about 0.27r thick at the
            // right and thins to nothing around x = -0.53r.
            img.Fill(sdf::Intersect(slice, sdf::Box({c.x, c.y - 0.5f * r}, 1.2f * r, 0.32f * r)),
                     Color::Hex(0xFFC9D8));
            const Sdf straw = sdf::Polygon({{c.x - 0.05f * r, c.y - 0.95f * r},
                                            {c.x + 0.45f * r, c.y - 0.95f * r},
                                            {c.x + 0.2f * r, c.y - 0.35f * r}},
                                           6);
            Glossy(img, straw, berry, {c.x + 0.2f * r, c.y - 0.75f * r}, 0.4f * r, 2.5f);
            img.Fill(sdf::Ellipse({c.x + 0.2f * r, c.y - 1.02f * r}, 0.22f * r, 0.07f * r),
                     Color::Hex(0x4CAF50));
            break;
        }
        case 2: {  // chocolate bar
            const Sdf bar = sdf::Box(c, 0.72f * r, 0.95f * r, 0.12f * r);
            shadowed(bar);
            Glossy(img, bar, Color::Hex(0x7B4A2A), c, r);
            // The remainder picks the column and the whole-number division picks the row: i = 3 is
            // the right column of the middle row. The gradient spans the full bar, so upper
            // squares come out lighter than lower ones.
            for (int i = 0; i < 6; ++i)
                img.Fill(sdf::Box({c.x + (i % 2 ? 0.3f : -0.3f) * r,
                                   c.y + (-0.58f + 0.58f * static_cast<float>(i / 2)) * r},
                                  0.24f * r, 0.22f * r, 0.05f * r),
                         paint::Vertical(Color::Hex(0xA0663C), Color::Hex(0x5E3519), c.y - r, c.y + r));
            // The foil runs from 0.26r to 0.98r and is painted last over the squares, hiding the
            // bottom row, which lies between 0.36r and 0.8r.
            img.Fill(sdf::Box({c.x, c.y + 0.62f * r}, 0.76f * r, 0.36f * r, 0.08f * r), Color::Hex(0xD8DDE6),
                     1);
            img.Stroke(sdf::Box({c.x, c.y + 0.62f * r}, 0.76f * r, 0.36f * r, 0.08f * r), kInk.Alpha(0.6f),
                       2);
            break;
        }
        case 3:    // mint cake
        case 5: {  // white cake
            // Both cakes share one body and differ only in this colour and in the toppings chosen
            // further down.
            const Color top = food == 3 ? Color::Hex(0x8FE3C0) : cream;
            const Sdf side = sdf::Union(sdf::Box({c.x, c.y + 0.25f * r}, 0.9f * r, 0.5f * r, 0.1f * r),
                                        sdf::Ellipse({c.x, c.y + 0.72f * r}, 0.9f * r, 0.22f * r));
            const Sdf lid = sdf::Ellipse({c.x, c.y - 0.25f * r}, 0.9f * r, 0.3f * r);
            shadowed(sdf::Union(side, lid));
            // One dark fill behind side and lid together gives a single outer outline. The lid is
            // then painted after the side so that its ellipse forms the cake's front upper edge.
            img.Fill(sdf::Union(side, lid), kInk.Alpha(0.8f), 3);
            img.Fill(side, paint::Vertical(top.Darker(0.05f), top.Darker(0.25f), c.y, c.y + r));
            img.Fill(lid, top.Lighter(0.3f));
            if (food == 3) {
                // The remainder spreads the chips over three heights while x moves on by 0.2r: i =
                // 4 lands at 0.2r across and 0.27r down.
                for (int i = 0; i < 7; ++i)
                    img.Fill(sdf::Box({c.x + (-0.6f + 0.2f * static_cast<float>(i)) * r,
                                       c.y + ((i % 3) * 0.22f + 0.05f) * r},
                                      0.05f * r, 0.04f * r, 1),
                             Color::Hex(0x4A2A1A));
                img.Fill(sdf::Ellipse({c.x + 0.1f * r, c.y - 0.4f * r}, 0.22f * r, 0.1f * r),
                         Color::Hex(0x3FB56E));
            } else {
                for (float x : {-0.5f, 0.f, 0.5f}) {
                    img.Fill(sdf::Circle({c.x + x * r, c.y - 0.35f * r}, 0.16f * r), cream, 1);
                    img.Stroke(sdf::Circle({c.x + x * r, c.y - 0.35f * r}, 0.16f * r), kInk.Alpha(0.3f),
                               1.5f);
                    img.Fill(sdf::Circle({c.x + x * r, c.y - 0.5f * r}, 0.11f * r), Color::Hex(0x5A6FE0));
                }
            }
            break;
        }
        case 4: {  // parfait glass
            const Sdf glass = sdf::Polygon({{c.x - 0.75f * r, c.y - 0.55f * r},
                                            {c.x + 0.75f * r, c.y - 0.55f * r},
                                            {c.x + 0.35f * r, c.y + 0.5f * r},
                                            {c.x - 0.35f * r, c.y + 0.5f * r}},
                                           3);
            const Sdf foot = sdf::Union(sdf::Box({c.x, c.y + 0.65f * r}, 0.08f * r, 0.2f * r),
                                        sdf::Ellipse({c.x, c.y + 0.88f * r}, 0.42f * r, 0.1f * r));
            shadowed(sdf::Union(glass, foot));
            img.Fill(sdf::Union(glass, foot), kInk.Alpha(0.8f), 3);
            img.Fill(foot, Color::Hex(0xCDE8F5));
            const Color layers[] = {Color::Hex(0xFFF1C9), Color::Hex(0xFF8FB0), Color::Hex(0xFFF1C9),
                                    Color::Hex(0x8A5A3C)};
            // Layers are 0.28r thick but only 0.27r apart, so they overlap slightly and leave no
            // gap. Together they run from -0.56r to 0.53r, just more than the glass, which trims
            // them to its sloping sides.
            for (int i = 0; i < 4; ++i)
                img.Fill(
                    sdf::Intersect(glass, sdf::Box({c.x, c.y + (-0.42f + 0.27f * static_cast<float>(i)) * r},
                                                   r, 0.14f * r)),
                    layers[i]);
            img.Fill(sdf::Circle({c.x, c.y - 0.68f * r}, 0.34f * r), cream, 1);
            img.Stroke(sdf::Circle({c.x, c.y - 0.68f * r}, 0.34f * r), kInk.Alpha(0.35f), 2);
            Glossy(img, sdf::Circle({c.x + 0.05f * r, c.y - 1.0f * r}, 0.16f * r), berry, {c.x, c.y - r},
                   0.16f * r, 2);
            // The glint on the glass is painted after the layers, which would otherwise cover it.
            img.Fill(sdf::Intersect(glass, sdf::Box({c.x - 0.45f * r, c.y - 0.1f * r}, 0.06f * r, 0.4f * r)),
                     kWhite.Alpha(0.5f));
            break;
        }
        case 6: {  // hamburger
            // The box ends at -0.05r, the ellipse's own middle, so only the upper half remains and
            // the bun has a flat underside.
            const Sdf top = sdf::Intersect(sdf::Ellipse({c.x, c.y - 0.05f * r}, 0.95f * r, 0.8f * r),
                                           sdf::Box({c.x, c.y - 0.5f * r}, r, 0.45f * r));
            const Sdf patty = sdf::Box({c.x, c.y + 0.28f * r}, 0.95f * r, 0.16f * r, 0.12f * r);
            const Sdf bottom = sdf::Box({c.x, c.y + 0.62f * r}, 0.9f * r, 0.2f * r, 0.18f * r);
            const Sdf all = sdf::Union(sdf::Union(top, patty), bottom);
            shadowed(all);
            // This one dark fill outlines the whole burger, which is why the Glossy calls below
            // pass a rim of 0; a rim on each part would draw extra lines between them. The parts
            // are then painted from the bottom up, except that the patty covers the lettuce's
            // lower edge.
            img.Fill(all, kInk.Alpha(0.85f), 3);
            Glossy(img, bottom, Color::Hex(0xE3A04E), {c.x, c.y + 0.62f * r}, 0.9f * r, 0);
            // A strip 0.08r either side of a sine wave of height 0.05r. The last term is zero
            // until 0.98r from the centre and then grows, which ends the strip at the sides.
            const Sdf lettuce = [c, r](Vec p) {
                return std::fabs(p.y - (c.y + 0.08f * r + 0.05f * r * std::sin(p.x / r * 12))) - 0.08f * r +
                       std::max(0.f, std::fabs(p.x - c.x) - 0.98f * r);
            };
            img.Fill(lettuce, Color::Hex(0x5CC04A));
            Glossy(img, patty, Color::Hex(0x7A3E22), {c.x, c.y + 0.28f * r}, 0.9f * r, 0);
            img.Fill(sdf::Polygon({{c.x - 0.7f * r, c.y + 0.14f * r},
                                   {c.x + 0.7f * r, c.y + 0.14f * r},
                                   {c.x + 0.2f * r, c.y + 0.42f * r}}),
                     Color::Hex(0xFFC933));
            Glossy(img, top, Color::Hex(0xF0A84E), {c.x, c.y - 0.4f * r}, 0.9f * r, 0);
            for (int i = 0; i < 5; ++i)
                img.Fill(sdf::Ellipse({c.x + (-0.5f + 0.25f * static_cast<float>(i)) * r,
                                       c.y - (0.45f + (i % 2) * 0.15f) * r},
                                      0.05f * r, 0.03f * r),
                         cream);
            break;
        }
        default:
            // Food checks its number through IntArg first, but this function can also be called
            // directly, so it rejects other values itself. Nothing has been painted by then.
            throw std::runtime_error("food must be 1 to 6");
    }
}

// The keys are the names callers must use, and some differ from the function's name, such as
// "bear" for JellyBear. A drawer added above can't be reached by name until it has a line here,
// and assigning to a key that is already present replaces its drawer.
void AddPieceDrawers(DrawerTable& t) {
    t["candy"] = Candy;
    t["line"] = Line;
    t["bomb"] = Bomb;
    t["rainbow"] = Rainbow;
    t["butterfly"] = Butterfly;
    t["ghost"] = Ghost;
    t["bonus"] = Bonus;
    t["donut"] = Donut;
    t["spiral"] = Spiral;
    t["bear"] = JellyBear;
    t["timebomb"] = TimeBomb;
    t["mystery"] = Mystery;
    t["chameleon"] = Chameleon;
    t["jellymon"] = JellyMon;
    t["key"] = Key;
    t["food"] = Food;
}

}  // namespace boardart
