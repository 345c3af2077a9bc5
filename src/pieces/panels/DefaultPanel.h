#pragma once

#include "match/board/Panel.h"

// The plain floor of a playable cell, kept apart from the cell's stack. Floors form a checkerboard.
class DefaultPanel : public Panel {
  public:
    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    void Brust(Board* arroundRoot, Complete complete) override;
    // Ignores def: entry 1 where the cell's X - Y is odd, entry 0 where it is even.
    void SetSprite(int def) override;
};
