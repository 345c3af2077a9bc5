#pragma once

#include "match/board/Item.h"
#include "pieces/items/IRainbowBurst.h"

// The plain candy of one of the six colours: fills the board and makes every match.
class NormalItem : public Item, public IRainbowBurst {
  public:
    bool m_isRainbowBurst = false;

    // Nothing without burst scoring; times the combo count for a combo burst.
    int GetDestoryScore(bool combo) override;
    void Brust(Complete complete) override;
    // A candy never starts a combination; a rainbow partner does.
    bool CheckCombine(ItemType combinetype) override;
    void CombineBrust(ItemType combinetype, Complete complete) override;
    // The colour goal, once.
    void MissionApply() override;

    bool isRainbowBurst() const override { return m_isRainbowBurst; }
    void isRainbowBurst(bool value) override { m_isRainbowBurst = value; }
    void RainbowBurstEffect() override;

  private:
    engine::Vec3 CellPosition() const;
};
