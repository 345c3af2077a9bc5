#pragma once

#include "ui/windows/anim/WindowCloseAni.h"

// Closes its window by dropping it: CloseAni sets "TO_BOTTOM"; the clip's end event Popup_pop ends it.
class Banner : public WindowCloseAni {
  public:
    void Awake() override;
    void Popup_pop() { EndAni("TO_BOTTOM"); }

  protected:
    const char* CloseFlag() const override { return "TO_BOTTOM"; }
};
