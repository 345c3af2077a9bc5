#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/UIPivot.h"

namespace engine {

class Camera;

// Keeps an object against a target rect: the parent widget, or the screen as the UI camera sees it.
// Offsets are in the units of the object's parent. Re-applied every frame (so screen size changes are
// followed) and when Apply is called.
//   Edges: each enabled edge sits at `relative` across the target (0 = its left/bottom, 1 = its
//          right/top) plus `offset`. Two opposite edges resize the object's widget; one edge moves it.
//   Side:  the object's origin sits on a point of the target (a corner, an edge's middle or the
//          centre) plus sideOffset; applied before the edges.
class UIAnchor : public Component {
  public:
    enum class Target : uint8_t { Parent, Screen };
    struct Edge {
        bool enabled = false;
        float relative = 0;
        float offset = 0;
    };

    Target target = Target::Parent;
    Edge left{false, 0, 0};
    Edge right{false, 1, 0};
    Edge bottom{false, 0, 0};
    Edge top{false, 1, 0};
    bool useSide = false;
    UIPivot side = UIPivot::Center;
    Vec2 sideOffset;
    // For Target::Screen; when unset, the top-most live camera that sees this object's layer.
    Ref<Camera> uiCamera;

    // Stretches the object between the target's edges, inset by the given offsets (all four enabled).
    void StretchToTarget(float leftInset, float bottomInset, float rightInset, float topInset);
    // Pins the origin to a side or corner of the target.
    void PinTo(UIPivot where, Vec2 offset = {});

    // The target rect in the object's parent space (lower-left corner and size); false when there is no
    // target (no parent widget, or no camera for the screen).
    bool TargetRect(Rect& out) const;
    void Apply();

    void Start() override { Apply(); }
    void Update() override { Apply(); }

  private:
    Camera* ScreenCamera() const;
};

}  // namespace engine
