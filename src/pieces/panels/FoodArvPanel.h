#pragma once

#include "match/board/Panel.h"

// Marks the edge where food leaves the board; pulsed each time food is taken there.
class FoodArvPanel : public Panel {
  public:
    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    void Brust(Board* arroundRoot, Complete complete) override;
};
