/*
 * Projects the local origin and two unit points; subtracting the origin leaves the pixel step per
 * local unit.
 */
#include "engine/render/PixelProjector.h"

namespace engine {

PixelProjector::PixelProjector(const Mat4& m, const RenderContext& ctx) {
    m_origin = ctx.WorldToPixel(m.MultiplyPoint({0, 0, 0}));
    m_axisX = ctx.WorldToPixel(m.MultiplyPoint({1, 0, 0})) - m_origin;
    m_axisY = ctx.WorldToPixel(m.MultiplyPoint({0, 1, 0})) - m_origin;
}

}  // namespace engine
