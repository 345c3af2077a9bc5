#pragma once

#include "pieces/items/LineItem.h"

// The horizontal line blaster of four in a column: clears its row.
class LineXItem : public LineItem {
  protected:
    void FireAbility(AbilityRunner& runner) override;
    void FirePair(AbilityRunner& runner) override;
    MissionKind BaseGoal() const override;
    MissionKind PairGoal(ItemType partner) const override;
};
