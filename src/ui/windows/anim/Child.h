#pragma once

#include "ui/windows/anim/WindowCloseAni.h"

// Closes its window by lifting it away: CloseAni sets "TO_TOP"; the end event Popup_pop ends it.
class Child : public WindowCloseAni {
  public:
    void Awake() override;
    void Popup_pop() { EndAni("TO_TOP"); }

  protected:
    const char* CloseFlag() const override { return "TO_TOP"; }
};
