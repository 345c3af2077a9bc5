#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "engine/backend/OffscreenBackend.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr int kW = 160, kH = 120;

// Draws through the quad fast path and through plain triangles side by side.
struct TwoPaths {
    OffscreenBackend fast{kW, kH}, slow{kW, kH};
    TwoPaths() { slow.DrawRenderer()->SetQuadFastPath(false); }
    void Present(const DrawList& frame) {
        fast.Present(frame);
        slow.Present(frame);
    }
};

// The largest colour difference between the two screens, with where it is.
struct Difference {
    float most = 0;
    int x = -1, y = -1;
};
Difference Compare(const OffscreenBackend& a, const OffscreenBackend& b) {
    Difference d;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const Color p = a.ReadPixel(x, y), q = b.ReadPixel(x, y);
            const float e = std::max({std::fabs(p.r - q.r), std::fabs(p.g - q.g), std::fabs(p.b - q.b)});
            if (e > d.most)
                d = {e, x, y};
        }
    return d;
}

TextureId SolidTexture(const std::string& name, int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    Image img;
    img.width = w;
    img.height = h;
    for (int i = 0; i < w * h; ++i)
        img.rgba.insert(img.rgba.end(), {r, g, b, a});
    return TextureStore::Add(name, img);
}

// Red rises to the right, green downwards, alpha to the right: any wrong flip or sub-rectangle shows.
TextureId GradientTexture() {
    Image img;
    img.width = img.height = 64;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            img.rgba.insert(img.rgba.end(), {static_cast<uint8_t>(x * 4), static_cast<uint8_t>(y * 4), 90,
                                             static_cast<uint8_t>(128 + x * 2)});
    return TextureStore::Add("gradient", img);
}

// An upright quad from (x0, y0) to (x1, y1) showing uv (u0, v0) at its top-left and (u1, v1) at its
// bottom-right corner: swapped values flip it.
void Quad(DrawList& dl, TextureId tex, float x0, float y0, float x1, float y1, Color c,
          Rect uv = {0, 0, 1, 1}, BlendMode blend = BlendMode::Alpha, const Rect* clip = nullptr) {
    const float u0 = uv.x, v0 = uv.y, u1 = uv.x + uv.width, v1 = uv.y + uv.height;
    const DrawVertex v[4] = {
        {x0, y0, u0, v0, c}, {x1, y0, u1, v0, c}, {x1, y1, u1, v1, c}, {x0, y1, u0, v1, c}};
    static const uint32_t idx[6] = {0, 1, 2, 0, 2, 3};
    dl.AddTriangles(tex, v, 4, idx, 6, blend, clip);
}

const Color kWhite{1, 1, 1, 1};
const Rect kFlipX{1, 0, -1, 1}, kFlipY{0, 1, 1, -1};

struct Scene {
    const char* name;
    std::function<void(DrawList&)> build;
};

