#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/task/Task.h"
#include "ui/windows/PopupWindow.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
class UITweener;
}  // namespace engine

// The result of a clear. Opening does all the bookkeeping at once, before any animation: the stars
// of the clear, the stage record (best score and best stars never go down), the star coins for every
// star above the old best, the new stars into the wallet and the reserve box, and the stage progress.
// Then the stars are revealed one by one (their appearance animation calls back through
// ResultStarAni) with the coin counter and the coins flying to the reserve box; then next stage,
// retry, map, and the coin offers paid by rewarded ads.
//
// The bookkeeping runs once per play: opening the window again for the same play only replays the
// reveal.
class GameResultWindow : public PopupWindow {
  public:
    static constexpr int kStarCoinEntry = 7;  // buy-price entries 7, 8, 9 pay star slots 0, 1, 2
    static constexpr int kAdCoins = 150;      // the additional-coin and gift offers
    static constexpr int kTextNoAd = 199;
    static constexpr float kFirstStarDelay = 0.8f;
    static constexpr float kBackHeightWithAd = 800;
    static constexpr float kBackHeight = 450;

    // Scene settings.
    engine::UISprite* m_back = nullptr;                 // resized for the native ad
    std::array<engine::GameObject*, 3> m_resultStar{};  // the star sprites (with ResultStarAni)
    std::array<engine::GameObject*, 3> m_effectStar{};  // one burst per star slot
    std::array<engine::GameObject*, 3> m_moveCoin{};    // one coin per slot, flown to the reserve box
    engine::UILabel* m_rewardGold = nullptr;            // "+" and the coin count
    engine::UILabel* m_myScore = nullptr;
    engine::UILabel* m_titleTxt = nullptr;
    engine::GameObject* m_ad = nullptr;  // the native-ad view
    // Its parts, handed to the ad facade in this order after m_ad.
    engine::GameObject* m_adMainTexture = nullptr;
    engine::GameObject* m_adIconTexture = nullptr;
    engine::GameObject* m_adChoicesTexture = nullptr;
    engine::GameObject* m_adHeadLabel = nullptr;
    engine::GameObject* m_adBodyLabel = nullptr;
    engine::GameObject* m_adActionLabel = nullptr;
    engine::GameObject* m_adGoldBtn = nullptr;
    engine::GameObject* m_adItemBtn = nullptr;
    engine::GameObject* m_ReservesCoinBtn = nullptr;
    engine::UILabel* m_reservesCoinLabel = nullptr;
    engine::UITweener* m_reservesCoinTween = nullptr;  // pulses while the box is full
    engine::UILabel* m_starLabel = nullptr;
    engine::UITweener* m_statGiftTween = nullptr;  // pulses while an exchange is possible; may be null
    engine::UILabel* m_adItemCoolLabel = nullptr;

    // State.
    int m_starCnt = 1;  // stars of this clear, 1..3
    int m_nowCnt = 0;   // stars revealed so far
    int nowgold = 0;    // what the coin counter shows
    int addgold = 0;    // coins of the star being revealed
    int m_totalRewardGold = 0;
    bool m_nextLevelClick = false;
    int m_bestStarCnt = 0;
    int m_nowScore = 0;
    int m_bestScore = 0;
    int m_beforeStarCnt = 0;
    std::array<int, 3> m_rewardStarList{};
    int m_exchangesItme0 = -1;
    int m_exchangesItme1 = -1;
    bool m_adChk = false;
    int m_beforeReservesCoin = 0;  // the reserve count the coin flights have reached on screen
    std::vector<engine::Vec3> m_moveCoinPos;
    bool m_aniEnd = false;  // the reveal has ended; gates every button but retry

    void OnEnable() override;
    void OnDisable() override;
    void BackButtonClick() override { PlayExit(); }

    void UpdateReservesCoin();
    void UpdateAssets();

    // Buttons.
    void restartclick();
    void nextlevelclick();
    void PlayExit();
    void OnClickExchangesStar();
    void OnClickAdGold();
    void OnClickAdItem();
    void OnClickReservesCoin();
    // What the reward window reports back: the exchange granted / the gift granted (amounts).
    void ExchangeReceipt();
    void GiftReceipt(int count1, int count2);

    // The star animation's events.
    void ResultStarNext();
    void RewardGoldSetting(bool bSound);
    void starEffect();

  protected:
    void OnInit() override;

  private:
    void Bookkeeping();
    void RecordCoinPositions();
    void rewardachive();
    void NextStageSetting();
    void SetButtonEnabled(engine::GameObject* button, bool enabled);
    void ShowStar(int slot);
    void ReserveLabel(int value);
    void SetFullTween(bool full);
    void FlyCoin(engine::GameObject* coin);
    void DropCoin(engine::GameObject* coin);
    void ShowAd();
    engine::Task Co_ResultStarAni();
    engine::Task Co_Update();
    engine::Task Co_RewardGoldAni(bool bSound);

    int m_bookedAttempt = -1;  // the play whose bookkeeping is done
    int m_bookedStage = -1;
    int m_bookedReserves = 0;  // the reserve box before the booked play's coins
};
