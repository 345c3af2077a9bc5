#include "ui/windows/GameContinueWindow.h"

#include "engine/core/Object.h"

#include "engine/ui/UILabel.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/wallet/PlayerAssetManager.h"
#include "match/MatchManager.h"
#include "match/mission/MissionManager.h"
#include "match/stage/MatchDefine.h"
#include "ui/windows/WindowManager.h"

namespace {

constexpr int kTextMovesInfo = 44;
constexpr int kTextTimeBombInfo = 47;
constexpr int kTextFree = 355;

void PlayClick() {
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlayEffect("play_click");
        sound->PlayEffect("buy");
    }
}

}  // namespace

void GameContinueWindow::ResetStatics() {
    ShowRewardedAd = nullptr;
    OpenShop = nullptr;
}

bool GameContinueWindow::IsFree() const {
    const MatchManager* match = MatchManager::Instance();
    return !match || match->m_StageIndex <= MatchDefine::GameContinueFreeStageMax;
}

void GameContinueWindow::SetUI(GameContinueType continueType, int failCnt) {
    m_continueType = continueType;
    m_failCnt = failCnt;
    m_continueGold = BuyPriceAt(failCnt == 1 ? 1 : failCnt == 2 ? 2 : 3);
    if (m_title)
        m_title->text = StageTitle();
    if (m_infoTxt)
        m_infoTxt->text = Text(static_cast<int>(continueType) <= 2 ? kTextMovesInfo : kTextTimeBombInfo);
    if (m_continueGoldLabel)
        m_continueGoldLabel->text =
            IsFree() ? Text(kTextFree) : PlayerAssetManager::GroupDigits(m_continueGold);
    if (m_nowgold)
        m_nowgold->text = PlayerAssetManager::Instance().GetCoinSting();
}

void GameContinueWindow::Click_Continue() {
    PlayClick();
    if (!IsFree()) {
        if (m_failCnt != 1) {
            ContinuCoinChk();
            return;
        }
        // The first fail above the free stages: a rewarded ad when one is ready, else free.
        // The reward may come after the window's scene is gone: a checked handle, not `this`.
        engine::Ref<GameContinueWindow> self(this);
        if (ShowRewardedAd && ShowRewardedAd([self] {
                if (GameContinueWindow* window = self.Get())
                    window->Apply();
            }))
            return;
    }
    Apply();
}

void GameContinueWindow::ContinuCoinChk() {
    PlayerAssetManager& wallet = PlayerAssetManager::Instance();
    if (!wallet.IsCoin(m_continueGold)) {
        if (OpenShop)
            OpenShop();
        return;  // the offer stays open
    }
    wallet.SubCoin(m_continueGold, true);
    Apply();
}

void GameContinueWindow::Apply() {
    if (!IsOpen())
        return;  // an ad reward after the window was given up
    Close();
    if (MissionManager* missions = MissionManager::Instance())
        missions->ContinueBonus(m_continueType);
}

void GameContinueWindow::Click_EndGame() {
    PlayClick();
    Close();
    if (WindowManager* windows = WindowManager::Instance())
        windows->OpenGameOverWindow();
}
