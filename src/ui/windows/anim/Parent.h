#pragma once

#include "ui/windows/anim/WindowCloseAni.h"

// Closes a window that has two ways out: CloseAni sets "TO_BOTTOM" (when there is an animator); the end
// events Popup_pop_WorldMap and Popup_pop_Game clear "TO_BOTTOM" and "COMEBACK_GAME".
class Parent : public WindowCloseAni {
  public:
    void Awake() override;
    void Popup_pop_WorldMap() { EndAni("TO_BOTTOM"); }
    void Popup_pop_Game() { EndAni("COMEBACK_GAME"); }

  protected:
    const char* CloseFlag() const override { return "TO_BOTTOM"; }
};
