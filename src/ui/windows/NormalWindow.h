#pragma once

#include "ui/windows/BackBaseWindow.h"

// A window with nothing to fill: it only closes.
class NormalWindow : public BackBaseWindow {
  public:
    void BackButtonClick() override { ExitClick(); }
    void ExitClick() { Close(); }
};
