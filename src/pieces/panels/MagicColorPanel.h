#pragma once

#include "match/board/Panel.h"

// Marks a cell whose piece changes colour every turn; the MagicColor step does the work.
class MagicColorPanel : public Panel {
  public:
    void Brust(Board* arroundRoot, Complete complete) override;
};
