#pragma once

#include <vector>

#include "match/mission/GameContinueType.h"
#include "ui/windows/PopupWindow.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
}  // namespace engine

// The continue offer after a loss on moves or on a time bomb: free up to stage 20, on the first fail
// for a rewarded ad (free when none is ready), else for coins. Giving up opens the game-over window.
// A continue is taken once: presses while the window closes, or a late ad reward, change nothing.
class GameContinueWindow : public PopupWindow {
  public:
    // How the offer is taken.
    enum class Offer { Free, RewardedAd, Coins };

    // Scene settings.
    engine::UILabel* m_nowgold = nullptr;  // its parent is the coin display group
    engine::UILabel* m_infoTxt = nullptr;
    engine::UILabel* m_Endgame = nullptr;
    engine::UILabel* m_keepPlay = nullptr;
    std::vector<engine::GameObject*> m_continueList;  // one picture per GameContinueType
    engine::UILabel* m_continueGoldLabel = nullptr;   // the price, or "FREE"
    engine::GameObject* m_continuGold = nullptr;      // the price group
    engine::UISprite* m_freeContinue = nullptr;       // the free-continue badge
    engine::UILabel* m_title = nullptr;

    GameContinueType m_continueType = GameContinueType::MovePlus;
    int m_failCnt = 1;
    int m_continueGold = 0;

    void BackButtonClick() override { Click_EndGame(); }

    void SetUI(GameContinueType continueType, int failCnt);
    // What a press on continue does now, for this stage and fail.
    Offer CurrentOffer() const;
    bool IsFree() const;
    void Click_Continue();
    void Click_EndGame();
    void SpecialiconClick() {}
    void nowGoldSetting();

  private:
    void ContinuCoinChk();
    void Apply();
    engine::GameObject* CoinGroup() const;
};
