#pragma once

#include "match/steps/BaseStep.h"

// Ice cream spreads here once its kind is on the board.
class IceCreamStep : public BaseStep {
  public:
    void Step_Play() override { SetStep(StepType::ConveyerBelt); }
};
