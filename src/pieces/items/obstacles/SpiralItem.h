#pragma once

#include "match/board/Item.h"
#include "pieces/items/ObstacleCounts.h"

// A colourless blocker that stops a line shot after it; burst by the bursts beside it and counts for
// the spiral goal.
class SpiralItem : public Item {
  public:
    // Active spirals in the scene.
    static inline int& m_Count = ObstacleCounts::SpiralCount;

    void Brust(Complete complete) override;
    void MissionApply() override;
    void OnShow() override;
    void OnHide() override;
};
