#pragma once

#include "ui/windows/OneButtonWindow.h"

// The one-button window with a second, closing button and its own action (the back key uses it).
class TwoButtonWindow : public OneButtonWindow {
  public:
    Action m_closeButtonAction;

    using OneButtonWindow::SetUI;
    void SetUI(const std::string& titleText, const std::string& noticeText, int count,
               const std::string& imageName, Action oKAction) override;
    void SetUI(int titleIndex, int noticeIndex, int count, const std::string& imageName, Action oKAction,
               Action closeAction);

    void BackButtonClick() override { OnCloseClickButton(); }
    void OnCloseClickButton();

  private:
    bool m_settingClose = false;  // inside the six-argument set-up, which keeps its close action
};
