/*
 * Turns backend events into key and pointer state for the frame, then into hook calls on scene
 * objects. BeginFrame clears the one-frame flags and the queue, Feed updates state at once and
 * queues pointer events, and Dispatch works through that queue, so a frame needs them in this
 * order. Two maps are keyed by pointer id: m_pointers changes in Feed and answers the GetPointer
 * family, while m_tracks changes in Dispatch and remembers what a press landed on. HitTest finds
 * the collider under a point and Deliver calls the hooks.
 */
#include "engine/input/Input.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

using Hook = void (Component::*)(const PointerEvent&);

bool Usable(const GameObject* go) {
    return go && go->ActiveInHierarchy() && !go->IsDestroying();
}

// Calls the hook on every live component of the object. The list is taken first: a hook may add, remove
// or deactivate components (or the object) and those changes must not upset the walk.
void Deliver(GameObject* go, Hook hook, const PointerEvent& e) {
    if (!Usable(go))
        return;
    const Ref<GameObject> keep(go);
    std::vector<Ref<Component>> targets;
    for (const auto& c : go->Components())
        if (c->IsActiveAndEnabled())
            targets.emplace_back(c.get());
    for (const Ref<Component>& ref : targets) {
        Component* c = ref.Get();
        // Checked again before each call, because an earlier hook may have disabled this component
        // or destroyed the object. A component added during the walk is not in the list and first
        // hears of the next event.
        if (!c || !c->IsActiveAndEnabled() || !Usable(keep.Get()))
            continue;
        (c->*hook)(e);
    }
}

// Draw order of whatever draws the collider's object, or just the object's z.
SortKey DrawKeyOf(const GameObject& go, const Renderer* renderer) {
    if (renderer)
        return renderer->DrawKey();
    SortKey key;
    key.z = go.transform().Position().z;
    return key;
}

// World point under the pointer through the press camera; a press on nothing uses the scene's top camera.
Vec3 ThroughCamera(const Scene& scene, const Camera* camera, Vec2 screen) {
    if (!camera) {
        const auto& cams = Camera::AllLive();
        for (auto it = cams.rbegin(); it != cams.rend() && !camera; ++it)
            if (&(*it)->scene() == &scene)
                camera = *it;
    }
    // With no camera in the scene the pixel position itself serves as the world point.
    return camera ? camera->ScreenToWorldPoint({screen.x, screen.y, 0}) : Vec3{screen.x, screen.y, 0};
}

}  // namespace

// Slot 0 means "no key": codes beyond the array land there, and both Flag and Feed refuse it.
size_t Input::KeyIndex(Key key) {
    const auto i = static_cast<size_t>(key);
    return i < kKeyCount ? i : 0;
}

bool Input::Flag(const KeyFlags& flags, Key key) {
    const size_t i = KeyIndex(key);
    return i != 0 && flags[i];
}

// Held keys, held pointers and positions carry over from the last frame. Events still in the queue
// are dropped, so Dispatch has to run before the next call.
void Input::BeginFrame() {
    m_down.fill(false);
    m_up.fill(false);
    m_wheel = 0;
    m_queue.clear();
    for (auto& [id, p] : m_pointers) {
        p.delta = {};
        p.downThisFrame = false;
        p.upThisFrame = false;
    }
    if (const Engine* eng = Engine::TryCurrent())
        m_screenHeight = eng->ScreenHeight();
}

float Input::ScreenHeight() const {
    return static_cast<float>(m_screenHeight);
}

void Input::Feed(const BackendEvent& e) {
    using T = BackendEvent::Type;
    switch (e.type) {
        case T::KeyDown:
        case T::KeyUp: {
            const size_t i = KeyIndex(e.key);
            if (i == 0)
                return;
            const bool down = e.type == T::KeyDown;
            // Auto-repeat sends more downs while held: only the first one counts.
            if (down && !m_held[i])
                m_down[i] = true;
            if (!down && m_held[i])
                m_up[i] = true;
            // Updated last, since both tests above need the previous state. A key pressed and
            // released within one frame ends with m_down and m_up set and m_held false.
            m_held[i] = down;
            return;
        }
        case T::MouseWheel:
            m_wheel += e.wheel;
            return;
        case T::Resize:
            m_screenHeight = e.height;
            return;
        case T::PointerDown:
        case T::PointerMove:
        case T::PointerUp:
            break;
        default:
            return;
    }
    // Backend y grows downwards, so it is flipped: with a height of 720, y = 20 becomes 700.
    const Vec2 pos{static_cast<float>(e.x), ScreenHeight() - static_cast<float>(e.y)};
    // Must be asked before operator[] creates the entry. A pointer seen for the first time has no
    // earlier position to measure a delta from.
    const bool known = m_pointers.count(e.pointerId) != 0;
    Pointer& p = m_pointers[e.pointerId];
    // A press may land anywhere: only movement counts as delta.
    if (known && e.type != T::PointerDown)
        p.delta = p.delta + (pos - p.position);
    p.id = e.pointerId;
    p.position = pos;
    if (e.type == T::PointerDown) {
        p.held = true;
        p.downThisFrame = true;
    } else if (e.type == T::PointerUp && p.held) {
        p.held = false;
        p.upThisFrame = true;
    }
    // An up without a press is queued too; DispatchUp ignores it because its track is not held.
    m_queue.push_back({e.type, e.pointerId, pos});
}

