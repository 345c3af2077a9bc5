#pragma once

#include "engine/task/Task.h"
#include "match/board/Panel.h"
#include "match/stage/enums/ColorType.h"

// A coloured ring on an empty cell: it pulls in a resting plain piece of its colour from a cell it
// takes pieces from, turns it into a line piece and goes.
class RingPanel : public Panel {
  public:
    static constexpr float kFallLimit = 3;  // seconds a captured piece may take to land

    ColorType m_Color = ColorType::None;

    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    // `arroundRoot` is the cell to take the piece from; a cell without a resting plain piece of the
    // ring's colour is refused.
    void Brust(Board* arroundRoot, Complete complete) override;
    // Whether the ring may take the piece of `source` now.
    bool CanCapture(const Board* source) const;

    // A ring taken away mid-capture must not leave its cell marked busy.
    void OnDisable() override;

  private:
    engine::Task Co_Capture(Board* source);
    bool m_capturing = false;
};
