#pragma once

#include <functional>
#include <string>

#include "ui/windows/PopupWindow.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

// A message with one confirm button: a title, a notice, an amount line and a picture. Openers set it up
// right after opening through the SetUI family; the confirm action runs at most once per set-up.
class OneButtonWindow : public PopupWindow {
  public:
    using Action = std::function<void()>;

    // Scene settings.
    engine::UILabel* m_titleText = nullptr;
    engine::UILabel* m_noticeText = nullptr;
    engine::UILabel* m_countText = nullptr;
    engine::UISprite* m_imageSprite = nullptr;

    Action m_oKButtonAction;

    void BackButtonClick() override { OnOKClickButton(); }

    // The string form does the work; the others compute its arguments and call it through the table.
    virtual void SetUI(const std::string& titleText, const std::string& noticeText, int count,
                       const std::string& imageName, Action oKAction);
    virtual void SetUI(int titleIndex, int noticeIndex, int count, const std::string& imageName,
                       Action oKAction);
    virtual void SetUI(const std::string& titleText, const std::string& noticeText, int count, int itemIdx,
                       Action oKAction);
    virtual void SetUI(int titleIndex, int noticeIndex, int count, int itemIdx, Action oKAction);
    virtual void SetUIByItemGet(int count, int itemIdx, Action oKAction);
    virtual void SetUIByCoin(int titleIndex, int noticeIndex, int count, Action oKAction);
    virtual void SetUIByCoinGet(int count, Action oKAction);

    // The tool's name, a line break, then text 251; an empty first line for an unknown tool.
    static std::string GetText(int itemIdx);
    // "item_01".."item_03" for tools 0..2, empty otherwise.
    static std::string ItemImage(int itemIdx);

    void OnOKClickButton();
    void ExitClick();
    void Show() {}
};
