#pragma once

#include "pieces/panels/WarpPanel.h"

// The entry of a warp pair, on the edge pieces leave the cell by.
class WarpInPanel : public WarpPanel {
  public:
    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
};
