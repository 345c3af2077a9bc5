#pragma once

#include "match/board/Item.h"

// Bursts like a candy, then the cell turns it into an outcome drawn from the mystery odds table.
class MysteryItem : public Item {
  public:
    // Active mystery pieces in the scene, from being taken from the pool to being given back.
    static inline int m_Count = 0;

    void Brust(Complete complete) override;
    bool CheckCombine(ItemType combinetype) override;
    void CombineBrust(ItemType combinetype, Complete complete) override;
    void OnShow() override { ++m_Count; }
    void OnHide() override { --m_Count; }
};
