#pragma once

#include "match/board/Panel.h"
#include "match/stage/enums/ColorType.h"

// A coloured cracker in place of a piece: breaks at once under a direct hit, or when a piece of its
// colour bursts next to it.
class CrackerPanel : public Panel {
  public:
    ColorType m_Color = ColorType::None;

    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    void Brust(Board* arroundRoot, Complete complete) override;
    void MissionApply() override;
};
