#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

// The least of a pop-up window: shown by Open (which runs OnInit), hidden by Close, which then runs
// the continuation set for this opening once.
class PopupWindow : public engine::Component {
  public:
    std::function<void()> CloseCall;  // run once by the next Close

    void Open();
    void Close();
    bool IsOpen() const;

    // The text of a text id in the current language ("" without the tables).
    static std::string Text(int textId);
    // Text 39, a blank and the stage being played.
    static std::string StageTitle();
    // The coins of a buy-price table entry (counted from 0 in table order); 0 when there is none.
    static int BuyPriceAt(int entry);

  protected:
    virtual void OnInit() {}
    // Close continuations shared by the stage windows: the same stage again, or back to the map.
    static void RestartStage();
    static void LeaveStage();
};
