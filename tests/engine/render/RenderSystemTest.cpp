/*
 * Checks how RenderSystem turns live cameras and renderers into one DrawList. Cameras are taken by
 * depth; for each one, the renderers on its layers emit batches, which are sorted by key, clipped
 * to the camera's viewport and merged into commands. The tests set up a RenderTestScene, draw a
 * frame and read back quad colours, vertices, clips and counts, with a distinct colour marking
 * each sprite. Small local renderers emit hand-made batches where a sprite could not produce the
 * wanted key, clip or bad index.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "RenderTestScene.h"
#include "engine/render/RenderSystem.h"

namespace engine {
namespace {

const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kWhite{1, 1, 1, 1},
    kGrey{0.5f, 0.5f, 0.5f, 1};

// One sprite of the ordering test. Its colour identifies it in the output, since the draw list
// carries no names.
struct SortCase {
    const char* name;
    Color color;
    int sortingOrder;
    float z;
};

TEST(RenderSystemOrder, SpritesDrawBySortingOrderThenFarthestZFirstThenCreation) {
    test::RenderTestScene t;
    // Created in this order; expected draw order below.
    const SortCase sprites[] = {
        {"front, order 1", kRed, 1, 0},        {"far, order 0", kGreen, 0, 5},
        {"near, order 0", kBlue, 0, -5},       {"order -2", kWhite, -2, -100},
        {"same as near, later", kGrey, 0, -5},
    };
    for (const auto& s : sprites)
        t.AddSprite(s.name, s.color, {0, 0, s.z}, s.sortingOrder);
    // White comes first by its order of -2, although its z of -100 is the nearest. Among the
    // sprites of order 0, z 5 is drawn before z -5, and the two at -5 keep their creation order,
    // blue before grey.
    EXPECT_EQ(t.QuadColors(), (std::vector<Color>{kWhite, kGreen, kBlue, kGrey, kRed}));
}

// Emits one quad of the given colour under a hand-made key.
class KeyedRenderer : public Renderer {
  public:
    SortKey key;
    Color color;
    void Collect(RenderContext& ctx) override {
        const DrawVertex v[4] = {
            {0, 0, 0, 0, color}, {1, 0, 1, 0, color}, {1, 1, 1, 1, color}, {0, 1, 0, 1, color}};
        // Two triangles share the diagonal from 0 to 2. Indices count from the batch's own first
        // vertex, so each renderer can start at 0.
        const uint32_t idx[6] = {0, 1, 2, 0, 2, 3};
        ctx.Emit(key, 0, v, 4, idx, 6);
    }
};

TEST(RenderSystemOrder, SortKeyComparesOrderThenPanelDepthThenDepthThenZ) {
    test::RenderTestScene t;
    struct Case {
        SortKey key;
        Color color;
    };
    // The key fields are sorting order, panel depth, widget depth and z. The first three sort
    // upwards and z downwards. The cases are listed nearly back to front, so creation order alone
    // could not give the expected result.
    const Case cases[] = {
        {{1, 0, 0, 0}, kRed},     // highest sorting order: last
        {{0, 2, 0, 0}, kGreen},   // deeper panel
        {{0, 1, 5, 0}, kBlue},    // deeper widget in the shallower panel
        {{0, 1, 1, -3}, kWhite},  // nearer z
        {{0, 1, 1, 3}, kGrey},    // farther z: first
    };
    for (const auto& c : cases) {
        auto* r = t.scene.CreateGameObject("r")->AddComponent<KeyedRenderer>();
        r->key = c.key;
        r->color = c.color;
    }
    EXPECT_EQ(t.QuadColors(), (std::vector<Color>{kGrey, kWhite, kBlue, kGreen, kRed}));
}

TEST(RenderSystemOrder, NanZDoesNotBreakTheSort) {
    test::RenderTestScene t;
    for (int i = 0; i < 40; ++i) {
        auto* r = t.scene.CreateGameObject("r")->AddComponent<KeyedRenderer>();
        // NaN compares false with every number, and a plain comparison would break the strict
        // ordering that a sort relies on. 14 of the 40 keys are NaN, mixed in among ordinary ones.
        r->key.z = i % 3 == 0 ? std::nanf("") : static_cast<float>(i % 7);
    }
    // All 40 quads of 4 vertices come through; a NaN key does not drop its batch.
    EXPECT_EQ(t.Frame().vertices.size(), 160u);
}

TEST(RenderSystemCameras, CamerasDrawByDepthAndOnlyTheirLayers) {
    test::RenderTestScene t;
    // This camera sees only layer 0 and the second one only layer 5, so the sprite on layer 9 is
    // seen by neither.
    t.camera->cullingMask = 1u << 0;
    t.camera->depth = 1;
    auto* ui = t.scene.CreateGameObject("ui camera")->AddComponent<Camera>();
    ui->depth = 0;  // made later but drawn first
    ui->cullingMask = 1u << 5;
    ui->clearFlags = Camera::ClearFlags::DepthOnly;

    t.AddSprite("world", kRed, {0, 0, 0});
    t.AddSprite("ui", kGreen, {0, 0, 0})->gameObject().SetLayer(5);
    t.AddSprite("nobody sees", kBlue, {0, 0, 0})->gameObject().SetLayer(9);

    // The depth-0 camera is first: DepthOnly leaves the default black clear. The SolidColor camera that
    // follows fills its viewport with a quad in its colour, then draws its sprite.
    const Color camBlue = t.camera->backgroundColor;
    EXPECT_EQ(t.QuadColors(), (std::vector<Color>{kGreen, camBlue, kRed}));
    EXPECT_EQ(t.eng.render().LastFrame().clearColor, Color::Black());
    EXPECT_EQ(t.eng.render().LastCameraCount(), 2u);
}

TEST(RenderSystemCameras, FirstSolidColorCameraSetsTheClearColour) {
    test::RenderTestScene t;
    t.camera->backgroundColor = {0.2f, 0.4f, 0.6f, 0.5f};
    t.AddSprite("s", kRed, {0, 0, 0});
    const DrawList& f = t.Frame();
    EXPECT_EQ(f.clearColor, (Color{0.2f, 0.4f, 0.6f, 1})) << "a clear is opaque";
    EXPECT_EQ(f.vertices.size(), 4u) << "no clear quad for the first full-screen camera";
}

TEST(RenderSystemCameras, ViewportClipsItsDrawingAndItsClear) {
    test::RenderTestScene t;
    t.camera->viewport = {0, 0.5f, 0.5f, 0.5f};  // upper-left quarter of a 1000 x 1000 screen
    t.AddSprite("s", kRed, {0, 0, 0});
    const DrawList& f = t.Frame();
    // A viewport smaller than the screen cannot use the frame's clear colour, so the camera fills
    // its rect with a quad of its own. With the sprite that makes 8 vertices.
    ASSERT_EQ(f.commands.size(), 1u) << "the clear quad and the sprite share texture, blend and clip";
    const DrawCommand& cmd = f.commands[0];
    EXPECT_TRUE(cmd.clipped);
    // The viewport's y counts from the bottom and the clip's from the top: the rect covers 500 to
    // 1000 from the bottom, so its top edge is at 0.
    EXPECT_EQ(cmd.clip, (Rect{0, 0, 500, 500})) << "top-left origin";
    ASSERT_EQ(f.vertices.size(), 8u);
    EXPECT_EQ(f.vertices[0].color, t.camera->backgroundColor);
    EXPECT_FLOAT_EQ(f.vertices[2].x, 500);
    EXPECT_FLOAT_EQ(f.vertices[2].y, 500);
    // The sprite at the camera's position sits at the centre of the viewport: (250, 250).
    float cx = 0, cy = 0;
    // Averaging the four corners of the sprite's quad gives its centre.
    for (size_t i = 4; i < 8; ++i)
        cx += f.vertices[i].x / 4, cy += f.vertices[i].y / 4;
    EXPECT_FLOAT_EQ(cx, 250);
    EXPECT_FLOAT_EQ(cy, 250);
}

TEST(RenderSystemCameras, RendererClipIsIntersectedWithTheViewport) {
    test::RenderTestScene t;
    t.camera->viewport = {0.5f, 0, 0.5f, 1};  // right half: pixels x 500..1000

    struct Clipped : Renderer {
        Rect clip;
        void Collect(RenderContext& ctx) override {
            const DrawVertex v[3] = {{0, 0, 0, 0, {}}, {10, 0, 0, 0, {}}, {0, 10, 0, 0, {}}};
            const uint32_t idx[3] = {0, 1, 2};
            ctx.Emit({}, 0, v, 3, idx, 3, BlendMode::Alpha, &clip);
        }
    };
    auto* inside = t.scene.CreateGameObject("a")->AddComponent<Clipped>();
    // The clip spans x 400 to 600 and the viewport starts at 500, so x 500 to 600 is left. The
    // height, y 100 to 150, lies wholly inside.
    inside->clip = {400, 100, 200, 50};
    auto* outside = t.scene.CreateGameObject("b")->AddComponent<Clipped>();
    outside->clip = {0, 0, 100, 100};  // wholly left of the viewport: dropped
    const DrawList& f = t.Frame();
    ASSERT_EQ(f.commands.size(), 2u);  // the clear quad, then the clipped triangle
    EXPECT_EQ(f.commands[1].clip, (Rect{500, 100, 100, 50}));
    // The clear quad's 4 vertices and one triangle's 3: a batch whose clip is empty adds no
    // vertices either.
    EXPECT_EQ(f.vertices.size(), 4u + 3u);
}

TEST(RenderSystemFilter, HiddenDisabledAndInactiveRenderersAreNotAsked) {
    test::RenderTestScene t;
    t.AddSprite("drawn", kRed, {0, 0, 0});
    t.AddSprite("hidden", kGreen, {0, 0, 0})->visible = false;
    t.AddSprite("disabled", kBlue, {0, 0, 0})->SetEnabled(false);
    t.AddSprite("inactive", kWhite, {0, 0, 0})->gameObject().SetActive(false);
    t.AddSprite("no sprite", kGrey, {0, 0, 0})->sprite = nullptr;
    EXPECT_EQ(t.QuadColors(), (std::vector<Color>{kRed}));
    // Disabling the component or its object takes a renderer off the live list, whereas a hidden
    // sprite or one without an image stays on it and just draws nothing.
    EXPECT_EQ(t.eng.render().LastRendererCount(), 3u) << "hidden and spriteless renderers are still live";
}

TEST(RenderSystemFilter, NoCameraDrawsNothingButStillPresents) {
    test::RenderTestScene t;
    t.AddSprite("s", kRed, {0, 0, 0});
    t.camera->SetEnabled(false);
    const DrawList& f = t.Frame();
    EXPECT_TRUE(f.vertices.empty());
    EXPECT_EQ(f.clearColor, Color::Black());
    // An empty frame must still be presented, or the screen would keep showing the previous
    // picture.
    EXPECT_EQ(static_cast<HeadlessBackend*>(t.backendPtr)->PresentCount(), 1u);
}

TEST(RenderSystemFilter, BatchWithOutOfRangeIndexIsDroppedAlone) {
    test::RenderTestScene t;
    struct Broken : Renderer {
        void Collect(RenderContext& ctx) override {
            const DrawVertex v[3] = {};
            // Index 7 does not exist in a batch of 3 vertices. The batch is refused whole, and the
            // sprite drawn in the same frame is not affected.
            const uint32_t idx[3] = {0, 1, 7};
            ctx.Emit({}, 0, v, 3, idx, 3);
        }
    };
    t.scene.CreateGameObject("broken")->AddComponent<Broken>();
    t.AddSprite("fine", kRed, {0, 0, 0});
    EXPECT_EQ(t.QuadColors(), (std::vector<Color>{kRed}));
}

TEST(RenderSystemPerformance, FiveHundredSpritesReuseTheirBuffersAndRenderQuickly) {
    test::RenderTestScene t(std::make_unique<HeadlessBackend>(1080, 1920));
    // The sprites form 20 rows of 25 and cycle through 3 sorting orders, so the sort has real work
    // to do.
    for (int i = 0; i < 500; ++i)
        t.AddSprite("s", Color{static_cast<float>(i % 7) / 7, 0, 0, 1},
                    {static_cast<float>(i % 25) * 0.2f - 2.5f, static_cast<float>(i / 25) * 0.4f - 4, 0},
                    i % 3);
    auto* text = t.scene.CreateGameObject("overlay")->AddComponent<Camera>();
    text->depth = 1;
    // DepthOnly adds no clear quad for the second camera, so the vertex count below is exactly 2 *
    // 500 * 4 = 4000.
    text->clearFlags = Camera::ClearFlags::DepthOnly;
    // The first frame grows the buffers to their full size, and the address is taken only after
    // that.
    t.Frame();
    const DrawList& f = t.eng.render().LastFrame();
    ASSERT_EQ(f.vertices.size(), 2u * 500u * 4u) << "both cameras see every sprite";
    const DrawVertex* before = f.vertices.data();

    RenderSystem& rs = t.eng.render();
    constexpr int kFrames = 50;
    const auto start = std::chrono::steady_clock::now();
    // Render is called directly rather than through Step(), so the time covers rendering alone.
    for (int i = 0; i < kFrames; ++i)
        rs.Render(t.scene, *t.backendPtr);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // f still refers to the system's own list after 50 more frames, so an unchanged address means
    // the storage was kept.
    EXPECT_EQ(f.vertices.data(), before) << "the frame's buffers are reused, not reallocated";
    // Generous: this also runs under the sanitizers. The optimised build takes a small fraction of this.
    EXPECT_LT(ms / kFrames, 50.0);
}

}  // namespace
}  // namespace engine
