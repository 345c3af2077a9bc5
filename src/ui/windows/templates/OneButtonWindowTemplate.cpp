/*
 * Builds the notice window with a single OK button. The shared layout fills the body and the
 * component's fields, so the component must be added before it is called. Build then adds the
 * button, centred at x 0 below the notice.
 */
#include "engine/scene/GameObject.h"
#include "ui/windows/OneButtonWindow.h"
#include "ui/windows/TwoButtonWindow.h"
#include "ui/windows/WindowTemplates.h"
#include "ui/windows/templates/OneButtonLayout.h"
#include "ui/windows/templates/WindowKit.h"
#include "ui/windows/templates/WindowTemplateList.h"

namespace windowtemplates {

namespace {

constexpr int kTextOk = 404;

void Build(engine::GameObject& root) {
    auto* window = root.AddComponent<OneButtonWindow>();
    engine::GameObject* body = OneButtonLayout(root, *window);
    windowkit::Button(body, "OK", {0, -205, 0}, {260, 88}, windowkit::ButtonColour::Green, kTextOk, window,
                      [window] { window->OnOKClickButton(); });
}

}  // namespace

void RegisterOneButtonWindow() {
    WindowTemplates::Register(WindowTemplatePath(WindowIds::one_button_window), Build);
}

}  // namespace windowtemplates
