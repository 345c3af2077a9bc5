#pragma once

#include "pieces/items/SpecialItem.h"

// The bonus bomb that bonus time leaves on a plain piece. Its score grows with every bonus
// burst of the stage; until its ability arrives it bursts like a plain piece.
class BonusBombItem : public SpecialItem {
  public:
    int GetDestoryScore(bool combo) override;
};
