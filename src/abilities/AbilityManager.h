#pragma once

#include "foundation/startup/SceneInstance.h"
#include "match/services/AbilityRunner.h"

// The ability runner of the match scene; the abilities come with the special pieces.
class AbilityManager : public SceneInstance<AbilityManager>, public AbilityRunner {
  public:
    void Awake() override {
        SceneInstance::Awake();
        AbilityRunner::Register();
    }
    void OnDestroy() override {
        AbilityRunner::Unregister();
        SceneInstance::OnDestroy();
    }
};
