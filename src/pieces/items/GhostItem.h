#pragma once

#include "pieces/items/SpecialItem.h"

// The ghost: bursting, or swapped with any piece, it rises and turns up to three plain pieces into
// bombs that go off; its own burst ends when that is over. It counts no goal.
class GhostItem : public SpecialItem {
  public:
    void Brust(Complete complete) override;
    bool CheckCombine(ItemType combinetype) override;
    void CombineBrust(ItemType combinetype, Complete complete) override;
};
