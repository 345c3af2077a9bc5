#pragma once

#include "match/steps/BaseStep.h"

// The idle step: the only one in which a touch acts. It makes sure a move exists, shows the stage's
// focus and the gravity arrows once, and offers a hint after a few idle seconds.
class WaitStep : public BaseStep {
  public:
    static constexpr float kHintSeconds = 3.0f;
    static constexpr float kGravitySeconds = 8.0f;

    bool focuscheck = true;  // until the stage's first idle moment has shown the focus
    float GravityShowTime = 0;

    void Step_Init() override;
    void Step_Play() override;
    void Step_Process() override;
};
