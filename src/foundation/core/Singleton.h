#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

// Lazy find-or-create base of scene managers: class SoundManager : public Singleton<SoundManager>.
// Instance() returns the cached component while it lives, else the first active T of the scene,
// else a new object named after T's type with a T added. Not kept across scene loads; a cache from
// an earlier scene or engine resolves to nothing (checked handle) and is looked up again.
template <class T>
class Singleton : public engine::Component {
  public:
    // Null only when there is no engine with an active scene.
    static T* Instance() {
        if (T* cached = Cached())
            return cached;
        engine::Engine* eng = engine::Engine::TryCurrent();
        engine::Scene* scene = eng ? eng->ActiveScene() : nullptr;
        if (!scene)
            return nullptr;
        T* found = scene->FindObjectOfType<T>();
        if (!found)
            found = scene->CreateGameObject(TypeName())->template AddComponent<T>();
        instance = found;
        return found;
    }

    // Forgets the cached component (tests).
    static void ResetInstance() { instance.Reset(); }

    // T's full type name, as the created object is called.
    static std::string TypeName() {
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> name(
            abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
        return status == 0 && name ? std::string(name.get()) : std::string(typeid(T).name());
    }

  private:
    static T* Cached() {
        T* t = instance.Get();
        return t && !t->IsDestroying() && !t->gameObject().IsDestroying() ? t : nullptr;
    }

    static inline engine::Ref<T> instance;
};
