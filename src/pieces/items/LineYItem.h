#pragma once

#include "pieces/items/LineItem.h"

// The vertical line blaster of four in a row: clears its column.
class LineYItem : public LineItem {
  protected:
    void FireAbility(AbilityRunner& runner) override;
    void FirePair(AbilityRunner& runner) override;
    MissionKind BaseGoal() const override;
    MissionKind PairGoal(ItemType partner) const override;
};
