#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "match/border/ListMeshInfo.h"
#include "match/stage/Point.h"

namespace engine {
class MeshRenderer;
}

// The board outline: a rounded line around every connected region of playable cells and around every
// hole they enclose, as one generated mesh. The mesh is built with rows growing along +y and cell
// (x, y) centred at (x, y) * blockSize; the object's placement (a y-flipped child of the game field)
// makes it fit the board.
class Border : public engine::Component {
  public:
    enum class LineOffset : int { Centered = 0, Inner = 1, Outer = 2 };

    // Scene settings; the first three in hundredths of a world unit.
    float BlockPixel = 1;
    float round = 7;
    float lineWidth = 15;
    float lineUVScale = 3;
    engine::MeshRenderer* m_renderer = nullptr;  // the mesh holder; the object's own when unset

    std::optional<engine::Mesh> mesh;  // the current outline

    void SetBorderMesh(const std::vector<Point>& data);

    static engine::Mesh CreateBorderMesh(const std::vector<Point>& data, float blockSize, float round,
                                         float lineWidth, float lineUVScale);
    static int ConnectedComponentLabeling(ListMeshInfo& data, bool dir8);
    // The contour of a label as window points, first == last; empty when there is none.
    static std::vector<Point> DetectingMarchingSquares(const ListMeshInfo& data, int label);
    static int CheckMarchingSquare(const ListMeshInfo& data, int x, int y, int label);
    static std::vector<engine::Vec3> MakeRound(const std::vector<engine::Vec3>& vec, float radius);
    static engine::Mesh CreateLineMesh(const std::vector<engine::Vec3>& pos, float lineWidth, float uvScale,
                                       bool flipY, bool closed, bool isHole, LineOffset Loffset);
};
