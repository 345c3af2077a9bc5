/*
 * Draws one stage button from its own copy of the stage data and plays the star display after a
 * win. StarDisplay stores the new count, then either NowPlay settles everything at once or the
 * IStarDisplay task does it with pauses. Both routes end in the manager's NextStageMove, and a
 * slow display cut short by recycling or hiding reaches it through FinishStarDisplay.
 * m_starShowing and m_pendingGold carry the state that lets the box be paid once whichever way the
 * display ends.
 */
#include "ui/map/StageItem.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/startup/GameManager.h"
#include "foundation/wallet/PlayerAssetManager.h"
#include "ui/StageItemManager.h"
#include "ui/map/MapLinks.h"
#include "ui/map/UI_WorldMap.h"

bool StageItem::isNextPlayButtonClick = true;

namespace {

constexpr int kStagesPerBackground = 8;
const engine::Color kLockedNumber{0.5f, 0.5f, 0.5f, 1};

void Show(engine::GameObject* go, bool shown) {
    if (go)
        go->SetActive(shown);
}

void PlayEffect(const char* clip) {
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayEffect(clip);
}

}  // namespace

void StageItem::Start() {
    if (StageData.StageNum > 0)
        Apply();
}

void StageItem::Init(const ::StageData* data) {
    if (!data) {
        gameObject().SetActive(false);
        return;
    }
    // A row recycled by a scroll while its stars still come: the display belongs to the stage shown
    // so far and ends before the button takes another.
    if (m_starShowing && data->StageNum != StageData.StageNum) {
        // The task is stopped first so it can't resume and advance the map a second time.
        // Finishing must also come before the copy below, because it settles the gold box of the
        // stage still held in StageData.
        StopTask(m_starTask);
        FinishStarDisplay();
    }
    StageData = *data;
    Apply();
}

void StageItem::Apply() {
    if (m_BackSprite && !m_backAtlasName.empty()) {
        // Stages 1 to 8 give block 0 and stage 9 gives block 1. With three names, stage 25 is
        // block 3 and wraps to the first. The max keeps stage 0 from going negative before the
        // cast to an unsigned type.
        const size_t block = static_cast<size_t>(std::max(StageData.StageNum - 1, 0) / kStagesPerBackground);
        m_BackSprite->SetSprite(m_backAtlasName[block % m_backAtlasName.size()]);
    }
    const bool open = StageData.StageOpne;
    Show(m_Cover, !open);
    Show(m_StarObj, open);
    Show(m_Back, open);
    if (m_StageNum) {
        m_StageNum->color = open ? engine::Color::White() : kLockedNumber;
        m_StageNum->text = std::to_string(StageData.StageNum);
    }
    if (m_StageNumShadow)
        m_StageNumShadow->text = std::to_string(StageData.StageNum);
    const StageItemManager* map = StageItemManager::Instance();
    // The highlight sits on the stage after the last cleared one: with TotalnowStage 4 it is stage
    // 5. It stays hidden while a new clear is still being shown.
    Show(m_Select, map && !map->IsNewStageClear && StageData.StageNum == map->TotalnowStage + 1);
    Show(m_GoldBox, StageData.isGoldBox && !StageData.isGoldBoxOpen);
    for (size_t i = 0; i < m_Stars.size(); ++i)
        ShowStar(i, static_cast<int>(i) < StageData.StarCount);
    gameObject().SetActive(true);
}

void StageItem::ShowStar(size_t index, bool shown) {
    if (index < m_Stars.size() && m_Stars[index])
        m_Stars[index]->gameObject().SetActive(shown);
}

// IsTouch is false while the stars are being shown slowly, so a tap in that time starts nothing.
void StageItem::OnStageStartButtonClick() {
    GameManager* gm = GameManager::Instance();
    // A locked stage has nothing to play; the cover says so.
    if (!gm || !gm->IsTouch || !StageData.StageOpne)
        return;
    PlayEffect("play_click");
    gm->SetGameState(GAMESTATE::ThreeMatch);
    gm->GameStart(StageData.StageNum);
}

