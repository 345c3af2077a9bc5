#pragma once

#include "match/steps/BaseStep.h"

// The stage is lost.
class FailStep : public BaseStep {
  public:
    void Step_Play() override;
};
