#pragma once

#include <string>

#include "abilities/effects/BaseRestore.h"

namespace engine {
class Animator;
}

// Returns its object to the pool when the animator's current state has played once from its start.
// (Our engine has no skeletal animation, so only the state-machine animator is replayed.)
class AnimatorRestore : public BaseRestore {
  public:
    engine::Animator* m_Animator = nullptr;  // on the same object, found when the component wakes
    std::string m_AnimStateInfo;             // the state playing when the object was last enabled

    void Awake() override;
    void OnEnable() override;
};
