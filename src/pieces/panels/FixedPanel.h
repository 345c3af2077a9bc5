#pragma once

#include "match/board/Panel.h"

// A block that fills its cell for good; its look is chosen by Defence.
class FixedPanel : public Panel {
  public:
    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    void Brust(Board* arroundRoot, Complete complete) override;
};
