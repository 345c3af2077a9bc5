#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/task/Task.h"

namespace engine {
class GameObject;
}

// The logo scene: shows the logo for a moment, then loads the game scene.
class Splash : public engine::Component {
  public:
    static constexpr float kShowSeconds = 0.9f;
    static constexpr const char* kGameScene = "Threematch";

    engine::GameObject* m_logo = nullptr;  // scene setting: the logo object it shows

    void Start() override;

  private:
    engine::Task ShowLogo();
};
