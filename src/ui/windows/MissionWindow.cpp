#include "ui/windows/MissionWindow.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "foundation/core/Util.h"
#include "match/MatchManager.h"
#include "match/mission/MissionManager.h"
#include "match/stage/Stage.h"
#include "ui/UI_ThreeMatch.h"
#include "ui/windows/WindowAds.h"

namespace {

constexpr int kTextTitle = 42;
constexpr int kTextMission = 43;

// Hands the stage to play. A stage that already ended while the goals showed (no possible move at the
// start) stays ended.
void StartPlay() {
    MatchManager* match = MatchManager::Instance();
    if (!match || match->m_MatchState != MatchState::PrepareGame)
        return;
    match->TutorialCheck();
    match->SetMatchState(MatchState::Playing);
}

}  // namespace

void MissionWindow::OnInit() {
    m_isReward = false;
    if (m_title)
        m_title->text = Text(kTextTitle);
    if (m_missionTxt)
        m_missionTxt->text = Text(kTextMission);
}

void MissionWindow::OnEnable() {
    PopupWindow::OnEnable();
    // Opened again (a restart): the new attempt gets its own full look at the goals.
    StopTask(m_autoClose);
    m_autoClose = StartTask(co_Click_MissionPop());
}

void MissionWindow::OnDisable() {
    // Play starts when the window's own close ends, whether or not it had an animation; a window hidden
    // by CloseAll (a new stage) starts nothing.
    const bool handToPlay = IsClosing();
    PopupWindow::OnDisable();
    if (handToPlay)
        Mission_Pop();
}

void MissionWindow::MissioninfoSetting(const Stage& stage) {
    for (GoalWidget& goal : m_mission)
        if (goal.root)
            goal.root->SetActive(false);
    if (m_stageLabel)
        m_stageLabel->text = StageTitle();
    if (stage.missionInfo.empty()) {
        Util::Debug::LogError("미션이 세팅되어 있지 않습니다.!");
    } else {
        const size_t shown = std::min(stage.missionInfo.size(), m_mission.size());
        for (size_t i = 0; i < shown; ++i) {
            GoalWidget& goal = m_mission[i];
            if (goal.root) {
                goal.root->SetActive(true);
                engine::Vec3 at = goal.root->transform().LocalPosition();
                at.x = (static_cast<float>(i) - static_cast<float>(shown - 1) / 2) * m_slotStep;
                goal.root->transform().SetLocalPosition(at);
            }
            if (goal.icon)
                goal.icon->SetSprite(UI_ThreeMatch::GoalSpriteName(stage.missionInfo[i].kind));
            if (goal.count)
                goal.count->text = std::to_string(stage.missionInfo[i].count);
        }
    }
    if (m_adObject)
        m_adObject->SetActive(WindowAds::IsAdRewardedReady());
}

engine::Task MissionWindow::co_Click_MissionPop() {
    co_await engine::Seconds{kWaitSeconds};
    if (WindowAds::IsShowAd()) {
        while (WindowAds::IsShowAd())
            co_await engine::NextFrame{};
        co_await engine::Seconds{kWaitSeconds};
    }
    Close();
}

void MissionWindow::Click_MissionPop() {
    Close();
}

void MissionWindow::AdView() {
    if (!IsAccepting())
        return;
    if (!WindowAds::IsAdRewardedReady()) {
        Close();
        return;
    }
    StopTask(m_autoClose);
    m_isReward = false;
    engine::Ref<MissionWindow> self(this);
    WindowAds::ShowRewardedVideo("InGame", [self] {
        MissionWindow* window = self.Get();
        if (!window || !window->IsAccepting())
            return;  // the stage moved on while the ad played
        window->m_isReward = true;
        window->Close();
    });
}

void MissionWindow::Mission_Pop() {
    MissionManager* missions = MissionManager::Instance();
    if (m_isReward && missions) {
        m_isReward = false;
        missions->MoveAddCnt(MissionManager::MoveAddType::Continue, kRewardMoves, StartPlay);
        return;
    }
    StartPlay();
}
