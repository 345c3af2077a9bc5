/*
 * Adds the closing answer to the one-button window. The flag m_settingClose tells the two set-ups
 * apart, so a close action lives only as long as the set-up that brought it.
 */
#include "ui/windows/TwoButtonWindow.h"

#include <utility>

void TwoButtonWindow::SetUI(const std::string& titleText, const std::string& noticeText, int count,
                            const std::string& imageName, Action oKAction) {
    // A set-up of the one-button family leaves no close action behind.
    if (!m_settingClose)
        m_closeButtonAction = nullptr;
    OneButtonWindow::SetUI(titleText, noticeText, count, imageName, std::move(oKAction));
}

void TwoButtonWindow::SetUI(int titleIndex, int noticeIndex, int count, const std::string& imageName,
                            Action oKAction, Action closeAction) {
    m_closeButtonAction = std::move(closeAction);
    // The flag must be up before the base set-up, which may pass through the overload above and
    // would otherwise clear the action just stored.
    m_settingClose = true;
    OneButtonWindow::SetUI(titleIndex, noticeIndex, count, imageName, std::move(oKAction));
    m_settingClose = false;
}

void TwoButtonWindow::OnCloseClickButton() {
    if (!IsAccepting())
        return;
    // Both actions are emptied before the call, so neither can run a second time.
    auto action = std::exchange(m_closeButtonAction, nullptr);
    m_oKButtonAction = nullptr;
    if (action)
        action();
    ExitClick();
}
