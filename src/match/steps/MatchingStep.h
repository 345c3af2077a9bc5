#pragma once

#include <vector>

#include "engine/tween/SequenceHandle.h"
#include "match/stage/enums/ItemType.h"
#include "match/steps/BaseStep.h"

class Board;
class Item;
class JellyMonEater;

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
    // A match of 3 or more jelly monsters recolours them all.
    void SetJellyMonCheck();
    // One refill pass.
    void Drop();
    // Nothing on the board is bursting, hitting a panel or falling.
    bool IsSettled() const;

  private:
    // The first hungry jelly monster of the match swallows the other pieces.
    void JellyMonEat(Item& monster, JellyMonEater& eater);
    Item* FlyingCopy(Board* b, std::vector<Item*>& copies);
    void ReturnCopies(const engine::SequenceHandle& seq, std::vector<Item*> copies);
};
