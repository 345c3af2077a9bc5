/*
 * Builds the window that presents a stage's goals before play. Build creates the component, lays
 * out the stage and mission labels, makes a fixed set of goal widgets and adds the ad and start
 * buttons. The component receives the labels, goals and ad button to fill or show them later.
 * Pressing the frame and pressing Play both end in Click_MissionPop.
 */
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "match/mission/MissionManager.h"
#include "ui/kit/UiKit.h"
#include "ui/windows/MissionWindow.h"
#include "ui/windows/WindowTemplates.h"
#include "ui/windows/templates/WindowKit.h"
#include "ui/windows/templates/WindowTemplateList.h"

namespace windowtemplates {

namespace {

constexpr int kTextMoreMoves = 400;
constexpr int kTextPlay = 368;  // "Start"
constexpr engine::Vec2 kFrame{580, 600};

void Build(engine::GameObject& root) {
    auto* window = root.AddComponent<MissionWindow>();
    engine::GameObject* body = windowkit::Body(root);
    const windowkit::FrameParts frame = windowkit::Frame(body, kFrame);
    window->m_title = frame.title;
    // A tap on the window closes it, as the start button does.
    windowkit::Clickable(frame.frame, kFrame, window, [window] { window->Click_MissionPop(); });
    window->m_stageLabel = windowkit::Label(body, "Stage", {0, 214, 0}, 44, {480, 56}, windowkit::kInk);
    window->m_missionTxt = windowkit::Label(body, "MissionText", {0, 152, 0}, 24, {480, 64}, windowkit::kInk);
    windowkit::Inset(body, "Goals", {0, 36, 0}, {510, 156});
    // One widget is made for every goal a stage may have, so the window only fills and shows them.
    // They all start hidden at the same point, so when several are shown they have to be moved
    // apart.
    for (int i = 0; i < MissionManager::MaxMissionCount; ++i) {
        GoalWidget goal;
        goal.root = uikit::MakeUiObject(root.scene(), "Goal" + std::to_string(i), body, {0, 50, 0});
        goal.icon = uikit::AddSprite(goal.root, "", {92, 92}, 3);
        goal.count = windowkit::Label(goal.root, "Count", {0, -60, 0}, 30, {110, 38}, windowkit::kInk);
        goal.root->SetActive(false);
        window->m_mission.push_back(goal);
    }
    const windowkit::ButtonParts ad =
        windowkit::Button(body, "AdButton", {0, -112, 0}, {300, 84}, windowkit::ButtonColour::Orange,
                          kTextMoreMoves, window, [window] { window->AdView(); });
    windowkit::Sprite(ad.button, "Icon", "icon_ad", {-100, 4, 0}, {58, 58});
    ad.text->gameObject().transform().SetLocalPosition({26, 4, 0});
    ad.text->SetSize({190, 52});
    window->m_adObject = ad.button;
    // Hidden from the start; the window shows it when the offer applies.
    window->m_adObject->SetActive(false);
    windowkit::Button(body, "Play", {0, -212, 0}, {300, 88}, windowkit::ButtonColour::Green, kTextPlay,
                      window, [window] { window->Click_MissionPop(); });
    // The length comes from the window class, so the clip and any timing in the window use one
    // number.
    windowkit::AddDropClose(root, MissionWindow::kCloseAniSeconds);
}

}  // namespace

void RegisterMissionWindow() {
    WindowTemplates::Register(WindowTemplatePath(WindowIds::mission_window), Build);
}

}  // namespace windowtemplates