// Edges on whole pixels: SDL's triangles, SDL's own rectangle copies and the fast path then agree on
// them (where a fraction of a pixel rounds to is tested on its own below).
const Scene kScenes[] = {
    {"solid and translucent rectangles, partly off screen",
     [](DrawList& dl) {
         dl.clearColor = {0.1f, 0.2f, 0.3f, 1};
         Quad(dl, 0, 10, 5, 50, 40, {1, 0, 0, 1});
         Quad(dl, 0, 30, 20, 70, 61, {1, 1, 1, 0.5f});
         Quad(dl, 0, -12, -3, 21, 15, {0, 1, 0, 0.7f});
         Quad(dl, 0, 140, 100, 200, 150, {0, 0, 1, 1});
     }},
    {"additive untextured and textured quads",
     [](DrawList& dl) {
         const TextureId t = SolidTexture("amber", 8, 8, 200, 120, 40, 200);
         Quad(dl, 0, 5, 5, 90, 70, {0.4f, 0.1f, 0.6f, 1});
         Quad(dl, 0, 20, 20, 61, 60, {0.3f, 0.6f, 0.1f, 0.8f}, {0, 0, 1, 1}, BlendMode::Additive);
         Quad(dl, t, 40, 30, 121, 90, {1, 0.5f, 1, 0.9f}, {0, 0, 1, 1}, BlendMode::Additive);
     }},
    {"tinted, scaled and whole-texel textures",
     [](DrawList& dl) {
         const TextureId a = SolidTexture("rust", 8, 8, 200, 100, 50, 255);
         const TextureId b = SolidTexture("ghost", 4, 4, 255, 255, 255, 128);
         Quad(dl, a, 3, 5, 16, 18, {0.5f, 1, 0.25f, 0.8f});  // 1.6 times, tinted
         Quad(dl, b, 10, 10, 40, 22, {0.2f, 0.9f, 0.4f, 1});
         Quad(dl, a, 60, 30, 68, 38, kWhite);                     // texel for pixel: copied as it is
         Quad(dl, b, 90, 40, 150, 110, {1, 1, 1, 0.6f}, kFlipX);  // faded and flipped
     }},
    {"clip rectangles on every kind of quad",
     [](DrawList& dl) {
         const TextureId t = SolidTexture("teal", 16, 16, 30, 160, 150, 255);
         const Rect clip{25.5f, 10.2f, 40.3f, 30.8f};
         Quad(dl, 0, 0, 0, 100, 100, {1, 0, 0, 1}, {0, 0, 1, 1}, BlendMode::Alpha, &clip);
         Quad(dl, t, 20, 5, 60, 45, {1, 1, 1, 0.5f}, {0, 0, 1, 1}, BlendMode::Alpha, &clip);
         Quad(dl, t, 30, 15, 46, 31, kWhite, {0, 0, 1, 1}, BlendMode::Additive, &clip);
         Quad(dl, 0, 50, 30, 90, 70, {0, 1, 0, 1});  // after the clip: drawn whole
     }},
    {"a 64 pixel texture scaled, flipped and cut into sub-rectangles",
     [](DrawList& dl) {
         const TextureId g = GradientTexture();
         dl.clearColor = {0.2f, 0.2f, 0.2f, 1};
         Quad(dl, g, 2, 3, 106, 107, kWhite);
         Quad(dl, g, 101, 4, 151, 55, kWhite, kFlipX);
         Quad(dl, g, 101, 60, 151, 111, {0.8f, 1, 0.6f, 1}, kFlipY);
         Quad(dl, g, 20, 60, 52, 76, kWhite, {0.25f, 0.5f, 0.5f, 0.25f});  // unscaled atlas cell
         Quad(dl, g, 40, 20, 90, 50, {1, 1, 1, 0.7f}, {0.5f, 0, 0.5f, 0.5f});
     }},
    {"triangles that are no upright quad keep their place between quads",
     [](DrawList& dl) {
         const TextureId t = SolidTexture("lilac", 8, 8, 180, 140, 220, 255);
         const DrawVertex gradient[4] = {{10, 10, 0, 0, {1, 0, 0, 1}},
                                         {70, 10, 1, 0, {0, 1, 0, 1}},
                                         {70, 70, 1, 1, {0, 0, 1, 1}},
                                         {10, 70, 0, 1, {1, 1, 1, 1}}};
         const DrawVertex diamond[4] = {{80, 10, 0.5f, 0, kWhite},
                                        {120, 50, 1, 0.5f, kWhite},
                                        {80, 90, 0.5f, 1, kWhite},
                                        {40, 50, 0, 0.5f, kWhite}};
         dl.AddQuad(0, gradient);
         Quad(dl, t, 30, 30, 100, 60, {1, 1, 1, 0.8f});
         dl.AddQuad(t, diamond);
         Quad(dl, t, 60, 40, 140, 100, {0.5f, 0.5f, 1, 0.6f});
         // Over an upright rectangle: two triangles sharing an edge, not a diagonal, so they overlap.
         const DrawVertex box[4] = {{100, 70, 0, 0, {1, 1, 1, 0.5f}},
                                    {150, 70, 1, 0, {1, 1, 1, 0.5f}},
                                    {150, 115, 1, 1, {1, 1, 1, 0.5f}},
                                    {100, 115, 0, 1, {1, 1, 1, 0.5f}}};
         const uint32_t fan[6] = {0, 1, 2, 0, 1, 3};
         dl.AddTriangles(t, box, 4, fan, 6);
         // Upright, but the texture turned a quarter: u runs down, v runs left.
         const DrawVertex turned[4] = {
             {5, 80, 0, 1, kWhite}, {45, 80, 0, 0, kWhite}, {45, 115, 1, 0, kWhite}, {5, 115, 1, 1, kWhite}};
         dl.AddQuad(GradientTexture(), turned);
     }},
    {"many overlapping translucent sprites in one command",
     [](DrawList& dl) {
         const TextureId t = SolidTexture("glass", 64, 64, 240, 240, 255, 150);
         for (int i = 0; i < 40; ++i) {
             const float x = static_cast<float>(i % 8 * 17 - 10), y = static_cast<float>(i / 8 * 22 - 5);
             Quad(dl, t, x, y, x + 42, y + 42, kWhite);
         }
     }},
    {"a textured quad far larger than the screen",
     [](DrawList& dl) {
         const TextureId t = SolidTexture("sky", 4, 4, 90, 150, 230, 255);
         Quad(dl, t, -5000, -4000, 6000, 7000, {1, 1, 1, 0.5f});
     }},
};

