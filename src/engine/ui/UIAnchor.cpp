/*
 * Positions an object against a target rect and sizes its widget to match. Apply gets the target
 * in the parent's space from TargetRect, places the origin by the side setting, then lets enabled
 * edges override their axis. StretchToTarget and PinTo only store settings, which show at the next
 * Apply. When no target is found, Apply changes nothing.
 */
#include "engine/ui/UIAnchor.h"

#include <algorithm>
#include <array>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIWidget.h"

namespace engine {

namespace {

// Bounding rect of world points seen from a parent space (identity for a root object).
Rect BoundsIn(const Transform* space, const std::array<Vec3, 4>& world) {
    // The box is aligned to the axes of the given space, so a rect rotated against it yields a
    // larger box that encloses it.
    const Mat4 toLocal = space ? space->WorldToLocal() : Mat4::Identity();
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (size_t i = 0; i < world.size(); ++i) {
        const Vec3 p = toLocal.MultiplyPoint(world[i]);
        // The first point seeds the bounds; starting from the zeros would pull the origin into
        // every rect.
        minX = i ? std::min(minX, p.x) : p.x;
        maxX = i ? std::max(maxX, p.x) : p.x;
        minY = i ? std::min(minY, p.y) : p.y;
        maxY = i ? std::max(maxY, p.y) : p.y;
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// Places one axis of a rect of `size` (scaled by `scale`) whose pivot sits at `pivot` (0..1 of it).
// Returns the new origin and updates size when both edges are anchored.
float PlaceAxis(const UIAnchor::Edge& lo, const UIAnchor::Edge& hi, float targetMin, float targetSize,
                float pivot, float scale, float origin, float& size) {
    // Example with both edges: target 0 to 200, offsets 10 and -10, scale 2, pivot 0.5. The edges
    // lie at 10 and 190, size becomes 180 / 2 = 90, and the origin 10 + 0.5 * 90 * 2 = 100.
    const float loAt = targetMin + lo.relative * targetSize + lo.offset;
    const float hiAt = targetMin + hi.relative * targetSize + hi.offset;
    // A zero scale counts as 1, which keeps the division below defined.
    const float s = scale != 0 ? scale : 1;
    if (lo.enabled && hi.enabled) {
        // Edges that cross give size 0, which puts the origin on the low edge.
        size = std::max(0.0f, (hiAt - loAt) / s);
        return loAt + pivot * size * s;
    }
    if (lo.enabled)
        return loAt + pivot * size * s;
    if (hi.enabled)
        return hiAt - (1 - pivot) * size * s;
    // With no edge on this axis the incoming position stands, including one set by the side.
    return origin;
}

}  // namespace

Camera* UIAnchor::ScreenCamera() const {
    // An assigned camera is used as it is, without the scene and layer checks below.
    if (Camera* cam = uiCamera.Get())
        return cam;
    const auto& cams = Camera::AllLive();
    // Walked from the back, so the last matching camera in the list wins.
    for (auto it = cams.rbegin(); it != cams.rend(); ++it)
        if (&(*it)->scene() == &scene() && (*it)->SeesLayer(gameObject().Layer()))
            return *it;
    return nullptr;
}

bool UIAnchor::TargetRect(Rect& out) const {
    const Transform* space = transform().Parent();
    if (target == Target::Parent) {
        GameObject* parent = gameObject().Parent();
        // The search starts at the parent, which keeps the object's own widget from being its
        // target.
        const UIWidget* widget = parent ? parent->GetComponentInParent<UIWidget>() : nullptr;
        if (!widget)
            return false;
        out = BoundsIn(space, widget->WorldCorners());
        return true;
    }
    const Camera* cam = ScreenCamera();
    if (!cam)
        return false;
    const Rect px = cam->PixelRect();
    const std::array<Vec3, 4> world = {
        cam->ScreenToWorldPoint({px.x, px.y, 0}),
        cam->ScreenToWorldPoint({px.x, px.y + px.height, 0}),
        cam->ScreenToWorldPoint({px.x + px.width, px.y + px.height, 0}),
        cam->ScreenToWorldPoint({px.x + px.width, px.y, 0}),
    };
    out = BoundsIn(space, world);
    return true;
}

void UIAnchor::StretchToTarget(float leftInset, float bottomInset, float rightInset, float topInset) {
    left = {true, 0, leftInset};
    bottom = {true, 0, bottomInset};
    // Insets count inwards, hence the minus: an inset of 10 from a right edge at 200 gives 190.
    right = {true, 1, -rightInset};
    top = {true, 1, -topInset};
}

// Leaves the edges as they were, so an edge that is still enabled overrides the pin on its axis.
void UIAnchor::PinTo(UIPivot where, Vec2 offset) {
    useSide = true;
    side = where;
    sideOffset = offset;
}

void UIAnchor::Apply() {
    Rect t;
    if (!TargetRect(t))
        return;
    Transform& tr = transform();
    // Starts from the current position, so z and axes without an anchor are kept.
    Vec3 pos = tr.LocalPosition();
    if (useSide) {
        const Vec2 f = PivotFraction(side);
        pos.x = t.x + f.x * t.width + sideOffset.x;
        pos.y = t.y + f.y * t.height + sideOffset.y;
    }
    UIWidget* widget = gameObject().GetComponent<UIWidget>();
    // Without a widget the size is zero: one edge puts the origin right on it, two opposite edges
    // put it midway between them.
    Vec2 size = widget ? widget->Size() : Vec2{};
    const Vec2 pivot = widget ? PivotFraction(widget->pivot) : Vec2{0.5f, 0.5f};
    const Vec3 scale = tr.LocalScale();
    pos.x = PlaceAxis(left, right, t.x, t.width, pivot.x, scale.x, pos.x, size.x);
    pos.y = PlaceAxis(bottom, top, t.y, t.height, pivot.y, scale.y, pos.y, size.y);
    tr.SetLocalPosition(pos);
    if (widget)
        widget->SetSize(size);
}

}  // namespace engine
