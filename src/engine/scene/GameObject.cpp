/*
 * Keeps the active flags of a tree of scene objects in step and tells the scene which components
 * to refresh. SetActive changes the object's own flag, then RefreshHierarchy carries the effect
 * down the subtree.
 */
#include "engine/scene/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name)
    : m_scene(scene), m_name(std::move(name)), m_transform(*this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Parent() const {
    return m_transform.Parent() ? &m_transform.Parent()->gameObject() : nullptr;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    m_transform.SetParent(parent ? &parent->transform() : nullptr, worldPositionStays);
}

void GameObject::SetActive(bool active) {
    if (m_activeSelf == active)
        return;
    m_activeSelf = active;
    RefreshHierarchy();
}

void GameObject::SetLayerRecursively(int layer) {
    m_layer = layer;
    for (Transform* c : m_transform.Children())
        c->gameObject().SetLayerRecursively(layer);
}

void GameObject::AttachComponent(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // The back pointer and the ownership must be in place before Register, which may run Awake and
    // OnEnable at once; those hooks can already use gameObject() and look the component up.
    raw->m_gameObject = this;
    m_components.push_back(std::move(c));
    m_scene.Register(raw);
}

void GameObject::RefreshHierarchy() {
    // Flags of the whole subtree first, so hooks see a consistent hierarchy; then the hooks, parents first.
    std::vector<GameObject*> changed;
    auto mark = [&changed](auto&& self, GameObject* go) -> void {
        const GameObject* parent = go->Parent();
        const bool now = go->m_activeSelf && (!parent || parent->m_activeInHierarchy);
        // An unchanged flag ends the descent, since everything below depends on it. Switching a
        // parent on leaves a child that is itself switched off, and its whole branch, alone.
        if (now == go->m_activeInHierarchy)
            return;
        go->m_activeInHierarchy = now;
        changed.push_back(go);
        for (Transform* c : go->m_transform.Children())
            self(self, &c->gameObject());
    };
    mark(mark, this);
    if (changed.empty())
        return;
    // Hooks may destroy objects later in the list, so ids are kept and resolved again just before
    // use.
    std::vector<ObjectId> ids;
    ids.reserve(changed.size());
    for (GameObject* go : changed)
        ids.push_back(go->Id());
    for (const ObjectId& id : ids) {
        auto* go = static_cast<GameObject*>(ObjectRegistry::Resolve(id));
        if (!go)
            continue;
        // Goes by index and rereads the size, because a hook may add components and move the
        // vector's storage.
        for (size_t i = 0; i < go->m_components.size(); ++i)
            m_scene.RefreshComponent(go->m_components[i].get());
        // Tested after the hooks, so tasks survive if a hook has made the object active again.
        if (!go->m_activeInHierarchy)
            if (Engine* eng = Engine::TryCurrent())
                for (auto& comp : go->m_components)
                    eng->tasks().StopOwnedBy(comp.get());
    }
}

}  // namespace engine
