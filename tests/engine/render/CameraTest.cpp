/*
 * Checks how an orthographic Camera maps between world, viewport and screen space, and which
 * cameras Camera::AllLive() lists. Viewport coordinates run from 0 to 1 across the camera's rect,
 * screen coordinates are pixels with y pointing up, and screen z is the distance in front of the
 * camera. The tests set the camera's public fields and read the mappings back at once, without
 * drawing a frame. A backend resize and a Destroy are instead followed by a Step() before their
 * effect is checked.
 */
#include <gtest/gtest.h>

#include "RenderTestScene.h"
#include "engine/backend/HeadlessBackend.h"

namespace engine {
namespace {

// Compares axis by axis, so a failure names the axis that is off. The tolerance is absolute; round
// trips pass a wider one because their points reach 1000 units, where floats are coarser.
void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(CameraProjection, PortraitScreenShowsTwiceTheOrthographicSizeInHeight) {
    test::RenderTestScene t(std::make_unique<HeadlessBackend>(1080, 1920));
    // The size is half the visible height: 2 * 5.9 = 11.8 units high, and 11.8 * 1080 / 1920 =
    // 6.6375 units wide.
    t.camera->orthographicSize = 5.9f;
    t.camera->transform().SetPosition({2, 3, -10});

    EXPECT_NEAR(t.camera->Aspect(), 1080.0f / 1920.0f, 1e-6f);
    const Vec3 top = t.camera->ViewportToWorldPoint({0.5f, 1, 0});
    const Vec3 bottom = t.camera->ViewportToWorldPoint({0.5f, 0, 0});
    EXPECT_NEAR(top.y - bottom.y, 11.8f, 1e-4f);
    EXPECT_NEAR(bottom.y, 3 - 5.9f, 1e-4f);
    const Vec3 left = t.camera->ViewportToWorldPoint({0, 0.5f, 0});
    const Vec3 right = t.camera->ViewportToWorldPoint({1, 0.5f, 0});
    EXPECT_NEAR(right.x - left.x, 11.8f * 1080.0f / 1920.0f, 1e-4f);
    EXPECT_NEAR(t.camera->PixelsPerUnit(), 1920.0f / 11.8f, 1e-3f);
    // The camera's own position is the centre of the screen; the top edge is at 1920 pixels.
    ExpectNear(t.camera->WorldToScreenPoint({2, 3, 0}), {540, 960, 10});
    // Screen z is 0 - (-10) = 10 for a point at z 0 seen from a camera at z -10.
    ExpectNear(t.camera->WorldToScreenPoint({2, 3 + 5.9f, 0}), {540, 1920, 10});
}

// One camera set-up for the round trip. The viewport is in fractions of the screen, and size is
// the orthographic half height.
struct RoundTripCase {
    const char* name;
    Rect viewport;
    Vec3 cameraPos;
    float size;
};

TEST(CameraProjection, WorldScreenAndViewportMappingsRoundTrip) {
    const RoundTripCase cases[] = {
        {"full screen at origin", {0, 0, 1, 1}, {0, 0, -10}, 5},
        {"moved camera", {0, 0, 1, 1}, {-3.5f, 12, -1}, 2.5f},
        {"right half viewport", {0.5f, 0, 0.5f, 1}, {1, -2, -5}, 4},
        {"inset viewport", {0.1f, 0.2f, 0.3f, 0.4f}, {7, 7, 0}, 9},
    };
    // Several points lie off screen, and z -3 is behind the camera at z -1. The mappings must not
    // clamp or clip, or these could not be recovered.
    const Vec3 points[] = {{0, 0, 0}, {1.25f, -3.5f, 2}, {-40, 17, -3}, {0.001f, 1e3f, 100}};
    test::RenderTestScene t(std::make_unique<HeadlessBackend>(1080, 1920));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        t.camera->viewport = c.viewport;
        t.camera->orthographicSize = c.size;
        t.camera->transform().SetPosition(c.cameraPos);
        for (Vec3 p : points) {
            const Vec3 screen = t.camera->WorldToScreenPoint(p);
            EXPECT_NEAR(screen.z, p.z - c.cameraPos.z, 1e-4f) << "z is the distance in front of the camera";
            ExpectNear(t.camera->ScreenToWorldPoint(screen), p, 2e-3f);
            ExpectNear(t.camera->ViewportToWorldPoint(t.camera->WorldToViewportPoint(p)), p, 2e-3f);
        }
        // The camera's position maps to the centre of its viewport rect.
        const Rect r = t.camera->PixelRect();
        // For the right half viewport the rect is x 540, y 0, 540 wide and 1920 high, so the
        // centre is (810, 960).
        ExpectNear(t.camera->WorldToScreenPoint(c.cameraPos), {r.x + r.width / 2, r.y + r.height / 2, 0});
    }
}

TEST(CameraProjection, ViewportSetsPixelRectAndAspect) {
    test::RenderTestScene t(std::make_unique<HeadlessBackend>(1080, 1920));
    t.camera->viewport = {0.5f, 0.25f, 0.5f, 0.5f};
    // 0.5 * 1080 = 540 and 0.25 * 1920 = 480. The aspect below comes from this rect, not from the
    // whole screen.
    EXPECT_EQ(t.camera->PixelRect(), (Rect{540, 480, 540, 960}));
    EXPECT_NEAR(t.camera->Aspect(), 540.0f / 960.0f, 1e-6f);
    // Screen point (540, 480) is the viewport's lower-left corner.
    ExpectNear(t.camera->ScreenToWorldPoint({540, 480, 0}), t.camera->ViewportToWorldPoint({0, 0, 0}));
}

TEST(CameraProjection, AspectFollowsAScreenResize) {
    auto backend = std::make_unique<HeadlessBackend>(1080, 1920);
    // The scene takes over the backend, so this plain pointer is valid only while t lives.
    HeadlessBackend* raw = backend.get();
    test::RenderTestScene t(std::move(backend));
    raw->Resize(1920, 1080);
    t.eng.Step();
    EXPECT_NEAR(t.camera->Aspect(), 1920.0f / 1080.0f, 1e-6f);
    // The camera still shows 10 units of height, so the scale follows the new height: 108 pixels
    // per unit.
    EXPECT_NEAR(t.camera->PixelsPerUnit(), 1080.0f / 10.0f, 1e-4f);
}

TEST(CameraRegistry, AllLiveIsSortedByDepthThenCreationAndTracksEnableState) {
    test::RenderTestScene t;
    Camera* main = t.camera;  // depth 0, made first
    auto* a = t.scene.CreateGameObject("a")->AddComponent<Camera>();
    auto* b = t.scene.CreateGameObject("b")->AddComponent<Camera>();
    auto* c = t.scene.CreateGameObject("c")->AddComponent<Camera>();
    a->depth = 5;
    b->depth = -1;
    c->depth = 0;  // ties with main, made later
    EXPECT_EQ(Camera::AllLive(), (std::vector<Camera*>{b, main, c, a}));

    c->depth = 10;  // takes effect on the next call
    EXPECT_EQ(Camera::AllLive(), (std::vector<Camera*>{b, main, a, c}));

    a->SetEnabled(false);
    b->gameObject().SetActive(false);
    EXPECT_EQ(Camera::AllLive(), (std::vector<Camera*>{main, c}));
    a->SetEnabled(true);
    // Enabled again, a returns to its place by depth 5, between main at 0 and c at 10, rather than
    // to the end.
    EXPECT_EQ(Camera::AllLive(), (std::vector<Camera*>{main, a, c}));

    t.scene.Destroy(&c->gameObject());
    t.eng.Step();
    EXPECT_EQ(Camera::AllLive(), (std::vector<Camera*>{main, a}));
}

TEST(CameraRegistry, SceneTeardownLeavesNoDanglingCamera) {
    {
        test::RenderTestScene t;
        t.scene.CreateGameObject("extra")->AddComponent<Camera>();
        // The scene's own camera and the extra one. The inner block then destroys both, and a
        // pointer left in the list would dangle.
        EXPECT_EQ(Camera::AllLive().size(), 2u);
    }
    EXPECT_TRUE(Camera::AllLive().empty());
}

TEST(CameraProjection, CullingMaskSelectsLayers) {
    test::RenderTestScene t;
    t.camera->cullingMask = (1u << 3) | (1u << 31);
    EXPECT_TRUE(t.camera->SeesLayer(3));
    EXPECT_TRUE(t.camera->SeesLayer(31));
    EXPECT_FALSE(t.camera->SeesLayer(0));
    // Shifting a 32-bit value by 32 or by a negative count is undefined in C++, so layers outside
    // 0 to 31 have to be answered without a shift.
    EXPECT_FALSE(t.camera->SeesLayer(32));
    EXPECT_FALSE(t.camera->SeesLayer(-1));
}

}  // namespace
}  // namespace engine
