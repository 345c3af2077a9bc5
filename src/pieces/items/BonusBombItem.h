#pragma once

#include "pieces/items/BonusItem.h"

// The bonus bomb: bursting, it blasts its four side neighbours 0.3 s later and ends its burst then.
class BonusBombItem : public BonusItem {
  public:
    static constexpr float BlastDelay = 0.3f;

  protected:
    void FireAbility(AbilityRunner& runner) override;
    float CompleteDelay() const override { return BlastDelay; }
};
