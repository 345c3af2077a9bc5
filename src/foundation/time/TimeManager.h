#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "foundation/startup/GameEvent.h"
#include "foundation/time/DateTime.h"
#include "foundation/time/TimeServerConfig.h"

// The clock keeper. At start-up it asks a time server once for the time; from then on Now() is the
// device's UTC clock corrected by the measured offset. On that clock: the two rewarded-ad cool-downs,
// the daily reward, the play-day counter, the interstitial gap. On the device's local clock: the two
// daily hot-time windows with their reward and the two daily notifications. Stored dates use
// DateTimeText's one fixed form; days are compared as whole calendar dates.
class TimeManager : public engine::Component {
  public:
    // What the hot-time reward shows in the one-button window.
    struct RewardNotice {
        int titleIndex = 0;  // text ids
        int noticeIndex = 0;
        int count = 0;          // the amount shown
        std::string imageName;  // "gold_02" for coins; empty for a tool
        int itemIdx = -1;       // the tool shown; -1 for coins
    };
    // The stage map's part of the hot-time reward (a higher layer wires these).
    struct Hooks {
        // Adds the coins through the stage map's coin display (WorldMapUI.GoldSetting). Unset: the
        // coins go straight into the wallet, so a reward is never lost.
        std::function<void(int rewardmoney)> goldSetting;
        // Opens the one-button window (WindowIds one_button_window) with the notice.
        std::function<void(const RewardNotice& notice)> openOneButtonWindow;
    };

    static constexpr const char* kChannelId = "HotTime";
    static constexpr int kNotificationTitleText = 150;
    static constexpr int kNotificationBodyText = 151;
    static constexpr int kRewardTitleText = 152;
    static constexpr int kRewardNoticeText = 153;
    static constexpr int kAdGapSeconds = 120;
    static constexpr int kAdRemoveAfter = 10;  // the offer comes with the interstitial after this many
    static constexpr int kRateStageStep = 50;

    // Scene settings.
    int COOL_TIME_COIN = 180;   // seconds
    int COOL_TIME_GIFT = 1800;  // seconds
    int HOT_TIME1_START = 11;   // local hours, start included, end not
    int HOT_TIME1_END = 13;
    int HOT_TIME2_START = 20;
    int HOT_TIME2_END = 22;
    // The time server; unset: config/time.json.
    std::optional<TimeServerConfig> m_timeServer;

    // Set when the component wakes, unset when it goes.
    static TimeManager* Instance();
    static Hooks& hooks();
    // Raised by the ad service after each interstitial has closed (AdManager.ShowInterstitialEndCall);
    // every live clock keeper counts it towards the ad-free offer.
    static GameEvent& InterstitialEndCall();
    // Replaces every clock keeper's time server (tests keep start-up off the network with an empty host).
    static void OverrideTimeServer(std::optional<TimeServerConfig> server);
    // Every class-wide value back to its start.
    static void ResetStatics();

    void Awake() override;
    void OnDestroy() override;

    // Start-up: network time, the stored timers, the hot-time reward times, the notifications.
    void Init();

    // Device UTC plus the offset measured at start-up.
    DateTime Now() const;
    // The device's wall clock, never corrected.
    static LocalDateTime LocalNow();

    bool IsNotification() const { return m_notification; }
    // Stores the switch and schedules (or removes) the notifications again.
    void SetNotification(bool bNoti);
    // Leaves exactly the two daily notifications scheduled, or none while switched off.
    void Initialize_Notification();

    void SetAdCoinCoolTime();
    std::chrono::milliseconds GetAdCoinCoolTime() const;  // negative once over
    bool IsAdCoinCoolTime() const;
    void SetAdGiftCoolTime();
    std::chrono::milliseconds GetAdGiftCoolTime() const;
    bool IsAdGiftCoolTime() const;

    void SetDailyReward();
    // Due when today's UTC date differs from the date it was last taken; never without network time.
    bool IsDailyReward() const;

    // true: the ad-free offer was made, no more this run; false: one more interstitial ended.
    void SetAdRemove(bool bReset);
    bool IsAdRemove() const;

    void SetRateStage();
    bool IsRateStage(int currentStage) const;

    bool IsHotTime() const;
    bool IsAdTime() const;
    void SetAdTime();

    // Counts each UTC date played once; 0 past the 30th.
    int GetDayCounter();
    // Grants the current window's reward once per window and day.
    void HotTimeReward();

    // State read by the screens and tests.
    const std::optional<DateTime>& NetTime() const { return m_netTime; }
    double OffsetTimeSec() const { return m_offsetTimeSec; }
    // The moment after which window 1 or 2 may grant again.
    LocalDateTime HotTimeRewardTime(int window) const;
    int RateStage() const { return m_rateStage; }

  private:
    struct Window {
        int start;
        int end;
        const char* key;
        LocalDateTime* rewardTime;
    };
    // Window 1 or 2; null for another number.
    std::optional<Window> HotWindow(int window);
    std::optional<Window> WindowAt(int hour);
    static bool InWindow(int hour, int start, int end) { return start <= hour && hour < end; }
    TimeServerConfig TimeServer() const;
    void QueryNetworkTime();
    void GrantHotTimeReward();
    void OnInterstitialEnd() { SetAdRemove(false); }

    std::optional<DateTime> m_netTime;
    double m_offsetTimeSec = 0;
    bool m_notification = false;
    DateTime m_adTime = kEarliestDateTime;
    DateTime m_adRewardCoin = kEarliestDateTime;
    DateTime m_adRewardGift = kEarliestDateTime;
    DateTime m_dailyReward = kEarliestDateTime;
    LocalDateTime m_hotTimeReward1 = kEarliestLocalDateTime;
    LocalDateTime m_hotTimeReward2 = kEarliestLocalDateTime;
    int m_adRemove = 0;
    bool m_noShowAdRemove = false;
    int m_rateStage = 24;
    DateTime m_lastPlayTime = kEarliestDateTime;
    int m_dayCounter = 1;
    int m_dayCounterMax = 30;
    bool m_channelRegistered = false;  // this run registered the "HotTime" channel
    GameEvent::Token m_interstitialToken = 0;
};
