#pragma once

#include "match/steps/BaseStep.h"

// The goals are met: the first arrival starts bonus time; its cascades end here again and pass.
class ClearStep : public BaseStep {
  public:
    void Step_Play() override;
};
