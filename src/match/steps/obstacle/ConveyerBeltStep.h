#pragma once

#include "match/steps/BaseStep.h"

// Conveyor belts move their pieces here once their kind is on the board.
class ConveyerBeltStep : public BaseStep {
  public:
    void Step_Play() override { SetStep(StepType::Chameleon); }
};
