#pragma once

#include <functional>
#include <vector>

#include "match/steps/BaseStep.h"

class Board;
class Item;

// Every jelly bear climbs one cell toward the side its cell takes pieces from; a bear at the head of
// its line has escaped and becomes a plain piece. A met bear goal turns the bears left into plain
// pieces.
class BearJumpStep : public BaseStep {
  public:
    static constexpr float kJumpSeconds = 0.5f;
    static constexpr float kFrontOffset = 0.3f;  // a jumping bear is drawn in front of the piece it passes

    std::vector<Item*> Bears;  // bears that jumped in this turn
    int JumpCnt = 0;
    Board* board = nullptr;      // scratch
    Board* top_board = nullptr;  // scratch

    void Step_Init() override;
    void Step_Play() override;
    void Step_Process() override;

    void JellyBearJump(Board* board, Board* top, std::function<void()> complete);

    // Every jelly bear becomes a plain piece of its colour (not counted for the goal).
    static void ReplaceBear(MatchManager& match);
    // ReplaceBear when the bear goal is met and a bear is on the board.
    static void ReplaceBearIfDone(MatchManager* match, MissionManager* missions);
    // A bear stands on the cell.
    static bool HoldsBear(const Board* cell);
};
