/*
 * Fills the popup's labels and picture and runs its confirm action. The convenience forms turn
 * text ids and tool indexes into strings, and they all end in the string form of SetUI, the one
 * place that writes the labels, the sprite and m_oKButtonAction. The OK button and the back key
 * share OnOKClickButton, which runs the stored action and then closes, while ExitClick closes
 * without running it.
 */
#include "ui/windows/OneButtonWindow.h"

#include <utility>

#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace {

constexpr int kTextGet = 18;
constexpr int kTextCoinNotice = 250;
constexpr int kTextGotIt = 251;
// Indexed by tool. GetText checks against a literal 3, so the length here and that bound must
// change together.
constexpr int kTextToolNames[] = {48, 49, 50};
constexpr const char* kCoinImage = "gold_01";

// A negative id gives an empty text instead of a lookup, so the id forms can leave out a title or
// notice by passing -1.
std::string TextOrEmpty(int textId) {
    return textId < 0 ? std::string() : PopupWindow::Text(textId);
}

}  // namespace

std::string OneButtonWindow::ItemImage(int itemIdx) {
    static const char* const kImages[] = {"item_01", "item_02", "item_03"};
    return itemIdx >= 0 && itemIdx < 3 ? kImages[itemIdx] : "";
}

std::string OneButtonWindow::GetText(int itemIdx) {
    const std::string name = itemIdx >= 0 && itemIdx < 3 ? Text(kTextToolNames[itemIdx]) : std::string();
    return name + "\n" + Text(kTextGotIt);
}

void OneButtonWindow::SetUI(const std::string& titleText, const std::string& noticeText, int count,
                            const std::string& imageName, Action oKAction) {
    // Replaces whatever an earlier set-up left, including an action that never ran.
    m_oKButtonAction = std::move(oKAction);
    if (m_titleText)
        m_titleText->text = titleText;
    if (m_noticeText)
        m_noticeText->text = noticeText;
    // A count of 5 shows "+5" and 0 shows "+0"; a negative count blanks the line.
    if (m_countText)
        m_countText->text = count < 0 ? std::string() : "+" + std::to_string(count);
    // ItemImage returns an empty name for an unknown tool. Clearing the sprite then keeps the
    // previous set-up's picture from staying on screen.
    if (m_imageSprite) {
        if (imageName.empty())
            m_imageSprite->sprite = nullptr;
        else
            m_imageSprite->SetSprite(imageName);
    }
}

void OneButtonWindow::SetUI(int titleIndex, int noticeIndex, int count, const std::string& imageName,
                            Action oKAction) {
    SetUI(TextOrEmpty(titleIndex), TextOrEmpty(noticeIndex), count, imageName, std::move(oKAction));
}

void OneButtonWindow::SetUI(const std::string& titleText, const std::string& noticeText, int count,
                            int itemIdx, Action oKAction) {
    SetUI(titleText, noticeText, count, ItemImage(itemIdx), std::move(oKAction));
}

void OneButtonWindow::SetUI(int titleIndex, int noticeIndex, int count, int itemIdx, Action oKAction) {
    SetUI(titleIndex, noticeIndex, count, ItemImage(itemIdx), std::move(oKAction));
}

void OneButtonWindow::SetUIByItemGet(int count, int itemIdx, Action oKAction) {
    SetUI(Text(kTextGet), GetText(itemIdx), count, itemIdx, std::move(oKAction));
}

void OneButtonWindow::SetUIByCoin(int titleIndex, int noticeIndex, int count, Action oKAction) {
    SetUI(titleIndex, noticeIndex, count, std::string(kCoinImage), std::move(oKAction));
}

void OneButtonWindow::SetUIByCoinGet(int count, Action oKAction) {
    SetUI(Text(kTextGet), Text(kTextCoinNotice) + "\n" + Text(kTextGotIt), count, std::string(kCoinImage),
          std::move(oKAction));
}

void OneButtonWindow::OnOKClickButton() {
    if (!IsAccepting())
        return;  // closing already: the action ran once
    // The member is emptied before the call, so the action cannot run twice, and a new action that
    // it stores through SetUI is not wiped afterwards.
    if (auto action = std::exchange(m_oKButtonAction, nullptr))
        action();
    Close();
}

void OneButtonWindow::ExitClick() {
    Close();
}
