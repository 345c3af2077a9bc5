#pragma once

#include "match/board/Item.h"
#include "pieces/items/ObstacleCounts.h"

// A colourless blocker, burst by the bursts beside it; counts for the donut goal.
class DonutItem : public Item {
  public:
    // Active donuts in the scene.
    static inline int& m_Count = ObstacleCounts::DonutCount;

    void Brust(Complete complete) override;
    void MissionApply() override;
    void OnShow() override;
    void OnHide() override;
};
