/*
 * Renders small scenes into an in-memory surface and checks the pixels that come out, along with
 * screenshots, texture uploads, resizing and a refused size. Most tests fill an OffscreenScene,
 * call Frame() to draw it and only then read pixels back. Expected positions follow from the scale
 * of 20 pixels per world unit, with y pointing up in the world and down on the screen.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "../render/PngFixture.h"
#include "../render/RenderTestScene.h"
#include "engine/backend/OffscreenBackend.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextRenderer.h"

namespace engine {
namespace {

// Blue is also what the test scene's camera clears to, so expecting kBlue means that nothing was
// drawn there.
const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

// Alpha is not compared. The default tolerance of 0.02 is about 5 of 255 levels, enough for
// rounding in blending.
void ExpectPixel(const OffscreenBackend& b, int x, int y, Color want, float eps = 0.02f) {
    const Color got = b.ReadPixel(x, y);
    EXPECT_NEAR(got.r, want.r, eps) << "at " << x << "," << y;
    EXPECT_NEAR(got.g, want.g, eps) << "at " << x << "," << y;
    EXPECT_NEAR(got.b, want.b, eps) << "at " << x << "," << y;
}

// A 200 x 100 offscreen screen; the camera shows 10 x 5 world units, so one unit is 20 pixels and the
// world origin is pixel (100, 50).
struct OffscreenScene : test::RenderTestScene {
    // orthographicSize is half the visible height: 2.5 shows 5 units over 100 pixels, and the 2:1
    // screen makes that 10 units across.
    OffscreenScene() : test::RenderTestScene(std::make_unique<OffscreenBackend>(200, 100)) {
        camera->orthographicSize = 2.5f;
    }
    // The cast holds because the constructor above always hands over an OffscreenBackend.
    OffscreenBackend& Screen() { return *static_cast<OffscreenBackend*>(backendPtr); }
    // A square `units` wide, untextured.
    SpriteRenderer* Square(Color c, Vec3 pos, float units) {
        // The size is part of the sprite's name, so squares of different sizes do not share one. A
        // sprite has 100 pixels to the unit, so 1 unit is 100 sprite pixels and 20 on screen.
        auto* r =
            AddSprite("sq", c, pos, 0, RenderTestScene::Square("sq" + std::to_string(units), units * 100));
        return r;
    }
};

TEST(OffscreenBackend, RedSpriteOnBlueClearShowsAtTheCentreOnly) {
    OffscreenScene t;
    ASSERT_TRUE(t.Screen().Ok());
    t.Square(kRed, {0, 0, 0}, 1);  // 20 x 20 pixels around (100, 50)
    t.Frame();
    ExpectPixel(t.Screen(), 100, 50, kRed);
    // Just inside the top-left corner: the square covers pixels 90 to 109 across and 40 to 59
    // down.
    ExpectPixel(t.Screen(), 91, 41, kRed);
    ExpectPixel(t.Screen(), 0, 0, kBlue);
    ExpectPixel(t.Screen(), 199, 99, kBlue);
    ExpectPixel(t.Screen(), 100, 30, kBlue);  // above the square
    // Reading outside the surface gives the clear colour instead of failing; 200 is the first
    // column past the edge.
    EXPECT_EQ(t.Screen().ReadPixel(-1, 0), Color::Clear());
    EXPECT_EQ(t.Screen().ReadPixel(200, 0), Color::Clear());
}

TEST(OffscreenBackend, ScreenshotPngDecodesBackWithTheSameSizeAndPixels) {
    OffscreenScene t;
    // x is 100 - 2 * 20 = 60, and y is 50 - 1 * 20 = 30, because up in the world is a smaller row.
    t.Square(kRed, {-2, 1, 0}, 1);  // centre pixel (60, 30)
    t.Frame();
    const auto path = test::TempPath("shot.png");
    ASSERT_TRUE(t.Screen().SaveScreenshot(path.string()));
    std::string error;
    auto img = TextureStore::Decode(test::ReadFile(path), &error);
    // Removed before the assert, so a failed decode leaves no file behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(img) << error;
    EXPECT_EQ(img->width, 200);
    EXPECT_EQ(img->height, 100);
    const auto at = [&](int x, int y) {
        return &img->rgba[(static_cast<size_t>(y) * 200 + static_cast<size_t>(x)) * 4];
    };
    EXPECT_EQ(at(60, 30)[0], 255);
    EXPECT_EQ(at(60, 30)[2], 0);
    EXPECT_EQ(at(150, 80)[0], 0);
    EXPECT_EQ(at(150, 80)[2], 255);
    EXPECT_FALSE(t.Screen().SaveScreenshot("/no/such/dir/shot.png"));
}

TEST(OffscreenBackend, TexturesUploadLazilyAndAgainWhenReplaced) {
    OffscreenScene t;
    Image img;
    img.width = 2;
    img.height = 1;
    img.rgba = {255, 0, 0, 255, 0, 255, 0, 255};  // red | green
    const TextureId tex = TextureStore::Add("halves", img);
    const Sprite* s = SpriteStore::FromTexture("halves", tex, 2.0f / 4);  // 4 x 2 world units: 80 x 40 pixels
    t.AddSprite("s", Color::White(), {0, 0, 0}, 0, s);
    t.Frame();
    // The sprite spans columns 60 to 139 and its halves meet at 100; both samples stay well away
    // from that seam, where filtering could mix the colours.
    ExpectPixel(t.Screen(), 75, 50, kRed, 0.05f);
    ExpectPixel(t.Screen(), 125, 50, kGreen, 0.05f);
    t.Frame();
    EXPECT_EQ(t.Screen().DrawRenderer()->UploadCount(), 1u) << "an unchanged texture is uploaded once";

    img.rgba = {0, 0, 255, 255, 255, 255, 255, 255};  // blue | white
    // Adding under the same name keeps the id, so the existing sprite shows the new texels without
    // being rebuilt.
    TextureStore::Add("halves", img);
    t.Frame();
    EXPECT_EQ(t.Screen().DrawRenderer()->UploadCount(), 2u);
    ExpectPixel(t.Screen(), 75, 50, {0, 0, 1, 1}, 0.05f);
    ExpectPixel(t.Screen(), 125, 50, {1, 1, 1, 1}, 0.05f);
}

TEST(OffscreenBackend, MissingTextureDrawsVertexColourWithoutCrashing) {
    OffscreenScene t;
    // No texture is registered under this id, so the quad has to fall back to its plain vertex
    // colour.
    const Sprite* s = test::RenderTestScene::Square("ghost", 100, 424242);
    t.AddSprite("s", kGreen, {0, 0, 0}, 0, s);
    t.Frame();
    ExpectPixel(t.Screen(), 100, 50, kGreen);
}

TEST(OffscreenBackend, BlendModesAndClipRectsApply) {
    OffscreenScene t;
    t.camera->backgroundColor = Color::Black();
    t.Square(kRed, {0, 0, 0}, 2);
    // Covers columns 90 to 129 against red's 80 to 119, so 95 shows both and 85 only red. It has
    // to be drawn after the opaque red, which would otherwise hide the green.
    t.Square({0, 1, 0, 1}, {0.5f, 0, -1}, 2)->blend = BlendMode::Additive;  // overlaps the right part
    t.Square({1, 1, 1, 0.5f}, {-3, 0, 0}, 1);  // half-transparent white over black
    t.Frame();
    ExpectPixel(t.Screen(), 95, 50, {1, 1, 0, 1}, 0.03f);  // red + green
    ExpectPixel(t.Screen(), 85, 50, kRed, 0.03f);
    ExpectPixel(t.Screen(), 40, 50, {0.5f, 0.5f, 0.5f, 1}, 0.03f);

    // A viewport on the right half: the clear and the drawing stay inside it.
    OffscreenScene v;
    // The viewport is 100 pixels wide from column 100, so the world origin moves to pixel 150
    // while a unit stays 20 pixels.
    v.camera->viewport = {0.5f, 0, 0.5f, 1};
    v.camera->orthographicSize = 2.5f;
    v.Square(kRed, {0, 0, 0}, 20);  // far larger than the viewport
    v.Frame();
    ExpectPixel(v.Screen(), 150, 50, kRed);
    ExpectPixel(v.Screen(), 101, 10, kRed);
    ExpectPixel(v.Screen(), 98, 10, Color::Black());  // left of the viewport: the default clear
}

TEST(OffscreenBackend, MeshAndTextRenderInk) {
    OffscreenScene t;
    auto* mesh = t.scene.CreateGameObject("line")->AddComponent<MeshRenderer>();
    mesh->mesh.AddLine({-4, -2}, {4, -2}, 0.5f, kGreen);  // 10 pixels tall band at pixel y 90
    // The font belongs to the system and may be absent; the mesh half of the test then still runs.
    if (std::filesystem::exists("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")) {
        auto* text = t.scene.CreateGameObject("text")->AddComponent<TextRenderer>();
        text->text = "HI";
        text->fontSize = 40;
        text->color = Color::White();
        text->pixelsPerUnit = 20;  // font pixels are screen pixels
    }
    t.Frame();
    ExpectPixel(t.Screen(), 100, 90, kGreen);
    ExpectPixel(t.Screen(), 100, 80, kBlue);
    if (std::filesystem::exists("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")) {
        int white = 0;
        // Counts bright pixels around the origin instead of comparing glyph shapes. Red tells
        // white strokes from the blue background, and the green band lies below this window.
        for (int y = 30; y < 70; ++y)
            for (int x = 70; x < 130; ++x)
                white += t.Screen().ReadPixel(x, y).r > 0.9f;
        EXPECT_GT(white, 100) << "the letters' strokes";
    }
}

TEST(OffscreenBackend, ResizeMakesANewSurfaceAndReportsIt) {
    OffscreenScene t;
    t.Screen().Resize(50, 60);
    // At 60 pixels for 5 units the square is 1200 pixels wide, so even the last corner pixel must
    // be red.
    t.Square(kRed, {0, 0, 0}, 100);
    t.Frame();
    EXPECT_EQ(t.eng.ScreenWidth(), 50);
    EXPECT_EQ(t.eng.ScreenHeight(), 60);
    ExpectPixel(t.Screen(), 49, 59, kRed);
    // Column 50 was valid at the old width of 200, so this shows that the bounds follow the new
    // surface.
    EXPECT_EQ(t.Screen().ReadPixel(50, 0), Color::Clear());
}

TEST(OffscreenBackend, ZeroSizeIsRefusedCleanly) {
    OffscreenBackend b(0, 10);
    EXPECT_FALSE(b.Ok());
    // With no surface to draw on, presenting must simply return, and the calls below report
    // failure or the clear colour.
    b.Present(DrawList{});
    EXPECT_FALSE(b.SaveScreenshot(test::TempPath("none.png").string()));
    EXPECT_EQ(b.ReadPixel(0, 0), Color::Clear());
}

}  // namespace
}  // namespace engine
