#pragma once

#include <functional>

#include "match/mission/GameContinueType.h"
#include "ui/windows/PopupWindow.h"

namespace engine {
class UILabel;
}

// The continue offer after a loss on moves or on a time bomb: free up to stage 20, on the first fail
// for a rewarded ad (free when none is ready), else for coins. Giving up opens the game-over window.
class GameContinueWindow : public PopupWindow {
  public:
    // Scene settings.
    engine::UILabel* m_title = nullptr;
    engine::UILabel* m_infoTxt = nullptr;
    engine::UILabel* m_continueGoldLabel = nullptr;  // the price, or "Free"
    engine::UILabel* m_nowgold = nullptr;

    GameContinueType m_continueType = GameContinueType::MovePlus;
    int m_failCnt = 1;
    int m_continueGold = 0;
    // Shows a rewarded ad and calls back with whether it paid (the services layer sets it); unset:
    // no ad is ready.
    static inline std::function<bool(std::function<void()> reward)> ShowRewardedAd;
    // Opens the shop over the window when coins run short (the screens set it).
    static inline std::function<void()> OpenShop;
    static void ResetStatics();

    void SetUI(GameContinueType continueType, int failCnt);
    bool IsFree() const;
    void Click_Continue();
    void Click_EndGame();

  private:
    void ContinuCoinChk();
    void Apply();
};
