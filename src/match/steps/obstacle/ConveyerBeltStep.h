#pragma once

#include "match/steps/BaseStep.h"

// Every conveyor belt moves the pieces on it one cell along: all pieces are parked first, then every
// belt cell makes its move, and the turn goes on once each has finished (or the wait ran out).
class ConveyerBeltStep : public BaseStep {
  public:
    int m_MoveCnt = 0;  // moves started and not finished

    void Step_Play() override;
    void Step_Process() override;

  private:
    bool m_Moving = false;  // this entry started moves; the hand-over happens once
};
