#include "ui/UI_Main.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/UISprite.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/startup/GameManager.h"
#include "ui/StageItemManager.h"

void UI_Main::ShowBar(bool show) {
    if (m_loadingBar)
        m_loadingBar->gameObject().SetActive(show);
    if (m_loadingBarBg)
        m_loadingBarBg->SetActive(show);
}

void UI_Main::ProgressLoading() {
    if (m_loadingBar)
        m_loadingBar->fillAmount = 0;
    ShowBar(true);
    if (m_progressText)
        m_progressText->SetActive(false);
}

void UI_Main::ProgressState() {
    ++m_progressCount;
    // A maximum of 0 or less has no steps to show: the bar reads full.
    const float fill =
        m_progressMax > 0 ? static_cast<float>(m_progressCount) / static_cast<float>(m_progressMax) : 1;
    if (m_loadingBar)
        m_loadingBar->fillAmount = std::min(fill, 1.0f);
    if (m_progressCount >= kProgressTextFrom && m_progressText)
        m_progressText->SetActive(true);
}

void UI_Main::ProgressLoadingEnd() {
    if (m_progressText)
        m_progressText->SetActive(false);
    ShowBar(false);
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlayBGM("intro_bgm", true, true, 0.5f);
        sound->PlayEffect("play_click");
    }
    if (StageItemManager* map = StageItemManager::Instance())
        map->Init(false);
    GameManager* gm = GameManager::Instance();
    if (!gm)
        return;
    if (gm->m_GameData.GamePlayFirst) {
        gm->SetGameState(GAMESTATE::ThreeMatch);
        const int next = StageItemManager::Instance() ? StageItemManager::Instance()->TotalnowStage + 1 : 1;
        gm->GameStart(next);
    } else {
        gm->SetGameState(GAMESTATE::WorldMap);
    }
}
