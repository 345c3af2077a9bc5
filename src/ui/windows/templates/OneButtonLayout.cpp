/*
 * Lays out the part that two window kinds have in common and stores the widgets in the fields of
 * OneButtonWindow. It must run after the window component is on the root, and the caller adds its
 * buttons to the returned body.
 */
#include "ui/windows/templates/OneButtonLayout.h"

#include "engine/scene/GameObject.h"
#include "ui/windows/TwoButtonWindow.h"
#include "ui/windows/templates/WindowKit.h"

namespace windowtemplates {

namespace {

constexpr engine::Vec2 kFrame{540, 560};

}  // namespace

engine::GameObject* OneButtonLayout(engine::GameObject& root, OneButtonWindow& window) {
    engine::GameObject* body = windowkit::Body(root);
    window.m_titleText = windowkit::Frame(body, kFrame).title;
    OneButtonWindow* w = &window;
    // The window's real type is tested at the press, so one layout serves both kinds without being
    // told which it got.
    windowkit::CloseButton(body, {kFrame.x / 2 - 34, kFrame.y / 2 - 34, 0}, w, [w] {
        if (auto* two = dynamic_cast<TwoButtonWindow*>(w))
            two->OnCloseClickButton();
        else
            w->ExitClick();
    });
    windowkit::Inset(body, "Picture", {0, 110, 0}, {220, 180});
    window.m_imageSprite = windowkit::Sprite(body, "Image", "", {0, 118, 0}, {150, 150});
    window.m_countText = windowkit::Label(body, "Count", {0, -8, 0}, 44, {300, 56}, windowkit::kInk);
    window.m_noticeText = windowkit::Label(body, "Notice", {0, -96, 0}, 26, {470, 100}, windowkit::kInk);
    windowkit::AddLiftClose(root, 0.25f);
    return body;
}

}  // namespace windowtemplates
