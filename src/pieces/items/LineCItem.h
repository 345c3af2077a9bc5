#pragma once

#include "pieces/items/LineItem.h"

// The cross line blaster of a T or plus: clears both diagonals.
class LineCItem : public LineItem {
  protected:
    void FireAbility(AbilityRunner& runner) override;
    void FirePair(AbilityRunner& runner) override;
    MissionKind BaseGoal() const override;
    MissionKind PairGoal(ItemType partner) const override;
    bool IsPairPartner(ItemType type) const override;
};
