#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"

namespace engine {

// Owns the objects of one loaded scene and walks their components in creation order.
// Changes made by hooks during a walk are safe: new components join the next frame, destroyed ones are
// skipped and removed after the walk.
class Scene {
  public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return m_name; }

    GameObject* CreateGameObject(std::string name, GameObject* parent = nullptr);
    // Builds a copy of the template under `parent`. Awake and OnEnable of its components run before it
    // returns, after the builder has set every field.
    GameObject* Instantiate(const Prefab& prefab, GameObject* parent = nullptr);

    // Deferred to the end of the frame; the object stays usable until then.
    void Destroy(GameObject* obj);
    void Destroy(Component* component);
    void DestroyImmediate(GameObject* obj);

    // While a build batch is open, new components wait for Awake until the outermost batch closes.
    void BeginBuild() { ++m_buildDepth; }
    void EndBuild();
    struct BuildScope {
        explicit BuildScope(Scene& s) : scene(s) { s.BeginBuild(); }
        ~BuildScope() { scene.EndBuild(); }
        Scene& scene;
    };

    GameObject* Find(std::string_view name) const;  // first active object with that name
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& go : m_objects)
            if (go && !go->m_destroying && (includeInactive || go->ActiveInHierarchy()))
                if (T* t = go->GetComponent<T>())
                    return t;
        return nullptr;
    }
    template <class T>
    void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
        for (const auto& go : m_objects)
            if (go && !go->m_destroying && (includeInactive || go->ActiveInHierarchy()))
                go->GetComponents<T>(out);
    }
    // Root objects in creation order.
    std::vector<GameObject*> Roots() const;
    size_t ObjectCount() const { return m_objects.size(); }

    // Frame phases, called by the engine loop.
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void FlushDestroyed();
    void BroadcastApplicationPause(bool paused);
    void BroadcastApplicationFocus(bool focused);

    // Walk of every live component (for systems such as rendering and input).
    template <class F>
    void ForEachLiveComponent(F&& f) const {
        for (Component* c : m_components)
            if (c && c->m_live)
                f(c);
    }

  private:
    friend class GameObject;
    friend class Component;
    void Register(Component* c);
    void RefreshComponent(Component* c);
    void DestroyNow(GameObject* obj);
    void DestroyComponentNow(Component* c);
    static void DisableForDestroy(Component* c);
    static void RunDestroyHooks(Component* c);
    void Compact();

    std::string m_name;
    std::vector<std::unique_ptr<GameObject>> m_objects;  // creation order
    std::vector<Component*> m_components;                // creation order; null once destroyed
    std::vector<Component*> m_pendingWake;               // added during a build batch
    std::vector<ObjectId> m_pendingDestroy;
    std::vector<ObjectId> m_pendingComponentDestroy;
    int m_buildDepth = 0;
    int m_walkDepth = 0;  // >0 while a phase walks m_components
    bool m_needsCompact = false;
    bool m_tearingDown = false;
};

}  // namespace engine
