#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/scene/PointerEvent.h"
#include "engine/task/Task.h"

namespace engine {

class GameObject;
class Transform;
class Scene;

// Base of every behaviour attached to a scene object. The lifecycle, written once:
//   1. Awake       once, when the object is first active in the hierarchy (after a build batch ends,
//                  so a template's or scene's settings are in place);
//   2. OnEnable    each time the component becomes enabled while its object is active in the hierarchy;
//   3. Start       once, before its first Update, after every object of that batch has woken;
//   4. FixedUpdate / Update / LateUpdate   every fixed step / frame while enabled and active;
//   5. OnDisable   each time it stops being enabled-and-active (also before OnDestroy);
//   6. OnDestroy   once, when the object or component is destroyed, if Awake ran.
// Tasks started by a component are abandoned when its object leaves the active hierarchy or the
// component is destroyed; disabling the component alone does not stop them. Delayed calls (Invoke)
// survive deactivation and end with the component.
class Component : public Object {
  public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *m_gameObject; }
    Transform& transform() const;
    Scene& scene() const;

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    // Enabled, awake and on an object active in the hierarchy.
    bool IsActiveAndEnabled() const { return m_live; }
    bool HasStarted() const { return m_started; }

    // Starts a task: its first step runs inside this call. Refused (invalid handle, error logged) when the
    // object is not active in the hierarchy.
    TaskHandle StartTask(Task task);
    void StopTask(TaskHandle handle);
    void StopAllTasks();

    // Calls fn after `seconds` of game time (at the earliest on the next frame).
    void Invoke(std::function<void()> fn, float seconds);
    void InvokeRepeating(std::function<void()> fn, float seconds, float interval);
    // Cancels every delayed call pending on this component.
    void CancelInvoke();
    bool IsInvoking() const;

    // Lifecycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Pointer hooks, called by the input system on the components of the collider's object.
    virtual void OnPointerDown(const PointerEvent&) {}
    // The pressed pointer moved onto this object's collider (also when it was pressed elsewhere).
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDrag(const PointerEvent&) {}
    // Delivered to the object the pointer went down on.
    virtual void OnPointerUp(const PointerEvent&) {}
    // Press and release on the same collider.
    virtual void OnClick(const PointerEvent&) {}

    // Application hooks.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}

  private:
    friend class GameObject;
    friend class Scene;
    GameObject* m_gameObject = nullptr;
    bool m_enabled = true;
    bool m_awake = false;    // Awake has run
    bool m_live = false;     // OnEnable ran and OnDisable has not since
    bool m_started = false;  // Start has run
    bool m_destroyed = false;
    bool m_waitingBuild = false;  // added inside a build batch; wakes when the batch closes
};

}  // namespace engine
