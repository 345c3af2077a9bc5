#pragma once

#include "engine/task/Task.h"
#include "pieces/items/SpecialItem.h"

// The colourless piece of five in a line: alone it bursts every piece of a random stage colour;
// swapped, it takes its partner's colour, turns that colour into the partner's special kind, or,
// with a second rainbow, clears the board. The abilities belong to the ability runner.
class RainbowItem : public SpecialItem {
  public:
    void Init(Board* board, ItemType type, ColorType color) override;
    void Brust(Complete complete) override;
    bool CheckCombine(ItemType combinetype) override;
    void CombineBrust(ItemType combinetype, Complete complete) override;
    void MissionApply() override;

  private:
    engine::Task Co_NextFrameComplete(Complete complete);
};
