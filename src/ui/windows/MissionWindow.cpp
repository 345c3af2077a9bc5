#include "ui/windows/MissionWindow.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "foundation/core/Util.h"
#include "match/MatchManager.h"
#include "match/stage/Stage.h"
#include "ui/UI_ThreeMatch.h"

void MissionWindow::MissioninfoSetting(const Stage& stage) {
    if (stage.missionInfo.empty())
        Util::Debug::LogError("mission window: the stage has no goals");
    if (m_stageLabel)
        if (const MatchManager* match = MatchManager::Instance())
            m_stageLabel->text = match->GetStageText();
    for (size_t i = 0; i < m_goalIcons.size(); ++i) {
        GoalWidget& goal = m_goalIcons[i];
        const bool shown = i < stage.missionInfo.size();
        if (goal.root)
            goal.root->SetActive(shown);
        if (!shown)
            continue;
        if (goal.icon)
            goal.icon->SetSprite(UI_ThreeMatch::GoalSpriteName(stage.missionInfo[i].kind));
        if (goal.count)
            goal.count->text = std::to_string(stage.missionInfo[i].count);
    }
}

void MissionWindow::Open() {
    m_closing = false;
    gameObject().SetActive(true);
    StopAllTasks();  // a window opened again restarts its time
    StartTask(AutoClose());
}

bool MissionWindow::IsOpen() const {
    return gameObject().ActiveSelf() && !m_closing;
}

engine::Task MissionWindow::AutoClose() {
    co_await engine::Seconds{kShowSeconds};
    Close();
}

void MissionWindow::Close() {
    if (!IsOpen())
        return;
    m_closing = true;
    gameObject().SetActive(false);
    // A stage that already ended while the goals showed (no possible move at the start) stays ended.
    MatchManager* match = MatchManager::Instance();
    if (match && match->m_MatchState == MatchState::PrepareGame) {
        match->TutorialCheck();
        match->SetMatchState(MatchState::Playing);
    }
}
