#include "ui/windows/GameOverWindow.h"

#include "engine/ui/UILabel.h"
#include "foundation/sound/SoundManager.h"
#include "match/MatchManager.h"

void GameOverWindow::OnInit() {
    if (m_title)
        m_title->text = StageTitle();
    if (MatchManager* match = MatchManager::Instance()) {
        match->Analytics_GameEnd(false);
        match->PlayTimeCheck();
    }
}

void GameOverWindow::ReplayClick() {
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayEffect("play_click");
    CloseCall = RestartStage;
    Close();
}

void GameOverWindow::GameOverExit() {
    CloseCall = LeaveStage;
    Close();
}
