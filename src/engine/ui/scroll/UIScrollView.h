#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class GameObject;
class UIPanel;
class UISpringPanel;

// Drag scrolling of the content under a clipping UIPanel on the same object. Scrolling moves the
// panel's object and shifts its clip rect back by the same amount, so the clipped window stays put on
// screen while everything under it slides (see MoveClipped).
//
// Pointer input reaches it on its own object's collider, or from any object below it through
// UIDragScrollView. A press only starts scrolling once it has moved dragThreshold pixels; then the
// press on the object under the pointer is cancelled, so dragging a list never clicks its buttons.
// On release the content coasts on its momentum (damped), and springs back inside its bounds when it
// was left past an edge.
class UIScrollView : public Component {
  public:
    enum class Movement : uint8_t { Horizontal, Vertical, Unrestricted };
    using Callback = std::function<void()>;
    // Content bounds in the panel's local units; false: the content has no bounds (never restricted).
    using BoundsProvider = std::function<bool(Rect& out)>;

    Movement movement = Movement::Vertical;
    float dragThreshold = 8;       // screen pixels before a press becomes a drag
    float momentumDamping = 6;     // per second: the coasting speed falls by e^-damping*t
    float stopSpeed = 10;          // units per second below which coasting stops
    float springStrength = 13;     // of the spring back into bounds
    float outOfBoundsDrag = 0.5f;  // share of the finger movement applied past an edge
    float wheelStep = 60;          // units per wheel notch (wheel up scrolls the content down)
    bool restrictWithinPanel = true;
    bool disableDragIfFits = false;  // no scrolling when the content fits inside the clip rect
    // Replaces the bounds measured from the widgets (a recycling list knows its full extent).
    BoundsProvider boundsProvider;

    std::vector<Callback> onDragStarted;
    std::vector<Callback> onDragFinished;   // the pointer was released after a drag
    std::vector<Callback> onStoppedMoving;  // came to rest after a drag, a coast or a spring

    UIPanel* Panel() const;
    bool IsDragging() const { return m_dragging; }
    bool IsMoving() const;
    // Coasting velocity in the panel's parent units per second.
    Vec2 CurrentMomentum() const { return m_velocity; }

    // Content bounds in the panel's local units (the provider's, else every active widget below this
    // object); false when there are none.
    bool Bounds(Rect& out) const;
    // The visible window in the panel's local units (its clip rect).
    Rect ViewRect() const;
    // How far the panel must move (parent units) to bring the content back inside its bounds.
    Vec2 ConstrainOffset() const;

    // Moves the panel by `delta` (parent units) along the allowed axes, the clip rect following.
    void MoveRelative(Vec3 delta);
    // Scrolls so that the content's top (vertical) / left (horizontal) edge meets the view's.
    void ResetPosition();
    // Brings the content inside its bounds: at once, or by a spring. True when it had to move.
    bool RestrictWithinBounds(bool instant);
    // Springs the panel to a local position (see UISpringPanel); onFinished runs once on arrival.
    UISpringPanel* SpringTo(Vec3 position, float strength, std::function<void()> onFinished = {});
    // Scrolls by wheel notches (positive: up).
    void Scroll(float notches);
    // Ends coasting and any running spring.
    void StopMoving();
    // Puts a UIDragScrollView on every object below this one that has a collider and none yet.
    int AttachDragToChildren();

    // Drag handling, called by the pointer hooks here and by UIDragScrollView.
    void Press(const PointerEvent& e);
    void Drag(const PointerEvent& e);
    void Release(const PointerEvent& e);

    // Moves an object and shifts the clip rect of its UIPanel back by the same amount (and a collider
    // on the same object with it, so a drag surface covering the window keeps covering it).
    static void MoveClipped(GameObject& panelObject, Vec3 delta);
    // The same, to an exact local position.
    static void PlaceClipped(GameObject& panelObject, Vec3 localPosition);
    // Reports onStoppedMoving when the list has just come to rest (the spring calls it on arrival).
    void CheckStopped();

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& e) override { Press(e); }
    void OnPointerDrag(const PointerEvent& e) override { Drag(e); }
    void OnPointerUp(const PointerEvent& e) override { Release(e); }

  private:
    Vec3 AxisMask(Vec3 v) const;
    void Notify(const std::vector<Callback>& list);
    Vec3 PointerInParent(const PointerEvent& e) const;
    void BeginDrag();
    void Lift();
    void FoldVelocity();
    bool OutOfBounds() const;
    bool WheelOverView(Vec2 screen) const;

    int m_pointer = -1;  // the pointer being followed, -1 when none
    bool m_dragging = false;
    bool m_coasting = false;
    bool m_wasMoving = false;
    Vec2 m_pressScreen;
    Vec3 m_lastPointer;  // in the panel's parent units
    Vec2 m_velocity;
    Vec3 m_frameDelta;  // drag movement since the last velocity update
    Ref<GameObject> m_pressed;
};

}  // namespace engine
