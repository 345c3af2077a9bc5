#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class GameObject;
class RenderContext;

// Groups the widgets below it (up to the next panel down) for draw order, alpha and clipping.
// Widgets draw by panel first: the explicit sorting order when useExplicitSorting is set (else 0), then
// panel depth; inside a panel by widget depth, then creation order.
class UIPanel : public Component {
  public:
    int depth = 0;
    int sortingOrder = 0;
    bool useExplicitSorting = false;
    float alpha = 1;
    // Hard clip to clipRect (the panel's local units, lower-left corner and size) when set.
    bool clipping = false;
    Rect clipRect;

    int EffectiveSortingOrder() const { return useExplicitSorting ? sortingOrder : 0; }
    // The clip rect in screen pixels, top-left origin, as the context's camera draws it.
    bool ClipRectInPixels(const RenderContext& ctx, Rect& out) const;
    // True when not clipping or when the world point falls inside the clip rect.
    bool ClipContainsWorldPoint(Vec3 world) const;

    // The nearest panel on the object or above it, null when none.
    static UIPanel* Find(GameObject& go);
    // Adds delta to the depth of every panel on root and below it (inactive ones too), so a window
    // and everything it holds moves above or below another window as one.
    static void ShiftDepth(GameObject& root, int delta);
};

}  // namespace engine