// The texture store is process-wide; each test leaves it empty.
class SdlDrawListRendererTest : public ::testing::Test {
  protected:
    void TearDown() override { TextureStore::Clear(); }
};

TEST_F(SdlDrawListRendererTest, QuadFastPathDrawsLikeTriangles) {
    for (const Scene& s : kScenes) {
        SCOPED_TRACE(s.name);
        TwoPaths t;
        ASSERT_TRUE(t.fast.Ok());
        EXPECT_TRUE(t.fast.DrawRenderer()->QuadFastPath()) << "on by default for the software renderer";
        DrawList dl;
        s.build(dl);
        t.Present(dl);
        const Difference d = Compare(t.fast, t.slow);
        // Blending rounds differently in SDL's copy and triangle code by a level or two; the triangles
        // sample the gradient up to a texel (4 levels) off.
        EXPECT_LE(d.most, 10.0f / 255) << "at " << d.x << "," << d.y;
    }
}

// SDL's triangle rasteriser stretches uv 0..1 over texels 0..n-1, which leaves the last texel of a tiny
// texture all but unseen; the fast path samples the texel under each pixel centre.
TEST_F(SdlDrawListRendererTest, FlipsAndSubRectanglesPickTheRightTexels) {
    OffscreenBackend b(kW, kH);
    Image img;
    img.width = img.height = 2;
    img.rgba = {255, 0, 0,   255, 0,   255, 0,   255,
                0,   0, 255, 255, 255, 255, 255, 255};  // red green / blue white
    const TextureId tex = TextureStore::Add("quadrants", img);
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};
    struct Case {
        const char* name;
        Rect uv;
        Color topLeft, bottomRight;
    };
    const Case cases[] = {
        {"as it is", {0, 0, 1, 1}, red, kWhite},
        {"flipped sideways", kFlipX, green, blue},
        {"flipped upside down", kFlipY, blue, green},
        {"flipped both ways", {1, 1, -1, -1}, kWhite, red},
        {"one texel", {0.5f, 0.5f, 0.5f, 0.5f}, kWhite, kWhite},
        {"one texel flipped", {1, 0, -0.5f, 0.5f}, green, green},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawList dl;
        Quad(dl, tex, 20.5f, 10.5f, 60.5f, 50.5f, kWhite, c.uv);
        b.Present(dl);
        const auto expect = [&](int x, int y, Color want) {
            const Color got = b.ReadPixel(x, y);
            EXPECT_NEAR(got.r, want.r, 0.01f) << x << "," << y;
            EXPECT_NEAR(got.g, want.g, 0.01f) << x << "," << y;
            EXPECT_NEAR(got.b, want.b, 0.01f) << x << "," << y;
        };
        expect(21, 11, c.topLeft);
        expect(39, 29, c.topLeft);  // the last pixel of the top-left quadrant
        expect(40, 30, c.bottomRight);
        expect(59, 49, c.bottomRight);
        expect(60, 50, Color::Black());  // just outside
    }
}

// A fraction of a pixel rounds the way a GPU fills: the pixels whose centres are inside.
TEST_F(SdlDrawListRendererTest, QuadEdgesCoverThePixelCentresInside) {
    OffscreenBackend b(kW, kH);
    const TextureId tex = SolidTexture("paper", 2, 2, 255, 255, 255, 255);
    struct Case {
        float from, to;
        int first, last;  // covered pixels; last < first for none
    };
    const Case cases[] = {
        {10.3f, 20.6f, 10, 20}, {10.6f, 20.4f, 11, 19}, {10.5f, 20.5f, 10, 19},
        {80.2f, 80.9f, 80, 80}, {80.6f, 80.9f, 0, -1},  {-3.7f, 2.2f, 0, 1},
    };
    for (TextureId t : {TextureId{0}, tex})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.from) + " .. " + std::to_string(c.to) + (t ? " textured" : ""));
            DrawList dl;
            Quad(dl, t, c.from, c.from, c.to, c.to, {1, 1, 1, 1});
            b.Present(dl);
            for (int p = 0; p <= 82; ++p) {
                const bool inside = p >= c.first && p <= c.last;
                EXPECT_EQ(b.ReadPixel(p, p).r > 0.5f, inside) << "pixel " << p << "," << p;
                EXPECT_EQ(b.ReadPixel(p, std::max(c.first, 0)).r > 0.5f, inside) << "along a row at " << p;
            }
        }
}

