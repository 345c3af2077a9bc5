/*
 * Owns the objects of a scene and drives the lifecycle of their components. New components are
 * registered here and wake at once, or together when the outermost build batch ends.
 * RefreshComponent is where Awake and OnEnable are fired, from whichever side a change comes.
 * Destroy only queues, and FlushDestroyed or DestroyImmediate does the real work. The per-frame
 * walks share one component list, in which destroyed entries become null until Compact can remove
 * them.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

Scene::Scene(std::string name) : m_name(std::move(name)) {}

Scene::~Scene() {
    m_tearingDown = true;
    for (GameObject* root : Roots())
        if (ObjectRegistry::IsAlive(root->Id()))
            DestroyNow(root);
    m_objects.clear();
}

GameObject* Scene::CreateGameObject(std::string name, GameObject* parent) {
    auto go = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = go.get();
    m_objects.push_back(std::move(go));
    if (parent) {
        // Linked directly rather than through SetParent: the new object has no components yet, so
        // there are no hooks to fire and copying the parent's flag is enough.
        raw->m_transform.m_parent = &parent->transform();
        parent->transform().m_children.push_back(&raw->m_transform);
        raw->m_activeInHierarchy = parent->ActiveInHierarchy();
    }
    return raw;
}

GameObject* Scene::Instantiate(const Prefab& prefab, GameObject* parent) {
    // While the batch is open, components added by the builder wait in m_pendingWake, so their
    // Awake sees the finished tree.
    BuildScope batch(*this);
    GameObject* root = CreateGameObject(prefab.name, parent);
    if (prefab.build)
        prefab.build(*root);
    return root;
}

void Scene::Register(Component* c) {
    m_components.push_back(c);
    if (m_buildDepth > 0) {
        c->m_waitingBuild = true;
        m_pendingWake.push_back(c);
    } else {
        RefreshComponent(c);
    }
}

void Scene::EndBuild() {
    // Only the outermost batch wakes anything. An Instantiate inside a builder takes the depth
    // from 2 to 1 and returns here; the outer one reaches 0 and wakes both sets.
    if (--m_buildDepth > 0)
        return;
    std::vector<Component*> batch;
    // Swapped out first, so a hook that opens another batch fills a fresh list instead of the one
    // in use.
    batch.swap(m_pendingWake);
    std::vector<ObjectId> ids;
    ids.reserve(batch.size());
    for (Component* c : batch)
        ids.push_back(c->Id());
    // All flags are cleared before the first hook runs; otherwise a hook that enables a later
    // component of the batch would have no effect at that moment.
    for (Component* c : batch)
        c->m_waitingBuild = false;
    for (const ObjectId& id : ids)
        if (auto* c = static_cast<Component*>(ObjectRegistry::Resolve(id)))
            RefreshComponent(c);
}

// Compares the state a component should have with the one it has and fires the hooks for the
// difference, so calling it again without a change does nothing.
void Scene::RefreshComponent(Component* c) {
    if (c->m_destroyed || c->m_waitingBuild)
        return;
    const GameObject& go = *c->m_gameObject;
    if (go.m_activeInHierarchy && !c->m_awake) {
        // Set before the call, so a SetEnabled inside Awake that leads back here does not run
        // Awake twice.
        c->m_awake = true;
        c->Awake();
    }
    // Worked out after Awake, which may itself disable the component or deactivate the object. A
    // disabled component on an active object still gets Awake, but no OnEnable.
    const bool want = c->m_awake && c->m_enabled && go.m_activeInHierarchy && !c->m_destroyed;
    if (want && !c->m_live) {
        c->m_live = true;
        c->OnEnable();
    } else if (!want && c->m_live) {
        c->m_live = false;
        c->OnDisable();
    }
}

// Marks the whole subtree but queues just its top. From then on Find passes over these objects,
// and another Destroy on any of them is ignored, while their hooks wait for the flush.
void Scene::Destroy(GameObject* obj) {
    if (!obj || obj->m_destroying)
        return;
    auto mark = [](auto&& self, GameObject* go) -> void {
        go->m_destroying = true;
        for (Transform* c : go->transform().Children())
            self(self, &c->gameObject());
    };
    mark(mark, obj);
    m_pendingDestroy.push_back(obj->Id());
}

// Queued by id, because the component may be gone before the flush, for instance along with its
// object.
void Scene::Destroy(Component* component) {
    if (!component || component->m_destroying)
        return;
    component->m_destroying = true;
    m_pendingComponentDestroy.push_back(component->Id());
}

void Scene::DestroyImmediate(GameObject* obj) {
    if (obj && ObjectRegistry::IsAlive(obj->Id()))
        DestroyNow(obj);
    Compact();
}

void Scene::DestroyNow(GameObject* obj) {
    std::vector<GameObject*> subtree;
    auto collect = [&subtree](auto&& self, GameObject* go) -> void {
        subtree.push_back(go);
        for (Transform* c : go->transform().Children())
            self(self, &c->gameObject());
    };
    collect(collect, obj);
    // Marked up front, so a hook that calls Destroy on one of these objects queues nothing.
    for (GameObject* go : subtree)
        go->m_destroying = true;
    // Disable hooks first (the objects are still whole), then destroy hooks.
    for (GameObject* go : subtree)
        for (auto& comp : go->m_components)
            DisableForDestroy(comp.get());
    for (GameObject* go : subtree)
        for (auto& comp : go->m_components)
            RunDestroyHooks(comp.get());
    // Hooks may have created children under the dying objects: take them along.
    subtree.clear();
    collect(collect, obj);
    obj->transform().DetachFromParent();
    for (GameObject* go : subtree) {
        for (auto& comp : go->m_components) {
            auto it = std::find(m_components.begin(), m_components.end(), comp.get());
            // The slot is emptied, not erased: a walk may be going through this list by index, and
            // a shift would make it skip a component.
            if (it != m_components.end())
                *it = nullptr;
            // EndBuild reads the pointers in this list directly, so none may outlast its
            // component.
            auto pw = std::find(m_pendingWake.begin(), m_pendingWake.end(), comp.get());
            if (pw != m_pendingWake.end())
                m_pendingWake.erase(pw);
        }
        // Links are cut throughout the subtree before anything is freed, so no transform still
        // points to one deleted earlier in the loop below.
        go->transform().m_children.clear();
        go->transform().m_parent = nullptr;
    }
    for (GameObject* go : subtree) {
        auto it =
            std::find_if(m_objects.begin(), m_objects.end(), [go](const auto& p) { return p.get() == go; });
        if (it != m_objects.end()) {
            // During teardown the slot stays as a null entry, which is why Find and Roots test for
            // null.
            if (m_tearingDown)
                it->reset();
            else
                m_objects.erase(it);
        }
    }
    m_needsCompact = true;
}

void Scene::DisableForDestroy(Component* c) {
    if (c->m_live) {
        // Cleared before the hook, so a nested call cannot run OnDisable a second time.
        c->m_live = false;
        c->OnDisable();
    }
}

// Tasks and delayed calls end before OnDestroy runs. The m_destroyed flag lets the hook fire once
// at most, and a component that never woke gets none.
void Scene::RunDestroyHooks(Component* c) {
    if (Engine* eng = Engine::TryCurrent()) {
        eng->tasks().StopOwnedBy(c);
        eng->tasks().CancelInvokes(c);
    }
    if (!c->m_destroyed) {
        c->m_destroyed = true;
        if (c->m_awake)
            c->OnDestroy();
    }
}

void Scene::DestroyComponentNow(Component* c) {
    DisableForDestroy(c);
    RunDestroyHooks(c);
    auto it = std::find(m_components.begin(), m_components.end(), c);
    if (it != m_components.end())
        *it = nullptr;
    // Erasing from the owner's list frees the component, so this has to come after the hooks and
    // the search above; c must not be used afterwards.
    auto& list = c->m_gameObject->m_components;
    auto own = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
    if (own != list.end())
        list.erase(own);
    m_needsCompact = true;
}

void Scene::FlushDestroyed() {
    // Destroy hooks may destroy more objects: drain until nothing is pending.
    while (!m_pendingDestroy.empty() || !m_pendingComponentDestroy.empty()) {
        std::vector<ObjectId> comps;
        // Swapping leaves an empty queue for requests made by the hooks, which the next round of
        // the loop picks up.
        comps.swap(m_pendingComponentDestroy);
        for (const ObjectId& id : comps)
            if (auto* c = static_cast<Component*>(ObjectRegistry::Resolve(id)))
                DestroyComponentNow(c);
        std::vector<ObjectId> objs;
        objs.swap(m_pendingDestroy);
        for (const ObjectId& id : objs)
            if (auto* go = static_cast<GameObject*>(ObjectRegistry::Resolve(id)))
                DestroyNow(go);
    }
    Compact();
}

void Scene::Compact() {
    // Removing entries shifts the indexes, so it waits until no walk is running; the flag stays
    // set for a later call.
    if (!m_needsCompact || m_walkDepth > 0)
        return;
    std::erase(m_components, nullptr);
    m_needsCompact = false;
}

GameObject* Scene::Find(std::string_view name) const {
    for (const auto& go : m_objects)
        if (go && !go->m_destroying && go->ActiveInHierarchy() && go->Name() == name)
            return go.get();
    return nullptr;
}

std::vector<GameObject*> Scene::Roots() const {
    std::vector<GameObject*> roots;
    for (const auto& go : m_objects)
        if (go && !go->transform().Parent())
            roots.push_back(go.get());
    return roots;
}

// The size is read afresh on each step, so a component that a Start hook adds and that goes live
// at once is started in this same pass. Disabled ones are passed over until a later call finds
// them live.
void Scene::RunStarts() {
    ++m_walkDepth;
    for (size_t i = 0; i < m_components.size(); ++i) {
        Component* c = m_components[i];
        if (c && c->m_live && !c->m_started) {
            c->m_started = true;
            c->Start();
        }
    }
    --m_walkDepth;
}

namespace {
template <class F>
void WalkStarted(std::vector<Component*>& comps, int& depth, F&& call) {
    ++depth;
    const size_t n = comps.size();  // components added during the walk join next frame
    for (size_t i = 0; i < n; ++i) {
        // Read by index each time, since a hook may add components and move the storage. The list
        // cannot shrink below n meanwhile, because Compact holds off while the depth is above 0.
        Component* c = comps[i];
        if (c && c->IsActiveAndEnabled() && c->HasStarted())
            call(c);
    }
    --depth;
}
}  // namespace

void Scene::RunFixedUpdate() {
    WalkStarted(m_components, m_walkDepth, [](Component* c) { c->FixedUpdate(); });
}
void Scene::RunUpdate() {
    WalkStarted(m_components, m_walkDepth, [](Component* c) { c->Update(); });
}
void Scene::RunLateUpdate() {
    WalkStarted(m_components, m_walkDepth, [](Component* c) { c->LateUpdate(); });
}
void Scene::BroadcastApplicationPause(bool paused) {
    WalkStarted(m_components, m_walkDepth, [paused](Component* c) { c->OnApplicationPause(paused); });
}
void Scene::BroadcastApplicationFocus(bool focused) {
    WalkStarted(m_components, m_walkDepth, [focused](Component* c) { c->OnApplicationFocus(focused); });
}

}  // namespace engine
