#pragma once

#include <vector>

#include "match/stage/enums/ItemType.h"
#include "match/steps/BaseStep.h"

class Board;

// The working step of every cascade: each frame pieces fall a cell, the cells that asked to be
// examined are matched, a match decides the special piece it leaves and where, the marked cells
// burst; once nothing is bursting, hitting or falling the turn goes on.
class MatchingStep : public BaseStep {
  public:
    std::vector<Board*> list_x;    // horizontal partners of the examined cell; later the whole match
    std::vector<Board*> list_y;    // vertical partners
    std::vector<Board*> list_2x2;  // the three other cells of a square
    // Some match was marked in this frame.
    static inline bool MatchBrust = false;

    void Step_Init() override { MatchBrust = false; }
    void Step_Process() override;

    // Marks every match among the cells, best shape first, then bursts the marked cells.
    void CheckMatchCondition(std::vector<Board*>& boards);
    // Whether bd forms shape `type` (an ItemType value 0..7); gathers the whole match into list_x.
    bool SpecailItemCondition(Board* bd, ItemType type);
    void SetSpecailItem(Board* bd, ItemType type);
    // The merge of a special piece's match into bd (null for a plain match).
    void SetSpecialEffect(Board* bd);
    void SetJellyMonCheck();
    // One refill pass.
    void Drop();
    // Nothing on the board is bursting, hitting a panel or falling.
    bool IsSettled() const;
};
