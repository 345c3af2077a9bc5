#pragma once

#include "match/board/Item.h"
#include "pieces/items/ObstacleCounts.h"

// A coloured piece that matches like a candy and changes colour every turn (the chameleon step
// recolours it); it counts for no goal.
class ChameleonItem : public Item {
  public:
    // Active chameleons in the scene.
    static inline int& m_Count = ObstacleCounts::ChameleonCount;

    void Brust(Complete complete) override;
    void OnShow() override;
    void OnHide() override;
};
