#pragma once

#include "match/board/Item.h"

// Base of the special pieces a match leaves behind. Until their abilities arrive a special piece
// bursts like a plain one: the default burst effect, then done. It starts no combination yet.
class SpecialItem : public Item {
  public:
    void Brust(Complete complete) override;
    bool CheckCombine(ItemType combinetype) override;
    void CombineBrust(ItemType combinetype, Complete complete) override;
};
