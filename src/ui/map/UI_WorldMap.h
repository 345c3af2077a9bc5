#pragma once

#include "foundation/startup/UI_Base.h"

// The stage map screen's root. Each time the map is shown: at most one pop-up (hot-time reward,
// daily reward, ad-free offer or rating request), ad preloading, the top bar, the map music and the
// stars of the game just played.
class UI_WorldMap : public UI_Base {
  public:
    // The one pop-up of an entry.
    enum class EntryPopup : int { None, HotTimeReward, DailyReward, AdFree, Rate };
    // What decides it.
    struct EntryFacts {
        bool hotTime = false;
        bool dailyRewardDue = false;
        bool adsRemoved = false;
        bool adRemoveDue = false;
        bool rated = false;
        int totalnowStage = 0;
        bool rateStageReached = false;
    };
    static constexpr int kRateStageLimit = 100;  // no rating request from this newest stage index on

    static UI_WorldMap* Instance() { return s_instance; }

    // The player left the result window with its next-stage button: the entry skips its pop-ups and
    // ad preloading.
    bool isNextLevel = false;

    UI_WorldMap() { m_GameState = GAMESTATE::WorldMap; }
    void Awake() override { s_instance = this; }
    void OnDestroy() override;

    void StartUI() override;
    void EndUI() override {}
    // Refreshes the bar and starts the star display of the game just played.
    void MyDataSetting();

    static EntryPopup ChooseEntryPopup(const EntryFacts& facts);
    // The pop-up of the last entry (None when skipped or when nothing was due).
    EntryPopup LastEntryPopup() const { return m_lastPopup; }

  private:
    EntryFacts CurrentFacts() const;
    void ShowEntryPopup(EntryPopup popup);

    static inline UI_WorldMap* s_instance = nullptr;
    EntryPopup m_lastPopup = EntryPopup::None;
};
