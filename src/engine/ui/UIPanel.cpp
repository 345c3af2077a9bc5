/*
 * Maps a panel's local clip rect to screen pixels for drawing, tests world points against the same
 * rect for input, and finds or re-orders panels in an object tree.
 */
#include "engine/ui/UIPanel.h"

#include <algorithm>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

namespace engine {

bool UIPanel::ClipRectInPixels(const RenderContext& ctx, Rect& out) const {
    if (!clipping)
        return false;
    const Mat4 m = transform().LocalToWorld();
    const Rect& r = clipRect;
    const Vec2 corners[4] = {
        ctx.WorldToPixel(m.MultiplyPoint({r.x, r.y, 0})),
        ctx.WorldToPixel(m.MultiplyPoint({r.x + r.width, r.y, 0})),
        ctx.WorldToPixel(m.MultiplyPoint({r.x, r.y + r.height, 0})),
        ctx.WorldToPixel(m.MultiplyPoint({r.x + r.width, r.y + r.height, 0})),
    };
    // The result is the upright box around the four projected corners, so a rotated panel clips to
    // a larger area than its rect. Taking the minimum and maximum also copes with pixel y running
    // down and with mirrored scales.
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    out = {minX, minY, maxX - minX, maxY - minY};
    return true;
}

bool UIPanel::ClipContainsWorldPoint(Vec3 world) const {
    if (!clipping)
        return true;
    // Tested in local space, so rotation and scale of the panel are respected.
    const Vec3 local = transform().InverseTransformPoint(world);
    return clipRect.Contains(local.xy());
}

UIPanel* UIPanel::Find(GameObject& go) {
    return go.GetComponentInParent<UIPanel>();
}

void UIPanel::ShiftDepth(GameObject& root, int delta) {
    std::vector<UIPanel*> panels;
    root.GetComponentsInChildren<UIPanel>(panels, true);
    for (UIPanel* p : panels)
        p->depth += delta;
}

}  // namespace engine