// Points into the map, so later Feed and BeginFrame calls change what the caller sees; Pointers()
// hands out copies instead.
const Input::Pointer* Input::GetPointer(int id) const {
    auto it = m_pointers.find(id);
    return it == m_pointers.end() ? nullptr : &it->second;
}

std::vector<Input::Pointer> Input::Pointers() const {
    std::vector<Pointer> out;
    out.reserve(m_pointers.size());
    for (const auto& [id, p] : m_pointers)
        out.push_back(p);
    return out;
}

int Input::HeldPointerCount() const {
    int n = 0;
    for (const auto& [id, p] : m_pointers)
        n += p.held ? 1 : 0;
    return n;
}

bool Input::GetPointerHeld(int id) const {
    const Pointer* p = GetPointer(id);
    return p && p->held;
}

bool Input::GetPointerDown(int id) const {
    const Pointer* p = GetPointer(id);
    return p && p->downThisFrame;
}

bool Input::GetPointerUp(int id) const {
    const Pointer* p = GetPointer(id);
    return p && p->upThisFrame;
}

// Reads the dispatch side, so a press that was fed but not yet dispatched gives null here while
// GetPointerHeld is already true.
GameObject* Input::PressedObject(int id) const {
    auto it = m_tracks.find(id);
    return it != m_tracks.end() && it->second.held ? it->second.pressed.Get() : nullptr;
}

GameObject* Input::HoveredObject(int id) const {
    auto it = m_tracks.find(id);
    return it != m_tracks.end() && it->second.held ? it->second.current.Get() : nullptr;
}

// Gathers the boxes once, then tests them camera by camera. Only boxes seen by the same camera are
// compared by draw key.
PointerHit Input::HitTest(Scene& scene, Vec2 screen) {
    std::vector<BoxCollider*> colliders;
    scene.ForEachLiveComponent([&colliders](Component* c) {
        if (auto* box = dynamic_cast<BoxCollider*>(c))
            colliders.push_back(box);
    });
    if (colliders.empty())
        return {};
    const std::vector<Camera*>& cameras = Camera::AllLive();
    // The camera drawn last is on top: the first one (from the top) with any hit decides.
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
        Camera* cam = *it;
        if (&cam->scene() != &scene || !cam->PixelRect().Contains(screen))
            continue;
        const Vec3 world = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
        PointerHit best;
        SortKey bestKey;
        for (BoxCollider* box : colliders) {
            const GameObject& go = box->gameObject();
            if (!cam->SeesLayer(go.Layer()) || !box->ContainsWorldPoint(world))
                continue;
            const auto* renderer = go.GetComponent<Renderer>();
            // A renderer can turn down a point inside the box, which lets the pointer through to
            // whatever lies beneath.
            if (renderer && !renderer->AcceptsPointerAt(world))
                continue;
            const SortKey key = DrawKeyOf(go, renderer);
            // Equal keys draw in walk order, so the later collider is the one on top.
            if (!best || !(key < bestKey)) {
                best = {box, cam, world};
                bestKey = key;
            }
        }
        // A hit in an upper camera wins even if a lower camera sees a collider with a greater key.
        if (best)
            return best;
    }
    return {};
}

