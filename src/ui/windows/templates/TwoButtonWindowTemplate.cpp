/*
 * Builds the notice window with a refusing and an accepting button. The component must exist
 * before the shared layout runs, as that fills its fields. The layout's corner cross finds a
 * TwoButtonWindow and calls the same OnCloseClickButton as the red button here.
 */
#include "engine/scene/GameObject.h"
#include "ui/windows/TwoButtonWindow.h"
#include "ui/windows/WindowTemplates.h"
#include "ui/windows/templates/OneButtonLayout.h"
#include "ui/windows/templates/WindowKit.h"
#include "ui/windows/templates/WindowTemplateList.h"

namespace windowtemplates {

namespace {

constexpr int kTextOk = 404;
constexpr int kTextNoThanks = 405;

void Build(engine::GameObject& root) {
    auto* window = root.AddComponent<TwoButtonWindow>();
    engine::GameObject* body = OneButtonLayout(root, *window);
    // Two buttons 220 wide at x -125 and 125 leave a gap of 30 in the middle.
    windowkit::Button(body, "Close", {-125, -205, 0}, {220, 88}, windowkit::ButtonColour::Red, kTextNoThanks,
                      window, [window] { window->OnCloseClickButton(); });
    windowkit::Button(body, "OK", {125, -205, 0}, {220, 88}, windowkit::ButtonColour::Green, kTextOk, window,
                      [window] { window->OnOKClickButton(); });
}

}  // namespace

void RegisterTwoButtonWindow() {
    WindowTemplates::Register(WindowTemplatePath(WindowIds::two_button_window), Build);
}

}  // namespace windowtemplates
