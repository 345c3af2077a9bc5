/*
 * Passes a component's requests on to its game object, its scene and the engine's task system,
 * naming itself as owner so that its tasks and delayed calls can be ended together. The game
 * object is set after construction, so a constructor must not call transform(), scene(),
 * SetEnabled or StartTask.
 */
#include "engine/scene/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

Transform& Component::transform() const {
    return m_gameObject->transform();
}
Scene& Component::scene() const {
    return m_gameObject->scene();
}

// The hooks run inside this call. Setting the same value again returns early and fires nothing.
void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    m_gameObject->scene().RefreshComponent(this);
}

TaskHandle Component::StartTask(Task task) {
    if (!m_gameObject->ActiveInHierarchy() || m_destroyed) {
        EngineLog::Error("task not started: object '" + m_gameObject->Name() + "' is inactive");
        return {};
    }
    return Engine::Current().tasks().Start(this, std::move(task));
}

void Component::StopTask(TaskHandle handle) {
    if (handle.Id())
        Engine::Current().tasks().Stop(handle.Id());
}

void Component::StopAllTasks() {
    Engine::Current().tasks().StopOwnedBy(this);
}

void Component::Invoke(std::function<void()> fn, float seconds) {
    // Shares the task call with InvokeRepeating; the interval of -1 is what sets a single call
    // apart.
    Engine::Current().tasks().Invoke(this, std::move(fn), seconds, -1.f);
}

void Component::InvokeRepeating(std::function<void()> fn, float seconds, float interval) {
    Engine::Current().tasks().Invoke(this, std::move(fn), seconds, interval);
}

void Component::CancelInvoke() {
    Engine::Current().tasks().CancelInvokes(this);
}

bool Component::IsInvoking() const {
    return Engine::Current().tasks().HasInvokes(this);
}

}  // namespace engine
