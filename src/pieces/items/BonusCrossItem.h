#pragma once

#include "pieces/items/BonusItem.h"

// The bonus cross: bursting, it hits its cell and its four diagonal neighbours and ends its burst on
// the next frame.
class BonusCrossItem : public BonusItem {
  protected:
    void FireAbility(AbilityRunner& runner) override;
    float CompleteDelay() const override { return 0; }
};
