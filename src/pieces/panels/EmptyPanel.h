#pragma once

#include "match/board/Panel.h"

namespace engine {
class UIMask;
}

// A hole: no piece, no hit; its mask hides pieces passing behind it.
class EmptyPanel : public Panel {
  public:
    engine::UIMask* m_Mask = nullptr;  // template setting; may be null

    // Puts the mask's corner on the lower-left corner of the cell, whatever depth the panel lies at.
    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    void Brust(Board* arroundRoot, Complete complete) override;
};
