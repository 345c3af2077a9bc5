#pragma once

#include "ui/windows/PopupWindow.h"

namespace engine {
class UILabel;
}

// Ends a lost stage: sends the failure analytics and the play time when it opens, then replay or exit,
// behind an interstitial once the newest open stage index reaches 10 (never with ads removed).
class GameOverWindow : public PopupWindow {
  public:
    static constexpr int kAdGateStageIndex = 10;

    // Scene settings.
    engine::UILabel* m_title = nullptr;
    engine::UILabel* m_infoTxt = nullptr;

    void OnInit() override;
    void BackButtonClick() override { GameOverExit(); }

    void ReplayClick();
    void GameOverExit();

  private:
    void AdGate();
};
