#pragma once

#include "engine/scene/Component.h"

// Base of the scene managers that are reached through a class-wide Instance(): set when the component
// wakes, unset when it goes, so nothing reaches a manager of a scene that was unloaded. A subclass that
// overrides Awake or OnDestroy calls these first.
template <class T, class Base = engine::Component>
class SceneInstance : public Base {
  public:
    static T* Instance() { return s_instance; }

    void Awake() override { s_instance = static_cast<T*>(this); }
    void OnDestroy() override {
        if (s_instance == this)
            s_instance = nullptr;
    }

  private:
    static inline T* s_instance = nullptr;
};
