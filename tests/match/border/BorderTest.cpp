/*
 * Builds border meshes from sets of occupied cells and checks the strips that come out, mostly by
 * counting vertices. Some tests call the static steps one after another: label the grid, trace the
 * contour of one label, then round its corners. Others call CreateBorderMesh, which takes the
 * cells and returns the finished mesh. Labelling has to come before tracing, because the trace is
 * asked for a label that labelling wrote into the grid. The last test goes through a Border
 * component that sits beside a MeshRenderer.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "match/border/Border.h"

namespace {

// The far edges are excluded: Block(2, 2, 3, 3) covers x and y from 2 to 4, nine cells in row
// order. A zero width or height gives an empty list.
std::vector<Point> Block(int x0, int y0, int w, int h) {
    std::vector<Point> out;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            out.push_back({x, y});
    return out;
}

// Both maxima are included, so Grid(cells, 2, 2) has nine entries, stored row by row with x
// running fastest. Each point in cells must lie within those bounds, because the result of the
// lookup is dereferenced directly.
ListMeshInfo Grid(const std::vector<Point>& cells, int maxX, int maxY) {
    ListMeshInfo grid;
    for (int y = 0; y <= maxY; ++y)
        for (int x = 0; x <= maxX; ++x)
            grid.cells.push_back({x, y, false, 0});
    for (const Point& p : cells)
        grid(p.x, p.y)->Exist = true;
    return grid;
}

constexpr float kBlock = 1, kRound = 0.1f, kWidth = 0.1f;

// Vertices of one closed strip of n contour points (each corner smoothed into three).
size_t StripVertices(size_t contourPoints) {
    // Every contour point gives a pair of vertices, one on each side of the strip.
    return 2 * contourPoints;
}

TEST(BorderTest, SingleCellIsOneSquareWithFourRoundedCorners) {
    // A maximum of 2 leaves one empty cell on every side of (1, 1).
    ListMeshInfo grid = Grid({{1, 1}}, 2, 2);
    ASSERT_EQ(Border::ConnectedComponentLabeling(grid, true), 1);
    const std::vector<Point> contour = Border::DetectingMarchingSquares(grid, 1);
    ASSERT_EQ(contour.size(), 5u);  // four corners, back to the first
    EXPECT_EQ(contour.front(), contour.back());
    std::vector<engine::Vec3> placed;
    for (const Point& p : contour)
        placed.push_back({static_cast<float>(p.x), static_cast<float>(p.y), 0});
    EXPECT_EQ(Border::MakeRound(placed, kRound).size(), 13u);  // 4 x 3 + the closing point

    const engine::Mesh mesh = Border::CreateBorderMesh({{4, 4}}, kBlock, kRound, kWidth, 3);
    EXPECT_EQ(mesh.vertices.size(), StripVertices(13));
    // 13 contour points make 12 segments. Each is a quad of two triangles with 6 indices, so 72 in
    // all.
    EXPECT_EQ(mesh.indices.size(), 6u * 12);
}

TEST(BorderTest, StraightRunsPassUnchanged) {
    // (1, 0) lies between (0, 0) and (2, 0) on one line, so it is no corner. The start point is
    // one, since the contour closes there, and its three points take indices 0 to 2.
    const std::vector<engine::Vec3> line{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}, {0, 0, 0}};
    const std::vector<engine::Vec3> round = Border::MakeRound(line, kRound);
    EXPECT_EQ(round[3], (engine::Vec3{1, 0, 0}));  // after the first corner's three points
}

TEST(BorderTest, BlockWithAHoleHasAnOuterAndASwappedHoleStrip) {
    std::vector<Point> cells = Block(2, 2, 3, 3);
    // Taking out the middle cell leaves a ring of eight cells around a one-cell hole.
    std::erase(cells, Point{3, 3});
    const engine::Mesh holed = Border::CreateBorderMesh(cells, kBlock, kRound, kWidth, 3);
    const engine::Mesh full = Border::CreateBorderMesh(Block(2, 2, 3, 3), kBlock, kRound, kWidth, 3);
    const engine::Mesh single = Border::CreateBorderMesh({{0, 0}}, kBlock, kRound, kWidth, 3);
    // The hole is a one-cell square: its strip has as many vertices as a single cell's.
    EXPECT_EQ(holed.vertices.size(), full.vertices.size() + single.vertices.size());

    // The hole strip's sides are swapped: its first vertex lies outside the hole's contour
    // (farther from the hole's centre than the second).
    const size_t first = full.vertices.size();
    const engine::Vec2 centre{3 * kBlock, 3 * kBlock};
    auto dist = [&](engine::Vec2 v) { return std::hypot(v.x - centre.x, v.y - centre.y); };
    const size_t outerFirst = 0;
    // The first two vertices of a strip are a pair across its width, and the one nearer the centre
    // is on the inner side. Only the difference between the two strips is checked, not which side
    // the outer strip starts with.
    const bool outerFirstInside = dist(holed.vertices[outerFirst]) < dist(holed.vertices[outerFirst + 1]);
    const bool holeFirstInside = dist(holed.vertices[first]) < dist(holed.vertices[first + 1]);
    EXPECT_NE(outerFirstInside, holeFirstInside);
}

TEST(BorderTest, CornerTouchingCellsAreOneRegionAndEdgeGapsAreNoHoles) {
    ListMeshInfo diagonal = Grid({{0, 0}, {1, 1}}, 1, 1);
    EXPECT_EQ(Border::ConnectedComponentLabeling(diagonal, true), 1);
    const std::vector<Point> contour = Border::DetectingMarchingSquares(diagonal, 1);
    ASSERT_FALSE(contour.empty());
    EXPECT_EQ(contour.front(), contour.back());
    bool saddle = false;
    for (const Point& p : contour) {
        // Cases 5 and 10 are the saddles of marching squares, where just two diagonally opposite
        // corners are filled. The contour has to pass through one where (0, 0) and (1, 1) touch.
        const int c = Border::CheckMarchingSquare(diagonal, p.x, p.y, 1);
        saddle = saddle || c == 5 || c == 10;
    }
    EXPECT_TRUE(saddle);

    // A U shape: the gap reaches the grid's top row, so it is outside the board, not a hole.
    std::vector<Point> u = Block(0, 0, 3, 3);
    std::erase(u, Point{1, 0});
    std::erase(u, Point{1, 1});
    const engine::Mesh mesh = Border::CreateBorderMesh(u, kBlock, kRound, kWidth, 3);
    ListMeshInfo grid = Grid(u, 2, 2);
    ASSERT_EQ(Border::ConnectedComponentLabeling(grid, true), 1);
    // The expected size comes from the outer contour alone. If the gap were taken for a hole, its
    // strip would add vertices and the equality would fail.
    const size_t outer = Border::MakeRound(
                             [&] {
                                 std::vector<engine::Vec3> v;
                                 for (const Point& p : Border::DetectingMarchingSquares(grid, 1))
                                     v.push_back({static_cast<float>(p.x), static_cast<float>(p.y), 0});
                                 return v;
                             }(),
                             kRound)
                             .size();
    EXPECT_EQ(mesh.vertices.size(), StripVertices(outer));
}

TEST(BorderTest, LabelsChainingBackwardsEndAsOneRegion) {
    // A W-like shape whose first pass meets three labels that only join late.
    const std::vector<Point> w{{0, 0}, {2, 0}, {4, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}};
    ListMeshInfo grid = Grid(w, 4, 1);
    // In row 0 the cells at x = 0, 2 and 4 do not touch each other. The full row 1 joins them, so
    // the three labels must collapse into one.
    EXPECT_EQ(Border::ConnectedComponentLabeling(grid, false), 1);
    // Looking at every entry shows that the merged cells all end with label 1 and that empty cells
    // stay at 0.
    for (const MeshInfo& m : grid.cells)
        EXPECT_EQ(m.Label, m.Exist ? 1 : 0);
}

TEST(BorderTest, SetBorderMeshReplacesTheRenderersMesh) {
    engine::Engine eng(std::make_unique<engine::HeadlessBackend>(1080, 1920));
    engine::Scene& s = eng.CreateEmptyScene("t");
    engine::GameObject* obj = s.CreateGameObject("Border");
    auto* renderer = obj->AddComponent<engine::MeshRenderer>();
    auto* border = obj->AddComponent<Border>();
    border->BlockPixel = 72;
    border->SetBorderMesh(Block(0, 0, 2, 2));
    const size_t big = renderer->mesh.vertices.size();
    EXPECT_GT(big, 0u);
    // One cell gives 13 contour points and so 26 vertices. If the second call appended to the
    // mesh, the count would be big + 26.
    border->SetBorderMesh({{5, 5}});
    EXPECT_EQ(renderer->mesh.vertices.size(), StripVertices(13));
    EXPECT_EQ(border->mesh->vertices.size(), renderer->mesh.vertices.size());
}

}  // namespace
