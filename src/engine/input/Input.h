#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/core/Backend.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class BoxCollider;
class Camera;
class GameObject;
class Scene;

// What a screen point hits: the topmost collider by draw order, and the camera that saw it.
struct PointerHit {
    BoxCollider* collider = nullptr;
    Camera* camera = nullptr;
    Vec3 worldPosition;
    explicit operator bool() const { return collider != nullptr; }
};

// Pointer and key state of the current frame, and dispatch of pointer events to colliders.
// Mouse and touches are both pointers. Positions are pixels with the origin at the lower-left corner.
//
// Dispatch, per pointer, in event order:
//   down  -> OnPointerDown on the object hit;
//   move while down -> OnPointerExit on the object it leaves, OnPointerEnter on the one it moves onto,
//            then OnPointerDrag on the object it went down on;
//   up    -> OnPointerUp on the object it went down on, OnClick there too when released over the same
//            collider, then OnPointerExit on the object under it if that is another one.
// Hooks go to every live component of the object; objects destroyed or deactivated meanwhile get nothing.
class Input {
  public:
    struct Pointer {
        int id = 0;
        Vec2 position;
        Vec2 delta;  // moved during this frame
        bool held = false;
        bool downThisFrame = false;
        bool upThisFrame = false;
    };

    void BeginFrame();
    void Feed(const BackendEvent& e);
    void Dispatch(Scene& scene);

    bool GetKey(Key key) const { return Flag(m_held, key); }
    bool GetKeyDown(Key key) const { return Flag(m_down, key); }
    bool GetKeyUp(Key key) const { return Flag(m_up, key); }
    // The device back button (Escape on desktop) went down this frame.
    bool BackKeyDown() const { return GetKeyDown(Key::Escape); }
    int WheelDelta() const { return m_wheel; }

    // Every pointer seen so far (a released pointer keeps its last position), by id.
    const Pointer* GetPointer(int id = 0) const;
    std::vector<Pointer> Pointers() const;
    int HeldPointerCount() const;
    bool GetPointerHeld(int id = 0) const;
    bool GetPointerDown(int id = 0) const;
    bool GetPointerUp(int id = 0) const;

    // The object a held pointer went down on / is over now (null when none or gone).
    GameObject* PressedObject(int id = 0) const;
    GameObject* HoveredObject(int id = 0) const;

    // Topmost live enabled collider under a screen point, through every live camera that sees its layer.
    static PointerHit HitTest(Scene& scene, Vec2 screenPosition);

  private:
    static constexpr size_t kKeyCount = 16;
    using KeyFlags = std::array<bool, kKeyCount>;
    static bool Flag(const KeyFlags& flags, Key key);
    static size_t KeyIndex(Key key);

    struct QueuedEvent {
        BackendEvent::Type type;
        int pointerId;
        Vec2 position;
    };
    // What dispatch remembers of one pointer between events.
    struct Track {
        bool held = false;
        Vec2 lastPosition;
        Ref<GameObject> pressed;
        Ref<BoxCollider> pressedCollider;
        Ref<Camera> pressedCamera;
        Ref<GameObject> current;
    };
    void DispatchDown(Scene& scene, const QueuedEvent& e, Track& t);
    void DispatchMove(Scene& scene, const QueuedEvent& e, Track& t);
    void DispatchUp(Scene& scene, const QueuedEvent& e, Track& t);
    float ScreenHeight() const;

    KeyFlags m_held{};
    KeyFlags m_down{};
    KeyFlags m_up{};
    int m_wheel = 0;
    int m_screenHeight = 0;  // follows Resize events so y flips with the size the event was made for
    std::map<int, Pointer> m_pointers;
    std::map<int, Track> m_tracks;
    std::vector<QueuedEvent> m_queue;
};

}  // namespace engine