TEST_F(SdlDrawListRendererTest, BakedQuadsAreReusedRefreshedAndDropped) {
    OffscreenBackend b(kW, kH);
    SdlDrawListRenderer& r = *b.DrawRenderer();
    const TextureId tex = SolidTexture("swatch", 4, 4, 255, 0, 0, 255);
    DrawList dl;
    Quad(dl, tex, 10, 10, 50, 50, kWhite);  // scaled ten times: baked
    b.Present(dl);
    b.Present(dl);
    EXPECT_EQ(r.BakeCount(), 1u) << "the same quad next frame reuses its copy";
    EXPECT_NEAR(b.ReadPixel(30, 30).r, 1, 0.01f);

    SolidTexture("swatch", 4, 4, 0, 255, 0, 255);  // replaced under the same id
    b.Present(dl);
    EXPECT_NEAR(b.ReadPixel(30, 30).g, 1, 0.01f) << "a replaced texture is baked again";
    EXPECT_NEAR(b.ReadPixel(30, 30).r, 0, 0.01f);
    EXPECT_EQ(r.BakeCount(), 2u);

    // Moving by a fraction of a pixel keeps the size: no new copy. A tint is a new one.
    DrawList moved;
    Quad(moved, tex, 10.4f, 10.4f, 50.4f, 50.4f, kWhite);
    Quad(moved, tex, 60, 10, 100, 50, {1, 1, 1, 0.5f});
    b.Present(moved);
    EXPECT_EQ(r.BakeCount(), 3u);

    DrawList other;
    Quad(other, 0, 0, 0, 10, 10, kWhite);
    for (int i = 0; i < 130; ++i)
        b.Present(other);
    EXPECT_EQ(r.BakedQuadCount(), 0u) << "copies unused for a while are freed";
}

TEST_F(SdlDrawListRendererTest, QuadsPastTheScreenBakeOnlyWhatIsOnIt) {
    OffscreenBackend b(kW, kH);
    Image img;
    img.width = 2;
    img.height = 1;
    img.rgba = {255, 0, 0, 255, 0, 255, 0, 255};  // red | green
    const TextureId halves = TextureStore::Add("halves", img);
    DrawList dl;
    Quad(dl, halves, -1e5f, -1e5f, 1e5f, 1e5f, {1, 1, 1, 0.5f});
    b.Present(dl);
    EXPECT_EQ(b.DrawRenderer()->BakedQuadCount(), 1u);
    for (auto [x, y] : {std::pair{0, 0}, std::pair{kW - 1, kH - 1}}) {
        EXPECT_NEAR(b.ReadPixel(x, y).g, 0.5f, 0.01f)
            << "the screen sees the green half at " << x << "," << y;
        EXPECT_NEAR(b.ReadPixel(x, y).r, 0, 0.01f);
    }

    // Wider than the screen and moved: the same size on screen, but another part of the texture.
    for (float shift : {10.0f, 15.0f}) {
        DrawList wide;
        Quad(wide, halves, -shift, 0, 180 - shift, 20, kWhite);  // the halves meet at 90 - shift
        b.Present(wide);
        EXPECT_NEAR(b.ReadPixel(77, 10).g, shift == 10 ? 0 : 1, 0.01f) << "shifted by " << shift;
    }
}

TEST_F(SdlDrawListRendererTest, BrokenCommandsAreSkippedAndTheRestDrawn) {
    OffscreenBackend b(kW, kH);
    DrawList dl;
    Quad(dl, 0, 10, 10, 30, 30, {0, 1, 0, 1});
    dl.indices[5] = 100000;  // past the vertices
    const float nan = std::nanf("");
    Quad(dl, 0, nan, 10, 60, 30, {0, 1, 0, 1});
    const Rect badClip{nan, 0, 1e30f, nan};
    Quad(dl, 0, 40, 40, 60, 60, {0, 1, 0, 1}, {0, 0, 1, 1}, BlendMode::Alpha, &badClip);
    DrawCommand past;  // indices beyond the list
    past.firstIndex = 0xFFFFFFF0u;
    past.indexCount = 0x20;
    dl.commands.push_back(past);
    Quad(dl, 0, 100, 100, 110, 110, {1, 0, 0, 1});
    b.Present(dl);
    EXPECT_NEAR(b.ReadPixel(105, 105).r, 1, 0.01f) << "what follows the broken commands is drawn";
    EXPECT_NEAR(b.ReadPixel(20, 20).g, 0, 0.01f) << "a quad with a bad index is not drawn";
}

}  // namespace
}  // namespace engine
