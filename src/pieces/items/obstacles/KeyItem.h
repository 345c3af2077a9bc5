#pragma once

#include "match/board/Item.h"
#include "pieces/items/ObstacleCounts.h"

// A coloured piece that matches like a candy; its burst opens a layer of every bottle cage.
class KeyItem : public Item {
  public:
    // Active keys in the scene.
    static inline int& m_Count = ObstacleCounts::KeyCount;

    void Brust(Complete complete) override;
    // Hands every bottle cage of the board to this key, last cage first.
    void BottleBrust();
    void OnShow() override;
    void OnHide() override;
};
