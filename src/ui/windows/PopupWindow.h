#pragma once

#include <string>

#include "ui/windows/BackBaseWindow.h"

// What the game's windows share beyond the window system: texts of the table, the stage title, the
// buy-price entries and the continuations that leave or restart the stage. Its back key closes.
class PopupWindow : public BackBaseWindow {
  public:
    void BackButtonClick() override { Close(); }

    // Shows the window without a window manager and fills it (windows built outside a scene's manager).
    void Open();

    // The text of a text id in the current language ("" without the tables).
    static std::string Text(int textId);
    // Text 39, a blank and the stage being played.
    static std::string StageTitle();
    // The coins of a buy-price table entry (counted from 0 in table order); 0 when there is none.
    static int BuyPriceAt(int entry);
    static void PlaySound(const char* clip);

  protected:
    // Closes now, or after an interstitial when `showAd` (the ad closes first; the window may be gone).
    void CloseBehindInterstitial(bool showAd);
    // Close continuations shared by the stage windows: the same stage again, or back to the map.
    static void RestartStage();
    static void LeaveStage();
};
