#pragma once

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

// Maps an object's local x/y straight to screen pixels (top-left origin) for one camera. The orthographic
// projection is affine, so three projected points give the whole mapping and each vertex then costs two
// multiply-adds instead of a matrix product and a virtual call.
class PixelProjector {
  public:
    PixelProjector(const Mat4& localToWorld, const RenderContext& ctx);
    Vec2 Project(Vec2 local) const { return m_origin + m_axisX * local.x + m_axisY * local.y; }
    DrawVertex Vertex(Vec2 local, Vec2 uv, Color color) const {
        const Vec2 p = Project(local);
        return {p.x, p.y, uv.x, uv.y, color};
    }

  private:
    Vec2 m_origin, m_axisX, m_axisY;
};

}  // namespace engine