void StageItem::StarDisplay(int starCount) {
    const int old = StageData.StarCount;
    StageData.StarCount = starCount;
    // The button holds only a copy, so the manager's entry is updated too. Otherwise the next Init
    // from that entry would bring the old count back.
    if (StageItemManager* map = StageItemManager::Instance())
        if (::StageData* entry = map->Entry(StageData.StageNum))
            entry->StarCount = starCount;
    if (isNextPlayButtonClick)
        NowPlay(old);
    else
        m_starTask = StartTask(IStarDisplay(old));
}

void StageItem::NowPlay(int startStar) {
    // The flag is shared by all buttons and serves one display; the next win is shown slowly
    // unless it is set again.
    isNextPlayButtonClick = false;
    if (UI_WorldMap* root = UI_WorldMap::Instance())
        root->isNextLevel = false;
    if (StageItemManager* map = StageItemManager::Instance())
        map->NextStageMove();
    // Marks below the old count are already lit, so going from 2 to 3 stars touches only index 2.
    for (size_t i = static_cast<size_t>(std::max(startStar, 0)); i < m_Stars.size(); ++i)
        ShowStar(i, static_cast<int>(i) < StageData.StarCount);
    if (StageData.isGoldBox && !StageData.isGoldBoxOpen) {
        OpenGoldBox();
        PlayerAssetManager::Instance().AddCoin(StageData.Gold, true);
    }
}

// Marks the box open in both the copy and the manager's entry, but pays nothing. Callers read
// isGoldBoxOpen before calling this and hand over the gold themselves.
void StageItem::OpenGoldBox() {
    StageData.isGoldBoxOpen = true;
    if (StageItemManager* map = StageItemManager::Instance())
        if (::StageData* entry = map->Entry(StageData.StageNum))
            entry->isGoldBoxOpen = true;
    Show(m_GoldBox, false);
}

void StageItem::OnDisable() {
    FinishStarDisplay();  // the map was hidden mid-display
}

void StageItem::FinishStarDisplay() {
    if (!m_starShowing)
        return;
    // Cleared before anything else, so a call that comes back here through Init or OnDisable
    // returns at once and pays nothing twice.
    m_starShowing = false;
    if (GameManager* gm = GameManager::Instance())
        gm->IsTouch = true;
    // Two moments of interruption meet here. If the stars were still coming, the box is opened and
    // its gold noted now; if the box was already open and waiting, m_pendingGold still holds the
    // sum.
    if (StageData.isGoldBox && !StageData.isGoldBoxOpen) {
        OpenGoldBox();
        m_pendingGold = StageData.Gold;
    }
    if (m_pendingGold > 0)
        PlayerAssetManager::Instance().AddCoin(m_pendingGold, true);
    m_pendingGold = 0;
    if (StageItemManager* map = StageItemManager::Instance())
        map->NextStageMove();
}

engine::Task StageItem::IStarDisplay(int startStar) {
    m_starShowing = true;
    if (GameManager* gm = GameManager::Instance())
        gm->IsTouch = false;
    // With three marks, going from 1 to 3 stars lights indices 1 and 2 and takes 0.6 seconds.
    for (size_t i = static_cast<size_t>(std::max(startStar, 0)); i < m_Stars.size(); ++i) {
        ShowStar(i, static_cast<int>(i) < StageData.StarCount);
        PlayEffect("star_c");
        co_await engine::Seconds{kStarStepSeconds};
    }
    if (GameManager* gm = GameManager::Instance())
        gm->IsTouch = true;
    if (StageData.isGoldBox && !StageData.isGoldBoxOpen) {
        OpenGoldBox();
        // Covers the pause below: the box already counts as open, so this sum is the only record
        // that its coins are still owed. It is zeroed before the gift is handed over, so a later
        // finish can't pay it again.
        m_pendingGold = StageData.Gold;
        co_await engine::Seconds{kGoldBoxDelaySeconds};
        m_pendingGold = 0;
        MapLinks::OpenSpecialGift(StageData.Gold);
    }
    // Lowered before the map advances, so a refresh or hide caused by that step doesn't finish
    // this display again.
    m_starShowing = false;
    if (StageItemManager* map = StageItemManager::Instance())
        map->NextStageMove();
}
