#pragma once

#include "match/steps/BaseStep.h"

// A jelly bear is brought in here once its kind is on the board; the last obstacle step.
class BearSpawnStep : public BaseStep {
  public:
    void Step_Play() override { SpecialItemStep_After(); }
};