void Input::Dispatch(Scene& scene) {
    // The queue is moved out first, so a hook that feeds new events cannot disturb the list being
    // walked.
    const std::vector<QueuedEvent> events = std::move(m_queue);
    m_queue.clear();
    for (const QueuedEvent& e : events) {
        // A hook that swapped the scene at once leaves the rest of this frame's events without a target.
        if (Engine* eng = Engine::TryCurrent(); eng && eng->ActiveScene() != &scene)
            break;
        // References into a std::map survive insertions, so t stays valid if a hook leads to a
        // track for another pointer.
        Track& t = m_tracks[e.pointerId];
        switch (e.type) {
            case BackendEvent::Type::PointerDown:
                DispatchDown(scene, e, t);
                break;
            case BackendEvent::Type::PointerMove:
                DispatchMove(scene, e, t);
                break;
            case BackendEvent::Type::PointerUp:
                DispatchUp(scene, e, t);
                break;
            default:
                break;
        }
        // Stored after the handler, which still needs the previous position for its delta.
        t.lastPosition = e.position;
    }
}

void Input::DispatchDown(Scene& scene, const QueuedEvent& e, Track& t) {
    if (t.held) {
        // A down without the previous up (lost by the device): end the old press without a click.
        QueuedEvent lift = e;
        lift.type = BackendEvent::Type::PointerUp;
        // With no pressed collider the click test in DispatchUp cannot succeed. That call also
        // resets the track, so the new press starts with a delta of zero.
        t.pressedCollider.Reset();
        DispatchUp(scene, lift, t);
    }
    const PointerHit hit = HitTest(scene, e.position);
    GameObject* go = hit ? &hit.collider->gameObject() : nullptr;
    // The track is filled before the hook runs, so PressedObject is already right inside
    // OnPointerDown. A press on nothing is held as well, with null references.
    t.held = true;
    t.pressed = go;
    t.pressedCollider = hit.collider;
    t.pressedCamera = hit.camera;
    t.current = go;
    PointerEvent ev{e.pointerId, e.position, hit.worldPosition, e.position - t.lastPosition, go, go};
    Deliver(go, &Component::OnPointerDown, ev);
}

void Input::DispatchMove(Scene& scene, const QueuedEvent& e, Track& t) {
    if (!t.held)
        return;  // hover without a press is not tracked
    const PointerHit hit = HitTest(scene, e.position);
    const Ref<GameObject> now(hit ? &hit.collider->gameObject() : nullptr);
    PointerEvent ev{e.pointerId,     e.position, hit.worldPosition, e.position - t.lastPosition,
                    t.pressed.Get(), now.Get()};
    if (!(t.current == now)) {
        // t.current changes before either hook runs, so HoveredObject already names the new object
        // during OnPointerExit.
        const Ref<GameObject> before = std::exchange(t.current, now);
        ev.worldPosition = ThroughCamera(scene, t.pressedCamera.Get(), e.position);
        Deliver(before.Get(), &Component::OnPointerExit, ev);
        ev.worldPosition = hit.worldPosition;
        Deliver(now.Get(), &Component::OnPointerEnter, ev);
    }
    // Drags follow the camera the press went through, so a dragged world object tracks the finger.
    ev.worldPosition = ThroughCamera(scene, t.pressedCamera.Get(), e.position);
    // The exit and enter hooks may have destroyed either object, so both are read again from their
    // references.
    ev.pressed = t.pressed.Get();
    ev.current = t.current.Get();
    Deliver(t.pressed.Get(), &Component::OnPointerDrag, ev);
}

void Input::DispatchUp(Scene& scene, const QueuedEvent& e, Track& t) {
    if (!t.held)
        return;
    const PointerHit hit = HitTest(scene, e.position);
    // Colliders are compared, not objects: pressing one box and releasing over another box of the
    // same object is no click. Leaving the box and coming back before the release still counts as
    // one.
    const bool click = hit && t.pressedCollider.Get() == hit.collider;
    const Ref<GameObject> pressed = t.pressed;
    const Ref<GameObject> hovered = t.current;
    const Ref<GameObject> now(hit ? &hit.collider->gameObject() : nullptr);
    PointerEvent ev{e.pointerId,
                    e.position,
                    ThroughCamera(scene, t.pressedCamera.Get(), e.position),
                    e.position - t.lastPosition,
                    pressed.Get(),
                    now.Get()};
    // The track is cleared before any hook, so hooks see the pointer as released; the copies above
    // keep what the calls below need.
    t = Track{};
    t.lastPosition = e.position;
    Deliver(pressed.Get(), &Component::OnPointerUp, ev);
    if (click)
        Deliver(pressed.Get(), &Component::OnClick, ev);
    // Pressing A, dragging onto B and releasing there gives OnPointerUp on A, no click, then
    // OnPointerExit on B.
    if (!(hovered == pressed))
        Deliver(hovered.Get(), &Component::OnPointerExit, ev);
}

}  // namespace engine
