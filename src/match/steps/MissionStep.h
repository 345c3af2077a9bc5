#pragma once

#include "match/stage/enums/FailType.h"
#include "match/steps/BaseStep.h"

// The end of a turn: back to matching, cleared, failed or waiting for the next move.
class MissionStep : public BaseStep {
  public:
    void Step_Play() override;

  private:
    void Fail(FailType type);
};
