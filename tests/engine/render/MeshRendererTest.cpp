/*
 * Checks the geometry that Mesh builds for lines, outlines and quads, then what MeshRenderer makes
 * of a mesh in a frame. The shape tests look at the mesh's arrays directly and need no scene. The
 * drawing tests fill a renderer's mesh, call Frame() and read back vertices in pixels. The test
 * camera shows 100 pixels per unit with the world origin at (500, 500), and y points down in the
 * frame.
 */
#include <gtest/gtest.h>

#include "RenderTestScene.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}

TEST(MeshRendererShapes, LineIsABandOfTheGivenWidth) {
    Mesh m;
    // The segment is the hypotenuse of a 3-4-5 triangle, so its length is exactly 5. Vertices 0
    // and 3 lie at its start, and 0 and 1 along one side.
    m.AddLine({0, 0}, {3, 4}, 0.5f, Color::Black());
    ASSERT_EQ(m.vertices.size(), 4u);
    ASSERT_EQ(m.TriangleCount(), 2u);
    EXPECT_NEAR(Distance(m.vertices[0], m.vertices[3]), 0.5f, 1e-5f) << "across the start";
    EXPECT_NEAR(Distance(m.vertices[0], m.vertices[1]), 5, 1e-5f) << "along the segment";
    for (const Color& c : m.colors)
        EXPECT_EQ(c, Color::Black());

    Mesh none;
    // A segment without length has no direction to set its width across, so nothing is added.
    none.AddLine({1, 1}, {1, 1}, 2);
    EXPECT_TRUE(none.vertices.empty());
}

TEST(MeshRendererShapes, PolylineJointsKeepTheBandWidth) {
    Mesh m;
    // At a right angle both bands keep half the width on each side, so the joint's points sit
    // half * sqrt(2) from the corner.
    m.AddPolyline({{0, 0}, {2, 0}, {2, 2}}, 0.2f);
    // Each of the 3 points gives two vertices, and neighbouring bands share the pair at the joint:
    // 6 vertices, and 2 bands of 2 triangles.
    ASSERT_EQ(m.vertices.size(), 6u);
    EXPECT_EQ(m.TriangleCount(), 4u);
    EXPECT_NEAR(Distance(m.vertices[2], {2, 0}), 0.1f * std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(Distance(m.vertices[3], {2, 0}), 0.1f * std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(Distance(m.vertices[0], {0, 0}), 0.1f, 1e-5f) << "open ends are square";

    Mesh ring;
    ring.AddPolyline({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 0.1f, Color::White(), true);
    // The last argument joins the fourth point to the first, so there are 4 sides with 2 triangles
    // each.
    EXPECT_EQ(ring.TriangleCount(), 8u) << "a closed outline has a band per side";
    for (uint32_t i : ring.indices)
        EXPECT_LT(i, ring.vertices.size());
}

TEST(MeshRendererShapes, QuadMapsUvTopDown) {
    // The quad is centred on the origin, so a size of 2 by 1 runs from (-1, -0.5) to (1, 0.5).
    const Mesh m = Mesh::Quad({2, 1});
    ASSERT_EQ(m.vertices.size(), 4u);
    EXPECT_EQ(m.vertices[0], (Vec2{-1, -0.5f}));
    EXPECT_EQ(m.uvs[0], (Vec2{0, 1})) << "the lower-left corner samples the texture's bottom row";
    EXPECT_EQ(m.uvs[2], (Vec2{1, 0}));
}

TEST(MeshRendererDraw, VerticesAreTransformedAndTinted) {
    test::RenderTestScene t;
    auto* r = t.scene.CreateGameObject("mesh")->AddComponent<MeshRenderer>();
    r->transform().SetPosition({1, 0, 2});
    r->transform().SetLocalScale({2, 2, 1});
    r->mesh.AddQuad({0, 0, 1, 1}, {1, 0.5f, 1, 1});
    r->color = {0.5f, 1, 1, 1};
    r->sortingOrder = 4;
    const DrawList& f = t.Frame();
    ASSERT_EQ(f.vertices.size(), 4u);
    EXPECT_FLOAT_EQ(f.vertices[0].x, 600);  // local (0, 0) -> world (1, 0)
    EXPECT_FLOAT_EQ(f.vertices[0].y, 500);
    EXPECT_FLOAT_EQ(f.vertices[2].x, 800);  // local (1, 1) -> world (3, 2)
    // World (3, 2) becomes 500 + 300 = 800 across and 500 - 200 = 300 down.
    EXPECT_FLOAT_EQ(f.vertices[2].y, 300);
    // Vertex colour times renderer colour, channel by channel: 1 * 0.5, 0.5 * 1, 1 * 1, 1 * 1.
    EXPECT_EQ(f.vertices[0].color, (Color{0.5f, 0.5f, 1, 1}));
}

TEST(MeshRendererDraw, ShortParallelArraysAndBadIndicesAreSafe) {
    test::RenderTestScene t;
    auto* r = t.scene.CreateGameObject("mesh")->AddComponent<MeshRenderer>();
    r->mesh.vertices = {{0, 0}, {1, 0}, {0, 1}};  // no colours, no uvs
    r->mesh.indices = {0, 1, 2};
    EXPECT_EQ(t.Frame().vertices.size(), 3u);
    // LastFrame() reads the frame just drawn without drawing another. A vertex with no colour of
    // its own counts as white.
    EXPECT_EQ(t.eng.render().LastFrame().vertices[1].color, Color::White());
    // Index 5 is past the 3 vertices, so the whole mesh is left out rather than drawn in part.
    r->mesh.indices = {0, 1, 5};
    EXPECT_TRUE(t.Frame().vertices.empty());
}

}  // namespace
}  // namespace engine
