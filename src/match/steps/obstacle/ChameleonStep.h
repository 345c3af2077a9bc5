#pragma once

#include "match/steps/BaseStep.h"

// Chameleons change colour here once their kind is on the board.
class ChameleonStep : public BaseStep {
  public:
    void Step_Play() override { SetStep(StepType::MagicColor); }
};
