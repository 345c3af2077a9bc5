#pragma once

#include "match/board/Item.h"
#include "pieces/items/ObstacleCounts.h"

// A coloured bear that climbs each turn (the bear steps move it); its burst counts for the bear goal.
class JellyBearItem : public Item {
  public:
    // Active bears in the scene.
    static inline int& m_Count = ObstacleCounts::JellyBearCount;

    void Brust(Complete complete) override;
    void MissionApply() override;
    void OnShow() override;
    void OnHide() override;
};
