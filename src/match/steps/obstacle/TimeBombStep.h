#pragma once

#include "match/steps/BaseStep.h"

// Time bombs that ran out are found here; the gate first sends cascades not started by a move
// straight to the Mission step.
class TimeBombStep : public BaseStep {
  public:
    void Step_Play() override {
        if (SpecialItmeStep_Before())
            return;
        SetStep(StepType::IceCream);
    }
};
