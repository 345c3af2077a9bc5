/*
 * Scrolls content by moving the panel's object and shifting its clip rect back by the same
 * distance, so the window stays put while the children move. Press, Drag and Release follow one
 * pointer and build up a velocity; lifting it either springs the content back into bounds or lets
 * it coast. Update runs the coasting, the wheel and the check for having stopped. Positions,
 * deltas and velocity are in the parent's units, while the clip rect and content bounds are in
 * local units, so the local scale converts between them.
 */
#include "engine/ui/scroll/UIScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIButtonColor.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"
#include "engine/ui/scroll/UIDragScrollView.h"
#include "engine/ui/scroll/UISpringPanel.h"

namespace engine {

namespace {

constexpr float kEpsilon = 0.001f;

// Keeps the divisions in MoveClipped finite: a scale of nearly zero counts as 1.
float SafeScale(float s) {
    return std::abs(s) > 1e-6f ? s : 1.0f;
}

// How far the view must shift along one axis to sit inside the content (view smaller than the
// content), or to meet its start edge (content smaller than the view).
float AxisShift(float viewMin, float viewSize, float contentMin, float contentSize, bool startIsMax) {
    // Short content is held at its start edge. Content 0..40 in a view of 0..100 with the start at
    // the maximum gives 40 - 100 = -60, so the tops meet.
    if (contentSize < viewSize)
        return startIsMax ? (contentMin + contentSize) - (viewMin + viewSize) : contentMin - viewMin;
    // A view of -20..80 over content 0..300 gives 20; a view of 250..350 gives 300 - 350 = -50.
    // Anywhere between needs no shift.
    if (viewMin < contentMin)
        return contentMin - viewMin;
    if (viewMin + viewSize > contentMin + contentSize)
        return (contentMin + contentSize) - (viewMin + viewSize);
    return 0;
}

float Speed(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

// Switching a press-tracking component off and on again is how it forgets a press.
template <class T>
void ForgetPress(GameObject& go) {
    std::vector<T*> found;
    go.GetComponents<T>(found);
    for (T* c : found)
        if (c->Enabled()) {
            // Only enabled components are toggled, so one that was switched off on purpose is not
            // turned on.
            c->SetEnabled(false);
            c->SetEnabled(true);
        }
}

// Starts at the children, so a widget on the scroll view's own object does not count as content.
void CollectWidgets(GameObject& go, std::vector<UIWidget*>& out) {
    for (Transform* child : go.transform().Children())
        child->gameObject().GetComponentsInChildren<UIWidget>(out);
}

}  // namespace

UIPanel* UIScrollView::Panel() const {
    return gameObject().GetComponent<UIPanel>();
}

bool UIScrollView::IsMoving() const {
    if (m_coasting)
        return true;
    const auto* spring = gameObject().GetComponent<UISpringPanel>();
    return spring && spring->Enabled();
}

Rect UIScrollView::ViewRect() const {
    const UIPanel* panel = Panel();
    return panel ? panel->clipRect : Rect{};
}

bool UIScrollView::Bounds(Rect& out) const {
    // A provider must answer in this object's local units, since the result is compared with the
    // clip rect.
    if (boundsProvider)
        return boundsProvider(out);
    std::vector<UIWidget*> widgets;
    CollectWidgets(gameObject(), widgets);
    bool any = false;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    const Transform& self = transform();
    for (const UIWidget* w : widgets)
        for (const Vec3& corner : w->WorldCorners()) {
            // Going through world space takes in the rotation and scale of objects in between.
            const Vec3 p = self.InverseTransformPoint(corner);
            // The first corner seeds the box; starting from zeros would pull the origin into it.
            minX = any ? std::min(minX, p.x) : p.x;
            maxX = any ? std::max(maxX, p.x) : p.x;
            minY = any ? std::min(minY, p.y) : p.y;
            maxY = any ? std::max(maxY, p.y) : p.y;
            any = true;
        }
    out = {minX, minY, maxX - minX, maxY - minY};
    return any;
}

// Returns how far the panel must move, in parent units, to bring the content back into bounds;
// zero when there is no content to measure.
Vec2 UIScrollView::ConstrainOffset() const {
    Rect content;
    if (!Bounds(content))
        return {};
    const Rect view = ViewRect();
    Vec2 shift;
    if (movement != Movement::Vertical)
        shift.x = AxisShift(view.x, view.width, content.x, content.width, false);
    if (movement != Movement::Horizontal)
        shift.y = AxisShift(view.y, view.height, content.y, content.height, true);
    // The view shifts one way in local units when the panel moves the other way in parent units.
    const Vec3 scale = transform().LocalScale();
    // A view that must shift by -50 at scale 2 means moving the panel by +100.
    return {-shift.x * scale.x, -shift.y * scale.y};
}

bool UIScrollView::OutOfBounds() const {
    const Vec2 off = ConstrainOffset();
    return std::abs(off.x) > kEpsilon || std::abs(off.y) > kEpsilon;
}

Vec3 UIScrollView::AxisMask(Vec3 v) const {
    switch (movement) {
        case Movement::Horizontal:
            return {v.x, 0, 0};
        case Movement::Vertical:
            return {0, v.y, 0};
        case Movement::Unrestricted:
            break;
    }
    return {v.x, v.y, 0};
}

void UIScrollView::MoveClipped(GameObject& panelObject, Vec3 delta) {
    Transform& t = panelObject.transform();
    t.SetLocalPosition(t.LocalPosition() + delta);
    UIPanel* panel = panelObject.GetComponent<UIPanel>();
    if (!panel)
        return;
    const Vec3 scale = t.LocalScale();
    // The clip rect is in local units, so the move is divided by the scale. Moving up 30 at scale
    // 2 lowers the rect by 15, which is 30 in the parent, and the window stays in place. Moving
    // the object without this step would carry the window along with the content.
    const Vec2 back{delta.x / SafeScale(scale.x), delta.y / SafeScale(scale.y)};
    panel->clipRect.x -= back.x;
    panel->clipRect.y -= back.y;
    // A collider on the panel's own object is the drag surface of the window: it stays with it.
    if (auto* box = panelObject.GetComponent<BoxCollider>())
        box->center = box->center - back;
}

void UIScrollView::PlaceClipped(GameObject& panelObject, Vec3 localPosition) {
    const Vec3 before = panelObject.transform().LocalPosition();
    MoveClipped(panelObject, localPosition - before);
    // Adding a difference to the old position can miss the target by a rounding error, so the
    // exact position is set once more.
    panelObject.transform().SetLocalPosition(localPosition);
}

void UIScrollView::MoveRelative(Vec3 delta) {
    MoveClipped(gameObject(), AxisMask(delta));
}

void UIScrollView::ResetPosition() {
    StopMoving();
    Rect content;
    if (!Bounds(content))
        return;
    const Rect view = ViewRect();
    // Start edges: the top of a vertical list, the left of a horizontal one.
    const Vec2 shift{content.x - view.x, (content.y + content.height) - (view.y + view.height)};
    const Vec3 scale = transform().LocalScale();
    MoveRelative({-shift.x * scale.x, -shift.y * scale.y, 0});
}

bool UIScrollView::RestrictWithinBounds(bool instant) {
    const Vec2 off = ConstrainOffset();
    if (std::abs(off.x) <= kEpsilon && std::abs(off.y) <= kEpsilon)
        return false;
    // Coasting has to end here, or it would keep moving the panel against the spring.
    m_coasting = false;
    m_velocity = {};
    if (instant) {
        // Also disables a running spring, which would otherwise pull the panel away from the
        // corrected position.
        StopMoving();
        MoveRelative({off.x, off.y, 0});
    } else {
        UISpringPanel::Begin(gameObject(), transform().LocalPosition() + Vec3{off.x, off.y, 0},
                             springStrength);
    }
    return true;
}

UISpringPanel* UIScrollView::SpringTo(Vec3 position, float strength, std::function<void()> onFinished) {
    m_coasting = false;
    m_velocity = {};
    UISpringPanel* spring = UISpringPanel::Begin(gameObject(), position, strength);
    spring->onFinished = std::move(onFinished);
    return spring;
}

void UIScrollView::Scroll(float notches) {
    if (notches == 0)
        return;
    StopMoving();
    // Wheel up brings the start of the list into view: the top (content down) or the left (content right).
    const float d = notches * wheelStep;
    // One notch with a step of 40 moves content 40 right or 40 down. The axis mask keeps one of
    // the two, and an unrestricted view moves along both.
    MoveRelative({d, -d, 0});
    if (restrictWithinPanel)
        RestrictWithinBounds(false);
}

void UIScrollView::StopMoving() {
    m_coasting = false;
    m_velocity = {};
    if (auto* spring = gameObject().GetComponent<UISpringPanel>())
        spring->SetEnabled(false);
}

// Objects that already have a drag component keep it and its target, so repeated calls add only
// what is new. Start runs this once; colliders added later need another call.
int UIScrollView::AttachDragToChildren() {
    std::vector<BoxCollider*> colliders;
    for (Transform* child : transform().Children())
        child->gameObject().GetComponentsInChildren<BoxCollider>(colliders, true);
    int added = 0;
    for (BoxCollider* c : colliders) {
        GameObject& go = c->gameObject();
        if (go.GetComponent<UIDragScrollView>())
            continue;
        go.AddComponent<UIDragScrollView>()->scrollView = this;
        ++added;
    }
    return added;
}

// Measured in the parent's space because the panel moves during the drag: in its own space the
// same finger position would change with each move.
Vec3 UIScrollView::PointerInParent(const PointerEvent& e) const {
    const Transform* parent = transform().Parent();
    return parent ? parent->InverseTransformPoint(e.worldPosition) : e.worldPosition;
}

void UIScrollView::Notify(const std::vector<Callback>& list) {
    const std::vector<Callback> handlers = list;
    for (const Callback& fn : handlers)
        if (fn)
            fn();
}

void UIScrollView::Press(const PointerEvent& e) {
    if (m_pointer >= 0 || !IsActiveAndEnabled())
        return;  // one finger scrolls at a time
    // A refused press leaves m_pointer unset, so the drags that follow it are ignored as well.
    if (disableDragIfFits) {
        Rect content;
        const Rect view = ViewRect();
        if (!Bounds(content) || (content.width <= view.width && content.height <= view.height))
            return;
    }
    // Touching a coasting or springing list catches it where it is.
    StopMoving();
    m_pointer = e.pointerId;
    m_dragging = false;
    m_pressScreen = e.screenPosition;
    m_lastPointer = PointerInParent(e);
    m_frameDelta = {};
    m_pressed = e.pressed;
}

void UIScrollView::BeginDrag() {
    m_dragging = true;
    // The press turned into a drag: the object under the finger must not click when it lifts.
    if (GameObject* pressed = m_pressed.Get()) {
        ForgetPress<UIButton>(*pressed);
        ForgetPress<UIButtonColor>(*pressed);
    }
    Notify(onDragStarted);
}

void UIScrollView::Drag(const PointerEvent& e) {
    if (e.pointerId != m_pointer || !IsActiveAndEnabled())
        return;
    if (!m_dragging) {
        // Distance in screen units from the press point, so small jitters of the finger still
        // count as a tap.
        if (Speed(e.screenPosition - m_pressScreen) < dragThreshold)
            return;
        BeginDrag();
    }
    // m_lastPointer still holds the press point on the first move, so that move includes the
    // distance covered below the threshold and the content catches up with the finger.
    const Vec3 now = PointerInParent(e);
    Vec3 delta = AxisMask(now - m_lastPointer);
    m_lastPointer = now;
    // Past an edge the content follows the finger only partly, so the edge is felt.
    if (restrictWithinPanel && OutOfBounds())
        delta = delta * outOfBoundsDrag;
    MoveRelative(delta);
    // Several drags can arrive within one frame, so they are summed until FoldVelocity turns them
    // into a speed. The sum is taken after the edge damping and thus follows the content, not the
    // finger.
    m_frameDelta += delta;
}

void UIScrollView::FoldVelocity() {
    const float dt = Engine::Current().DeltaTime();
    // Without elapsed time there is no speed to compute; the delta is kept for the next call.
    if (dt <= 0)
        return;
    const Vec2 now{m_frameDelta.x / dt, m_frameDelta.y / dt};
    // Averages the old and new speed to smooth out uneven frames: from rest, a steady 600 gives
    // 300, 450, 525. A finger held still halves the speed each frame, so a pause before lifting
    // leaves little to coast on.
    m_velocity = (m_velocity + now) * 0.5f;
    m_frameDelta = {};
}

void UIScrollView::Release(const PointerEvent& e) {
    if (e.pointerId == m_pointer)
        Lift();
}

// Ends a press, either from Release or from Update when the pointer is no longer held.
void UIScrollView::Lift() {
    const bool dragged = m_dragging;
    if (dragged)
        FoldVelocity();
    m_pointer = -1;
    m_dragging = false;
    m_pressed.Reset();
    if (!dragged)
        m_velocity = {};
    // Springing back into bounds replaces coasting.
    const bool sprang = restrictWithinPanel && RestrictWithinBounds(false);
    // The bounds check runs after a plain tap too: Press may have stopped a spring halfway, and
    // this starts it again.
    if (!sprang) {
        m_coasting = Speed(m_velocity) > stopSpeed;
        if (!m_coasting)
            m_velocity = {};
    }
    // Handlers run last, when the press is cleared and the spring or coasting is decided, so a
    // SpringTo from a handler is not overwritten.
    if (dragged)
        Notify(onDragFinished);
}

bool UIScrollView::WheelOverView(Vec2 screen) const {
    Scene& sc = scene();
    // Another list or a window on top takes the wheel.
    const PointerHit hit = Input::HitTest(sc, screen);
    if (hit) {
        GameObject& go = hit.collider->gameObject();
        // The feeder is asked first because its object may lie outside this view's hierarchy.
        if (auto* feeder = go.GetComponent<UIDragScrollView>(); feeder && feeder->Target() == this)
            return true;
        const Transform& t = go.transform();
        return &t == &transform() || t.IsChildOf(&transform());
    }
    const std::vector<Camera*>& cameras = Camera::AllLive();
    // Nothing was hit, so the view's rect decides. Cameras are tried from the back of the list,
    // and the first that shows this layer under the pointer gives the answer, even if it is false.
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
        const Camera* cam = *it;
        if (&cam->scene() != &sc || !cam->SeesLayer(gameObject().Layer()) ||
            !cam->PixelRect().Contains(screen))
            continue;
        const Vec3 local =
            transform().InverseTransformPoint(cam->ScreenToWorldPoint({screen.x, screen.y, 0}));
        return ViewRect().Contains(local.xy());
    }
    return false;
}

void UIScrollView::Update() {
    Engine& eng = Engine::Current();
    const Input& in = eng.input();
    // The release went elsewhere (the pressed object was destroyed or hidden): end the press anyway,
    // or the list would wait for it for ever.
    if (m_pointer >= 0 && !in.GetPointerHeld(m_pointer))
        Lift();
    // The wheel is ignored while a pointer is down, so it cannot fight a drag.
    if (in.WheelDelta() != 0 && m_pointer < 0)
        if (const Input::Pointer* mouse = in.GetPointer(0); mouse && WheelOverView(mouse->position))
            Scroll(static_cast<float>(in.WheelDelta()));
    // Runs even in frames without a drag event, which is what lets the speed fade under a finger
    // that rests.
    if (m_dragging)
        FoldVelocity();
    if (m_coasting) {
        const float dt = eng.DeltaTime();
        // Exponential decay does not depend on the frame rate: damping 5 over 0.1 s leaves about
        // 61% of the speed in one step or in two.
        m_velocity = m_velocity * std::exp(-momentumDamping * dt);
        MoveRelative({m_velocity.x * dt, m_velocity.y * dt, 0});
        // Once past an edge, the spring takes over and coasting ends.
        if (restrictWithinPanel && OutOfBounds()) {
            RestrictWithinBounds(false);
        } else if (Speed(m_velocity) < stopSpeed) {
            m_coasting = false;
            m_velocity = {};
        }
    }
    // Comes last so that coasting which ended above is reported in the same frame.
    CheckStopped();
}

// Fires only on the change from moving to still, so a resting list stays silent. Catching a
// coasting list counts as a stop, even while the finger is down and not yet dragging.
void UIScrollView::CheckStopped() {
    const bool moving = IsMoving() || m_dragging;
    const bool stopped = m_wasMoving && !moving;
    m_wasMoving = moving;
    if (stopped)
        Notify(onStoppedMoving);
}

void UIScrollView::Start() {
    AttachDragToChildren();
}

void UIScrollView::OnDisable() {
    // The press is cleared directly rather than through Lift, which could start a spring on a view
    // that is being disabled.
    m_pointer = -1;
    m_dragging = false;
    m_pressed.Reset();
    StopMoving();
}

}  // namespace engine
