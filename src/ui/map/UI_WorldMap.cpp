/*
 * Runs what happens on entering the stage map: at most one pop-up, ad requests, then the bar,
 * music and stage refresh. StartUI gathers the facts, lets ChooseEntryPopup pick and
 * ShowEntryPopup act, and finishes with MyDataSetting. isNextLevel marks an entry on the way to
 * the next stage, which skips the pop-up and the ad requests but not the refresh.
 */
#include "ui/map/UI_WorldMap.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/startup/GameManager.h"
#include "foundation/time/TimeManager.h"
#include "ui/StageItemManager.h"
#include "ui/WorldMapUI.h"
#include "ui/map/MapLinks.h"

void UI_WorldMap::OnDestroy() {
    // Leaves the pointer alone if it already names another screen.
    if (s_instance == this)
        s_instance = nullptr;
}

// The order of the tests is the priority, and the first match wins: with hot time and a daily
// reward both due, only hot time is chosen. It reads nothing but the facts passed in, so the
// choice has no side effects.
UI_WorldMap::EntryPopup UI_WorldMap::ChooseEntryPopup(const EntryFacts& f) {
    if (f.hotTime)
        return EntryPopup::HotTimeReward;
    if (f.dailyRewardDue)
        return EntryPopup::DailyReward;
    if (!f.adsRemoved && f.adRemoveDue)
        return EntryPopup::AdFree;
    if (!f.rated && f.totalnowStage < kRateStageLimit && f.rateStageReached)
        return EntryPopup::Rate;
    return EntryPopup::None;
}

// Facts whose manager is absent keep the defaults of EntryFacts, and the stage count falls back to
// 0.
UI_WorldMap::EntryFacts UI_WorldMap::CurrentFacts() const {
    EntryFacts f;
    const StageItemManager* map = StageItemManager::Instance();
    f.totalnowStage = map ? map->TotalnowStage : 0;
    if (const GameManager* gm = GameManager::Instance()) {
        f.adsRemoved = gm->m_GameData.AdsFreeChk;
        f.rated = gm->m_GameData.RateRecodeChk;
    }
    if (const TimeManager* time = TimeManager::Instance()) {
        f.hotTime = time->IsHotTime();
        f.dailyRewardDue = time->IsDailyReward();
        f.adRemoveDue = time->IsAdRemove();
        f.rateStageReached = time->IsRateStage(f.totalnowStage);
    }
    return f;
}

void UI_WorldMap::ShowEntryPopup(EntryPopup popup) {
    TimeManager* time = TimeManager::Instance();
    switch (popup) {
        case EntryPopup::HotTimeReward:
            if (time)
                time->HotTimeReward();
            break;
        case EntryPopup::DailyReward:
            MapLinks::OpenWindow("daily_reward_window");
            break;
        case EntryPopup::AdFree:
            MapLinks::OpenWindow("ad_free_window");
            if (time)
                time->SetAdRemove(true);
            break;
        case EntryPopup::Rate:
            MapLinks::OpenWindow("rate_window");
            if (time)
                time->SetRateStage();
            break;
        case EntryPopup::None:
            break;
    }
}

void UI_WorldMap::StartUI() {
    MapLinks::HideTopBanner();
    MapLinks::LogScreen("WorldMap Screen", -1);
    // Reset first, so an entry that skips the pop-ups doesn't keep the previous entry's choice.
    m_lastPopup = EntryPopup::None;
    if (!isNextLevel) {
        // Records what was chosen, not what appeared, since the result of opening the window isn't
        // passed back.
        m_lastPopup = ChooseEntryPopup(CurrentFacts());
        ShowEntryPopup(m_lastPopup);
        MapLinks::RequestInterstitial();
        if (!MapLinks::IsRewardedVideoReady())
            MapLinks::RequestRewardedVideo();
    }
    MyDataSetting();
    if (WorldMapUI::instance)
        WorldMapUI::instance->AdCoinSetting();
    // It holds for this entry only: a replay left by its next-stage button opens no stage, so nothing
    // else would clear it and every later entry would skip its pop-ups.
    isNextLevel = false;
}

// Refreshes the parts of the screen that exist. With a bar, the last step goes through its
// WorldmapStart; without one, the stage manager is started directly with its stored rewardstar, so
// the stages are still set up.
void UI_WorldMap::MyDataSetting() {
    WorldMapUI* bar = WorldMapUI::instance;
    if (bar)
        bar->UpdateAssets();
    // Without a TimeManager the shop event counts as off.
    if (bar)
        bar->ShopEvent(TimeManager::Instance() && TimeManager::Instance()->IsHotTime());
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayBGM("intro_bgm", true, true, 0.5f);
    if (bar)
        bar->WorldmapStart();
    else if (StageItemManager* map = StageItemManager::Instance())
        map->StageSartSetting(map->rewardstar);
}
