#pragma once

#include "match/steps/BaseStep.h"

class Board;

// Time bombs that ran out are found here; the gate first sends cascades not started by a move
// straight to the Mission step. The Mission step turns a bomb found here into the loss.
class TimeBombStep : public BaseStep {
  public:
    Board* board = nullptr;  // scratch: the cell being looked at

    void Step_Play() override;
};
