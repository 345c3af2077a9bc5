/*
 * Builds the pause window: two sound switches above three stacked buttons. Widgets are handed to
 * the window component through the addresses of its fields, and presses reach it through pointers
 * to its member functions, so one helper and one loop serve all of them. The corner cross and the
 * Resume button both call resumeClick.
 */
#include "engine/scene/GameObject.h"
#include "ui/kit/UiKit.h"
#include "ui/windows/PauseWindow.h"
#include "ui/windows/WindowTemplates.h"
#include "ui/windows/templates/WindowKit.h"
#include "ui/windows/templates/WindowTemplateList.h"

namespace windowtemplates {

namespace {

constexpr int kTextSound = 402;
constexpr int kTextMusic = 403;
constexpr engine::Vec2 kFrame{540, 640};
constexpr engine::Vec2 kSwitch{110, 110};

// A switch with its on and off faces; the window shows one of them.
void Switch(engine::GameObject* body, PauseWindow* window, const char* name, float x, const char* sprite,
            int caption, engine::GameObject** on, engine::GameObject** off, void (PauseWindow::*toggle)()) {
    // The press area is on the parent of both faces, so the switch reacts the same way whichever
    // face is showing. Both faces are created active; the window has to hide one to match the
    // setting.
    engine::GameObject* obj = uikit::MakeUiObject(body->scene(), name, body, {x, 170, 0});
    windowkit::Clickable(obj, kSwitch, window, [window, toggle] { (window->*toggle)(); });
    *on = &windowkit::Sprite(obj, "On", std::string(sprite) + "_on", {}, kSwitch)->gameObject();
    *off = &windowkit::Sprite(obj, "Off", std::string(sprite) + "_off", {}, kSwitch)->gameObject();
    windowkit::TextLabel(obj, "Caption", {0, -76, 0}, caption, 24, {160, 34}, windowkit::kInk);
}

void Build(engine::GameObject& root) {
    auto* window = root.AddComponent<PauseWindow>();
    engine::GameObject* body = windowkit::Body(root);
    window->m_title = windowkit::Frame(body, kFrame).title;
    windowkit::CloseButton(body, {kFrame.x / 2 - 34, kFrame.y / 2 - 34, 0}, window,
                           [window] { window->resumeClick(); });
    windowkit::Inset(body, "Switches", {0, 150, 0}, {400, 190});
    Switch(body, window, "Effect", -90, "sound", kTextSound, &window->m_effectOn, &window->m_effectOff,
           &PauseWindow::EffectSoundSetting);
    Switch(body, window, "Music", 90, "music", kTextMusic, &window->m_bgSoundOn, &window->m_bgSoundOff,
           &PauseWindow::BGSoundSetting);
    // One row for each button: where its label is stored and what a press calls. The rows are 105
    // apart and the buttons 88 high, which leaves a gap of 17.
    const struct {
        const char* name;
        float y;
        windowkit::ButtonColour colour;
        engine::UILabel** label;
        void (PauseWindow::*click)();
    } buttons[] = {
        {"Resume", -10, windowkit::ButtonColour::Green, &window->m_resume, &PauseWindow::resumeClick},
        {"Replay", -115, windowkit::ButtonColour::Blue, &window->m_replay, &PauseWindow::Replay},
        {"Quit", -220, windowkit::ButtonColour::Orange, &window->m_quit, &PauseWindow::QuitClick},
    };
    for (const auto& b : buttons) {
        // Copied out of the row because the handler outlives this local table; a captured
        // reference to the row would dangle by the time of a press.
        auto click = b.click;
        *b.label =
            windowkit::Button(body, b.name, {0, b.y, 0}, {320, 88}, b.colour, -1, window, [window, click] {
                (window->*click)();
            }).text;
    }
}

}  // namespace

void RegisterPauseWindow() {
    WindowTemplates::Register(WindowTemplatePath(WindowIds::pause_window), Build);
}

}  // namespace windowtemplates
