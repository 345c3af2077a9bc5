#pragma once

#include "pieces/panels/WarpPanel.h"

// The exit of a warp pair, on the edge pieces enter the cell by.
class WarpOutPanel : public WarpPanel {
  public:
    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
};
