#include "ui/windows/GameResultWindow.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/startup/GameManager.h"
#include "foundation/store/SecurityPlayerPrefs.h"
#include "foundation/wallet/PlayerAssetManager.h"
#include "match/MatchManager.h"
#include "ui/StageItemManager.h"

namespace {

void PlayClick() {
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayEffect("play_click");
}

}  // namespace

void GameResultWindow::OnInit() {
    m_totalRewardGold = 0;
    const MatchManager* match = MatchManager::Instance();
    GameManager* gm = GameManager::Instance();
    const int stage = match ? match->m_StageIndex : 0;
    m_nowScore = match ? match->GameScore : 0;
    m_starCnt = match ? match->GetStarCount(m_nowScore) : 1;
    if (m_title)
        m_title->text = StageTitle();
    if (gm) {
        StageSaveData sd = gm->m_GameData.SSD_GetData(stage);
        m_bestScore = sd.BestScore;
        m_beforeStarCnt = sd.BestStartCnt;
        // Stored progress never goes down: a weaker replay keeps the old best.
        sd.BestScore = std::max(m_nowScore, sd.BestScore);
        sd.BestStartCnt = std::max(m_starCnt, sd.BestStartCnt);
        gm->m_GameData.SSD_Save(stage, sd);
        gm->m_GameData.SetBestStarCount(stage, sd.BestStartCnt, false);
        m_bestStarCnt = sd.BestStartCnt;
    } else {
        m_bestScore = 0;
        m_beforeStarCnt = 0;
        m_bestStarCnt = m_starCnt;
    }
    if (m_scoreLabel)
        m_scoreLabel->text = PlayerAssetManager::GroupDigits(m_nowScore);
    if (m_bestScoreLabel)
        m_bestScoreLabel->text = PlayerAssetManager::GroupDigits(std::max(m_bestScore, m_nowScore));
    for (size_t i = 0; i < m_stars.size(); ++i)
        if (m_stars[i])
            m_stars[i]->SetActive(static_cast<int>(i) < m_starCnt);
    rewardachive();
    NextStageSetting();
    if (m_coinLabel)
        m_coinLabel->text = "+" + std::to_string(m_totalRewardGold);
    SecurityPlayerPrefs::Save();
}

void GameResultWindow::rewardachive() {
    for (int i = 0; i < m_starCnt; ++i)
        if (i >= m_beforeStarCnt)
            m_totalRewardGold += BuyPriceAt(kStarCoinEntry + i);
    PlayerAssetManager& wallet = PlayerAssetManager::Instance();
    wallet.AddCoin(m_totalRewardGold, true);
    if (m_starCnt > m_beforeStarCnt) {
        const int added = m_starCnt - m_beforeStarCnt;
        wallet.AddStar(added, true);
        wallet.AddReservesCoin(added * PlayerAssetManager::RESERVES_COIN, true);
    }
}

void GameResultWindow::NextStageSetting() {
    GameManager* gm = GameManager::Instance();
    const MatchManager* match = MatchManager::Instance();
    if (!gm || !match)
        return;
    const StageItemManager* map = StageItemManager::Instance();
    const int lastStage = map ? map->LastStage : StageItemManager::kLastStage;
    GameData& data = gm->m_GameData;
    // Only a clear of the newest open stage opens the next one; the last stage opens none.
    if (match->m_StageIndex != data.CurrentStage + 1 || match->m_StageIndex >= lastStage)
        return;
    data.CurrentStage += 1;
    SecurityPlayerPrefs::SetInt("CurrentStage", data.CurrentStage);
}

void GameResultWindow::restartclick() {
    CloseCall = RestartStage;
    Close();
    PlayClick();
}

void GameResultWindow::nextlevelclick() {
    PlayClick();
    CloseCall = [] {
        MatchManager* match = MatchManager::Instance();
        if (!match)
            return;
        const int next = match->m_StageIndex + 1;
        match->EndGame();
        // Straight on when the next stage is open, else the player stays on the map.
        if (GameManager* gm = GameManager::Instance(); gm && next <= gm->m_GameData.CurrentStage + 1) {
            gm->SetGameState(GAMESTATE::ThreeMatch);
            gm->GameStart(next);
        }
    };
    Close();
}

void GameResultWindow::PlayExit() {
    CloseCall = LeaveStage;
    Close();
}
