#pragma once

#include "engine/task/Task.h"
#include "match/board/Item.h"
#include "match/stage/enums/MissionKind.h"
#include "pieces/items/ObstacleCounts.h"

// One of the six food pieces: it is not burst but taken on a food-arrival cell, where it counts for
// its food goal.
class FoodItem : public Item {
  public:
    static constexpr float kTakeTime = 0.5f;

    // Active food pieces in the scene.
    static inline int& m_Count = ObstacleCounts::FoodCount;

    // The goal a food kind counts for; None for a kind that is no food.
    static MissionKind FoodKind(ItemType type);

    void Brust(Complete complete) override;
    void Take(Complete complete) override;
    void MissionApply() override;
    void OnShow() override;
    void OnHide() override;

  private:
    engine::Task Co_Take(Complete complete);
};
