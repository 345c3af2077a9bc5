/*
 * Defines the scene node that owns a transform and a list of components. AddComponent builds a
 * component and hands it to AttachComponent, which registers it with the scene. The typed lookups
 * search the component list with dynamic_cast and follow the transform's links to reach children
 * and parents. Each object has its own switch and a cached flag for its effective state, and the
 * default child searches go by the cached one.
 */
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;

// A node of the scene: a name, an active flag, a layer, a transform and components. Owned by its scene.
class GameObject final : public Object {
  public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    Scene& scene() const { return m_scene; }
    Transform& transform() { return m_transform; }
    const Transform& transform() const { return m_transform; }

    bool ActiveSelf() const { return m_activeSelf; }
    bool ActiveInHierarchy() const { return m_activeInHierarchy; }
    // Runs OnEnable / OnDisable of every affected component before it returns.
    void SetActive(bool active);

    int Layer() const { return m_layer; }  // 0..31
    void SetLayer(int layer) { m_layer = layer; }
    void SetLayerRecursively(int layer);

    GameObject* Parent() const;
    void SetParent(GameObject* parent, bool worldPositionStays = true);

    // The pointer returned does not own the component. Outside a build batch, Awake and OnEnable
    // have already run on an active object by the time it returns, so values set afterwards come
    // too late for them.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        AttachComponent(std::move(c));
        return raw;
    }

    // Returns the first match in the order of adding, and a T that is a base class matches too. A
    // component is skipped once its destroy hooks begin; one merely queued for destruction is
    // still found.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : m_components)
            if (!c->m_destroyed)
                if (auto* t = dynamic_cast<T*>(c.get()))
                    return t;
        return nullptr;
    }

    // Appends to out without clearing it, which lets GetComponentsInChildren gather a whole tree
    // in one vector.
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : m_components)
            if (!c->m_destroyed)
                if (auto* t = dynamic_cast<T*>(c.get()))
                    out.push_back(t);
    }

    // This object first, then its descendants depth-first in sibling order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) {
        // Stopping here drops the whole branch, which loses nothing because objects below an
        // inactive one are inactive as well.
        if (!includeInactive && !m_activeInHierarchy)
            return nullptr;
        if (T* t = GetComponent<T>())
            return t;
        for (Transform* child : m_transform.Children())
            if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive))
                return t;
        return nullptr;
    }

    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) {
        if (!includeInactive && !m_activeInHierarchy)
            return;
        GetComponents<T>(out);
        for (Transform* child : m_transform.Children())
            child->gameObject().GetComponentsInChildren<T>(out, includeInactive);
    }

    // The search starts at this object, not at its parent, and takes no notice of active flags.
    template <class T>
    T* GetComponentInParent() {
        for (GameObject* g = this; g; g = g->Parent())
            if (T* t = g->GetComponent<T>())
                return t;
        return nullptr;
    }

    // This is the live list, so adding or destroying a component while iterating over it can
    // invalidate the iterators.
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

  private:
    friend class Scene;
    friend class Transform;
    friend class Component;
    void AttachComponent(std::unique_ptr<Component> c);
    // Recomputes the hierarchy flag from the parent and fires hooks on the subtree where it changed.
    void RefreshHierarchy();

    // Being a reference, it ties the object to one scene for life.
    Scene& m_scene;
    std::string m_name;
    Transform m_transform;
    std::vector<std::unique_ptr<Component>> m_components;
    int m_layer = 0;
    bool m_activeSelf = true;
    // Cached result of m_activeSelf combined with the parent's own cached flag. CreateGameObject
    // copies it from the parent, and RefreshHierarchy updates it.
    bool m_activeInHierarchy = true;
};

}  // namespace engine
