#pragma once

#include "match/steps/BaseStep.h"

// No move is possible: the shuffle state starts the shuffle task.
class ShufflingStep : public BaseStep {
  public:
    void Step_Play() override;
};
