/*
 * Builds the window shown when a game is lost, with one way to leave and one to play again. The
 * component goes on the root first, since the handlers capture it; the title and info labels are
 * handed to it to be filled, while the button captions come from fixed text ids. The corner cross
 * and the Exit button share GameOverExit.
 */
#include "engine/scene/GameObject.h"
#include "ui/windows/GameOverWindow.h"
#include "ui/windows/WindowTemplates.h"
#include "ui/windows/templates/WindowKit.h"
#include "ui/windows/templates/WindowTemplateList.h"

namespace windowtemplates {

namespace {

constexpr int kTextRetry = 204;
constexpr int kTextQuit = 37;
constexpr engine::Vec2 kFrame{560, 520};

void Build(engine::GameObject& root) {
    auto* window = root.AddComponent<GameOverWindow>();
    engine::GameObject* body = windowkit::Body(root);
    window->m_title = windowkit::Frame(body, kFrame).title;
    // The cross is centred 34 units in from the frame's top right corner: for 560 by 520 that is x
    // 246, y 226.
    windowkit::CloseButton(body, {kFrame.x / 2 - 34, kFrame.y / 2 - 34, 0}, window,
                           [window] { window->GameOverExit(); });
    windowkit::Inset(body, "Picture", {0, 90, 0}, {220, 170});
    windowkit::Sprite(body, "Heart", "icon_heart", {0, 90, 0}, {150, 150});
    window->m_infoTxt = windowkit::Label(body, "Info", {0, -50, 0}, 28, {480, 90}, windowkit::kInk);
    windowkit::Button(body, "Exit", {-125, -170, 0}, {220, 88}, windowkit::ButtonColour::Red, kTextQuit,
                      window, [window] { window->GameOverExit(); });
    windowkit::Button(body, "Replay", {125, -170, 0}, {220, 88}, windowkit::ButtonColour::Green, kTextRetry,
                      window, [window] { window->ReplayClick(); });
    windowkit::AddDropClose(root, 0.25f);
}

}  // namespace

void RegisterGameOverWindow() {
    WindowTemplates::Register(WindowTemplatePath(WindowIds::game_over_window), Build);
}

}  // namespace windowtemplates
