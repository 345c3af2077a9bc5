/*
 * Reports a lost stage when it opens and then leaves or restarts it. Both buttons store what
 * should happen next in CloseCall and then go through AdGate, which decides whether an
 * interstitial comes before the closing.
 */
#include "ui/windows/GameOverWindow.h"

#include "engine/ui/UILabel.h"
#include "foundation/startup/GameManager.h"
#include "match/MatchManager.h"
#include "ui/StageItemManager.h"
#include "ui/windows/WindowAds.h"

namespace {

constexpr int kTextInfo = 40;

bool InStage() {
    const GameManager* gm = GameManager::Instance();
    return gm && gm->GetGameState() == GAMESTATE::ThreeMatch;
}

}  // namespace

void GameOverWindow::OnInit() {
    // The stage being played, as the stage progress records it.
    const StageItemManager* map = StageItemManager::Instance();
    const MatchManager* match = MatchManager::Instance();
    // nowplaystage counts from 0, so index 6 is titled 7; the match's own index already counts
    // from 1.
    const int stage = map ? map->nowplaystage + 1 : match ? match->m_StageIndex : 0;
    if (m_title)
        m_title->text = Text(39) + " " + std::to_string(stage);
    if (m_infoTxt)
        m_infoTxt->text = Text(kTextInfo);
    if (MatchManager* m = MatchManager::Instance()) {
        m->Analytics_GameEnd(false);
        m->PlayTimeCheck();
    }
}

void GameOverWindow::AdGate() {
    // The interstitial's time gap is not asked here: every exit from a lost stage past the first ten.
    const StageItemManager* map = StageItemManager::Instance();
    // Without the map the newest index is 0, below the gate of 10, so no interstitial is asked
    // for.
    const int newest = map ? map->TotalnowStage : 0;
    CloseBehindInterstitial(!WindowAds::AdsRemoved() && newest >= kAdGateStageIndex);
}

void GameOverWindow::GameOverExit() {
    if (!IsAccepting() || WindowAds::IsShowAd())
        return;
    CloseCall = [] {
        // Checked when the window is hidden, as the game may have left the stage by then.
        if (InStage())
            LeaveStage();
    };
    AdGate();
}

void GameOverWindow::ReplayClick() {
    if (!IsAccepting() || WindowAds::IsShowAd())
        return;
    PlaySound("play_click");
    // Set before AdGate, since hiding the window consumes CloseCall.
    CloseCall = RestartStage;
    AdGate();
}
