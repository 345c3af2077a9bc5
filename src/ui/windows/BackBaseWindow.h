#pragma once

#include "ui/windows/BaseWindow.h"

// A window on the back-key stack: the back key calls BackButtonClick while it is the top live window.
class BackBaseWindow : public BaseWindow {
  public:
    virtual void BackButtonClick() = 0;
};
