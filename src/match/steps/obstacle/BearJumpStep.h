#pragma once

#include "match/steps/BaseStep.h"

// Jelly bears climb here once their kind is on the board. A met bear goal turns the bears left into
// plain pieces.
class BearJumpStep : public BaseStep {
  public:
    void Step_Play() override;

    // Every jelly bear becomes a plain piece of its colour (not counted for the goal).
    static void ReplaceBear(MatchManager& match);
    // ReplaceBear when the bear goal is met and a bear is on the board.
    static void ReplaceBearIfDone(MatchManager* match, MissionManager* missions);
};
