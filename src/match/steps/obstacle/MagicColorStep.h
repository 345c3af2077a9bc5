#pragma once

#include "match/steps/BaseStep.h"

// Colour-changer cells recolour their pieces here once their kind is on the board.
class MagicColorStep : public BaseStep {
  public:
    void Step_Play() override { SetStep(StepType::BearJump); }
};
