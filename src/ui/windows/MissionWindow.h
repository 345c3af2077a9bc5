#pragma once

#include <vector>

#include "engine/task/Task.h"
#include "ui/GoalWidget.h"
#include "ui/windows/PopupWindow.h"

namespace engine {
class GameObject;
class UILabel;
}  // namespace engine
class Stage;

// The goals of the stage, shown before play. It closes on a tap, on the back key or kWaitSeconds after
// opening (longer while an ad covers the game); play starts when it has closed, after its closing
// animation when it has one, with 3 more moves when the player watched the offered ad.
class MissionWindow : public PopupWindow {
  public:
    static constexpr float kWaitSeconds = 3.0f;
    static constexpr float kCloseAniSeconds = 0.25f;  // the template's closing animation
    // From opening to play when nothing is pressed.
    static constexpr float kShowSeconds = kWaitSeconds + kCloseAniSeconds;
    static constexpr int kRewardMoves = 3;

    // Scene settings.
    engine::UILabel* m_title = nullptr;
    engine::UILabel* m_missionTxt = nullptr;
    engine::UILabel* m_stageLabel = nullptr;
    engine::GameObject* m_adObject = nullptr;
    std::vector<GoalWidget> m_mission;
    float m_slotStep = 124;  // the goal row's spacing; the shown slots are centred on the window

    bool m_isReward = false;

    void OnInit() override;
    void OnEnable() override;
    void OnDisable() override;
    void BackButtonClick() override { Click_MissionPop(); }

    // One goal slot per goal with its count; a stage without goals shows none (logged).
    void MissioninfoSetting(const Stage& stage);
    void Click_MissionPop();
    void AdView();
    // The end of the closing, with or without an animation: hands the stage to play.
    void Mission_Pop();

  private:
    engine::Task co_Click_MissionPop();
    engine::TaskHandle m_autoClose;
    bool m_popPending = false;  // closed by this window and not yet handed to play
};
