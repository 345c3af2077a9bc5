#pragma once

#include "match/board/Panel.h"

// Jam under the piece: never hit; it spreads from bursts and counts each time it spreads.
class JamPanel : public Panel {
  public:
    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    void Brust(Board* arroundRoot, Complete complete) override;
    // Jam has just spread onto this cell.
    void Create() override;
    void MissionApply() override;
};
