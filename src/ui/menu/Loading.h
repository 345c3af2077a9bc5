#pragma once

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

enum class LoadingType { Circle = 0, Icon = 1 };

// The overlay shown while a cloud save or load waits for the game services.
class Loading : public engine::Component {
  public:
    static Loading* Instance() { return s_instance; }

    // Scene settings.
    engine::GameObject* root = nullptr;      // the overlay
    engine::GameObject* loading1 = nullptr;  // its spinner

    bool m_isShow = false;

    void Awake() override { s_instance = this; }
    void Start() override;
    void OnDestroy() override;
    void SetShow(bool v, LoadingType type = LoadingType::Circle);

  private:
    static inline Loading* s_instance = nullptr;
};
