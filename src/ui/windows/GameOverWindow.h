#pragma once

#include "ui/windows/PopupWindow.h"

namespace engine {
class UILabel;
}

// Ends a lost stage: sends the failure analytics and the play time when it opens, then replay or exit.
class GameOverWindow : public PopupWindow {
  public:
    engine::UILabel* m_title = nullptr;  // scene setting

    void ReplayClick();
    void GameOverExit();

  protected:
    void OnInit() override;
};
