#pragma once

#include <vector>

#include "match/steps/BaseStep.h"

class Board;

// Ice cream grows onto one neighbouring plain piece every few turns, unless the player hit a block in
// this turn.
class IceCreamStep : public BaseStep {
  public:
    static constexpr float kGrowSeconds = 0.5f;
    static constexpr float kGrowStartScale = 0.25f;

    int IceCream_Interval = 0;         // turns counted with blocks on the board
    int IceCreamCreator_Interval = 0;  // turns counted with sources on the board

    void Step_Init() override;
    void Step_Play() override;

    // A side neighbour of the cell can take ice cream.
    bool IsCopyPossibleNeighbor(Board* board) const;
    // The neighbours that can take it, in the order top, bottom, left, right.
    std::vector<Board*> GetCopyPossibleNeighbor(Board* board) const;
    // The cell holds a plain piece that may go now, under panels that all may go, off any belt.
    static bool CopyPossible(const Board* board);

  private:
    void Spread();
};
