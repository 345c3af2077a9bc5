#pragma once

#include "pieces/items/SpecialItem.h"

// The bomb of an L: blasts the cells around it; with a line, a cross or another bomb it starts the
// pair's blast and takes the partner with it.
class BombItem : public SpecialItem {
  public:
    void Brust(Complete complete) override;
    bool CheckCombine(ItemType combinetype) override;
    void CombineBrust(ItemType combinetype, Complete complete) override;
    void MissionApply() override;
    void SetColor(ColorType color) override;
};
