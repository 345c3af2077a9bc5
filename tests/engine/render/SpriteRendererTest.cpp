/*
 * Builds small scenes, renders one frame and checks the vertices that come out of the engine
 * against pixel positions worked out by hand. Each test gets its own RenderTestScene, whose
 * Frame() steps the engine and returns the draw list. Corners are found by the texture coordinate
 * they sample instead of by vertex index, so a turned or mirrored quad can be told from an upright
 * one. The expected numbers all rest on that scene's scale of 100 pixels per world unit and on
 * screen y growing downward.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "RenderTestScene.h"

namespace engine {
namespace {

// The drawn vertex that samples texture coordinate (u, v); fails the test when there is none.
const DrawVertex& VertexWithUv(const DrawList& f, float u, float v) {
    for (const auto& vert : f.vertices)
        if (std::abs(vert.u - u) < 1e-6f && std::abs(vert.v - v) < 1e-6f)
            return vert;
    // ADD_FAILURE marks the test failed but does not return, so a value still has to be handed
    // back. It is static because the caller keeps the reference after this function ends.
    ADD_FAILURE() << "no vertex samples " << u << "," << v;
    static const DrawVertex none{};
    return none;
}

// Pixel bounds of everything drawn.
Rect PixelBounds(const DrawList& f) {
    // The bounds start inverted, so the first vertex sets both the minimum and the maximum. An
    // empty list leaves them inverted and gives a width of about -2e9, which no expected rectangle
    // matches.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const auto& v : f.vertices) {
        x0 = std::min(x0, v.x), y0 = std::min(y0, v.y);
        x1 = std::max(x1, v.x), y1 = std::max(y1, v.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Two opposite corners are enough to show size, turn and mirroring together. With flip x and the
// pivot at the lower left, the span 500 to 700 mirrors about the pivot at 500, so the left texels
// stay at 500 and the right ones land on 300.
struct PlacementCase {
    const char* name;
    Vec3 position;
    float rotationZ;
    Vec3 scale;
    Vec2 pivot;
    bool flipX, flipY;
    // Expected pixels of the corners that sample the region's top-left and bottom-right texels.
    Vec2 upperLeft, lowerRight;
};

TEST(SpriteRendererGeometry, QuadFollowsPositionRotationScalePivotAndFlip) {
    // A 200 x 100 pixel sprite at 100 px/unit is 2 x 1 world units = 200 x 100 screen pixels here.
    const PlacementCase cases[] = {
        {"centred", {0, 0, 0}, 0, {1, 1, 1}, {0.5f, 0.5f}, false, false, {400, 450}, {600, 550}},
        {"moved", {1, 2, 0}, 0, {1, 1, 1}, {0.5f, 0.5f}, false, false, {500, 250}, {700, 350}},
        {"lower-left pivot", {0, 0, 0}, 0, {1, 1, 1}, {0, 0}, false, false, {500, 400}, {700, 500}},
        {"scaled", {0, 0, 0}, 0, {2, 3, 1}, {0.5f, 0.5f}, false, false, {300, 350}, {700, 650}},
        // 90 degrees counter-clockwise: local +x points up the screen.
        {"rotated", {0, 0, 0}, 90, {1, 1, 1}, {0.5f, 0.5f}, false, false, {450, 600}, {550, 400}},
        {"flip x", {0, 0, 0}, 0, {1, 1, 1}, {0, 0}, true, false, {500, 400}, {300, 500}},
        {"flip y", {0, 0, 0}, 0, {1, 1, 1}, {0, 0}, false, true, {500, 600}, {700, 500}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::RenderTestScene t;
        Sprite s;
        s.name = "rect";
        s.sizePixels = {200, 100};
        s.pivot = c.pivot;
        // Position and size of the region, so u runs from 0.25 to 0.75 and v from 0.5 to 0.75. The
        // four corners have distinct coordinates, which the lookup below depends on.
        s.uv = {0.25f, 0.5f, 0.5f, 0.25f};
        auto* r = t.AddSprite("s", Color::White(), c.position, 0, SpriteStore::Add(s));
        r->transform().SetLocalEulerAngles({0, 0, c.rotationZ});
        r->transform().SetLocalScale(c.scale);
        r->flipX = c.flipX;
        r->flipY = c.flipY;
        const DrawList& f = t.Frame();
        ASSERT_EQ(f.vertices.size(), 4u);
        const DrawVertex& ul = VertexWithUv(f, 0.25f, 0.5f);
        const DrawVertex& lr = VertexWithUv(f, 0.75f, 0.75f);
        EXPECT_NEAR(ul.x, c.upperLeft.x, 1e-3f);
        EXPECT_NEAR(ul.y, c.upperLeft.y, 1e-3f);
        EXPECT_NEAR(lr.x, c.lowerRight.x, 1e-3f);
        EXPECT_NEAR(lr.y, c.lowerRight.y, 1e-3f);
    }
}

TEST(SpriteRendererGeometry, ParentTransformIsPartOfTheWorldMatrix) {
    test::RenderTestScene t;
    GameObject* parent = t.scene.CreateGameObject("parent");
    parent->transform().SetPosition({1, 0, 0});
    parent->transform().SetLocalScale({2, 2, 1});
    auto* r = t.AddSprite("child", Color::White(), {0, 0, 0});
    // The parent's scale applies to the child's offset as well as its size: x is 1 + 2 * 1 = 3 and
    // y is 0 + 2 * 1 = 2.
    r->gameObject().SetParent(parent, false);
    r->transform().SetLocalPosition({1, 1, 0});  // world (3, 2)
    // A 1 x 1 unit sprite, doubled, centred on world (3, 2) = pixel (800, 300).
    EXPECT_EQ(PixelBounds(t.Frame()), (Rect{700, 200, 200, 200}));
}

TEST(SpriteRendererGeometry, SlicedModeKeepsBordersAndStretchesTheMiddle) {
    test::RenderTestScene t;
    Sprite s;
    s.name = "panel";
    s.sizePixels = {100, 100};
    s.borderLeft = s.borderRight = s.borderTop = s.borderBottom = 20;
    auto* r = t.AddSprite("s", Color::White(), {0, 0, 0}, 0, SpriteStore::Add(s));
    r->drawMode = SpriteRenderer::DrawMode::Sliced;
    r->size = {4, 2};  // 400 x 200 pixels
    const DrawList& f = t.Frame();
    // Nine slices share a grid of 4 x 4 vertices, and 9 cells of two triangles take 9 * 6 = 54
    // indices.
    ASSERT_EQ(f.vertices.size(), 16u);
    ASSERT_EQ(f.indices.size(), 54u);
    // Bottom row of the grid, left to right: outer edge, border, border, outer edge.
    const float xs[4] = {300, 320, 680, 700};
    // A border of 20 out of 100 texture pixels ends at u = 0.2, yet it stays 20 screen pixels wide
    // (300 to 320) although the sprite is stretched to 400.
    const float us[4] = {0, 0.2f, 0.8f, 1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(f.vertices[i].x, xs[i], 1e-3f);
        EXPECT_NEAR(f.vertices[i].y, 600, 1e-3f);
        EXPECT_NEAR(f.vertices[i].u, us[i], 1e-5f);
        EXPECT_NEAR(f.vertices[i].v, 1, 1e-5f);
    }
    EXPECT_EQ(r->LocalBounds(), (Rect{-2, -1, 4, 2}));
}

TEST(SpriteRendererGeometry, ColorAndTextureReachTheVertices) {
    test::RenderTestScene t;
    Image img;
    img.width = img.height = 2;
    img.rgba.assign(16, 255);
    const TextureId tex = TextureStore::Add("white", img);
    const Color tint{0.25f, 0.5f, 0.75f, 0.5f};
    auto* r = t.AddSprite("s", tint, {0, 0, 3}, 0, SpriteStore::FromTexture("white", tex));
    r->blend = BlendMode::Additive;
    const DrawList& f = t.Frame();
    ASSERT_EQ(f.commands.size(), 1u);
    EXPECT_EQ(f.commands[0].texture, tex);
    EXPECT_EQ(f.commands[0].blend, BlendMode::Additive);
    for (const auto& v : f.vertices)
        EXPECT_EQ(v.color, tint);
    // 2 x 2 pixels at 100 px/unit is 0.02 units: 2 screen pixels.
    EXPECT_NEAR(PixelBounds(f).width, 2, 1e-3f);
}

}  // namespace
}  // namespace engine
