#pragma once

#include "engine/scene/Component.h"
#include "engine/task/Task.h"
#include "foundation/startup/GameEvent.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
}  // namespace engine

class MapPulse;
struct FreeReward;

// The stage map's top bar: coins, stars with the next exchange price and the reserve-coin box; coin
// gains counted up; the free-coin rewarded ad with its cool-down; the star exchange; shop, box and
// ad-removal buttons.
class WorldMapUI : public engine::Component {
  public:
    // The look given to the free-coin button.
    enum class CoinSetting : int { NONE = 0, COOL = 1, READY = 2, NO_READY = 3 };

    static constexpr int kCountingFontSize = 40;
    static constexpr int kRestingFontSize = 30;
    static constexpr int kFreeRewardTitleText = 288;
    static constexpr int kFreeRewardInfoText = 289;
    static constexpr int kNoVideoText = 199;

    // Set while the bar exists.
    static WorldMapUI* instance;

    // Scene settings.
    engine::UILabel* m_myCoin = nullptr;
    engine::UILabel* m_myStar = nullptr;
    engine::UILabel* m_reservesCoin = nullptr;
    MapPulse* m_reserveGoinTween = nullptr;  // may be null: pulses the box while it is full
    engine::UISprite* m_adCoinSprite = nullptr;
    MapPulse* m_adCoinTween = nullptr;  // may be null: pulses the free-coin button while an ad is ready
    engine::UILabel* m_adCoinCoolTime = nullptr;
    engine::GameObject* m_coinAniSprite = nullptr;  // coin flight shown before a count-up
    float m_coinAniSeconds = 0.6f;                  // the flight ends with AddMyCoin
    MapPulse* m_statGiftTween = nullptr;            // may be null: pulses the exchange while affordable
    MapPulse* m_shopIconTween = nullptr;
    engine::GameObject* m_shopEventIcon = nullptr;  // the hot-time sale mark on the shop button
    engine::GameObject* m_adRemoveBtn = nullptr;

    int m_exchangesItme0 = -1;  // the tools the pending star exchange offers; -1: not chosen yet
    int m_exchangesItme1 = -1;
    CoinSetting m_coinCoolSetting = CoinSetting::NONE;
    int m_addedCoin = 0;          // coins still to count up (the gift window sets it before AddMyCoin)
    int m_nowCoin = 0;            // the value shown while counting
    int m_moveGab = 0;            // count-up step
    int m_coolSecondsShown = -1;  // the free-coin cool-down's seconds on its label

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    // Coins, stars and box labels and their pulses.
    void UpdateAssets();
    // Grants coins; on the stage map the coin flight plays and the counter counts up.
    void GoldSetting(int rewardmoney);
    // Counts m_addedCoin up on the coin label.
    void AddMyCoin();
    // The free-coin button's look for the cool-down and ad readiness.
    void AdCoinSetting();
    void ShopEvent(bool bCheck);
    void WorldmapStart();
    void UpdateAdRemoveBtn();
    void VideoRewardResultSetting();
    void SetBackground(int /*stageIndex*/) {}

    // Buttons.
    void freecoinclick();
    void OnClickCoinPlus();
    void OnClickExchangesStar();
    void OnClickAdRmove();
    void OnClickReservesCoin();

    // The count-up step for an amount.
    static int CountUpStep(int addedCoin);
    // The look the free-coin button should have now.
    static CoinSetting WantedCoinSetting();

  private:
    void SetAdCoinColor(bool ready);
    engine::Task CountUp();
    engine::Task ShowFreeCoinAd(int rewardRow);
    void GrantFreeReward(int rewardRow);
    void EndCoinFlight();

    GameEvent::Token m_assetsToken = 0;
    engine::TaskHandle m_countUp;
    bool m_holdingTouch = false;  // a coin flight or count-up closed the input gate
};
