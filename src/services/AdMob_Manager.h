#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/task/Task.h"
#include "foundation/startup/GameEvent.h"
#include "services/AdBase.h"
#include "services/AdProviderSettings.h"

namespace engine {
class GameObject;
}
class TestAdCard;

// The game's ad provider, served locally: loads take a short simulated time and the ads are test
// advertisements drawn in the window (a full-screen card with a countdown and a close button over every
// window; banner strips at the top and bottom of the screen). The slot states follow the usual provider
// rules: a load starts only from None or Show, banners stay hidden until shown, each callback of the
// facade runs once, and every paid impression is reported to attribution.
class AdMob_Manager : public AdBase {
  public:
    enum class Slot : int { TopBanner = 0, BottomBanner = 1, Interstitial = 2, Rewarded = 3, Native = 4 };

    bool m_isEnable = true;  // scene setting: false clears the unit ids at wake, nothing ever loads
    std::string App_Id;      // the ad network's application id; nothing reads it
    std::string m_bannerAd_Top_Id, m_bannerAd_Bottom_Id, m_interstitialAd_Id, m_rewardedVideoAd_Id,
        m_native_Id;
    float m_loadSeconds = 0.6f;
    float m_interstitialSeconds = 5;
    float m_rewardedSeconds = 10;
    int64_t m_revenueMicros = 0;
    std::string m_currency = "USD";

    // Takes the ids and timings of the account settings.
    void ApplySettings(const AdProviderSettings& settings);
    // Test switches: loads (shows) that start from now on fail.
    void SetFailLoads(bool fail) { m_failLoads = fail; }
    void SetFailShows(bool fail) { m_failShows = fail; }

    bool IsTestDevice() const { return m_testDevice; }
    AdState SlotState(Slot slot) const { return m_states[Index(slot)]; }
    AdState RewardedState() const override { return SlotState(Slot::Rewarded); }
    AdState InterstitialState() const override { return SlotState(Slot::Interstitial); }
    AdState TopBannerState() const override { return SlotState(Slot::TopBanner); }
    AdState BottomBannerState() const override { return SlotState(Slot::BottomBanner); }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void LoadInterstitial() override { Load(Slot::Interstitial); }
    bool ShowInterstitial(Action interstitialCall) override;
    void LoadRewardedVideo() override { Load(Slot::Rewarded); }
    bool ShowRewardedVideo(Action rewardSucceedCall, Action rewardCloseCall) override;
    void LoadBanner() override;
    void LoadTopBanner() { Load(Slot::TopBanner); }
    void LoadBottomBanner() { Load(Slot::BottomBanner); }
    void BannerDestory() override;
    bool Banner_Top_Show() override { return BannerShow(Slot::TopBanner); }
    bool Banner_Bottom_Show() override { return BannerShow(Slot::BottomBanner); }
    void Banner_Top_Hide() override { BannerHide(Slot::TopBanner); }
    void Banner_Bottom_Hide() override { BannerHide(Slot::BottomBanner); }
    void LoadNativeAd() override { Load(Slot::Native); }
    bool GetNativeAd(engine::GameObject* adParent, engine::GameObject* mainTexture,
                     engine::GameObject* iconTexture, engine::GameObject* choicesTexture,
                     engine::GameObject* headline, engine::GameObject* bodyText,
                     engine::GameObject* actionText) override;

    // Recomputes the banner heights (the game manager's resolution change).
    void ResolutionChange();

    // The service's events, as the local ads raise them (public for the card and tests).
    void OnAdClosed();
    void OnRewardEarned();

    // The full-screen test ad on screen, else null.
    TestAdCard* ShownCard() const;
    engine::GameObject* BannerView(Slot slot) const;

    // Load requests that passed the guard, per kind (banners: LoadBanner calls that started one).
    struct Requests {
        int native = 0, interstitial = 0, rewarded = 0, banner = 0;
    };
    const Requests& RequestCounts() const { return m_requests; }

  private:
    static size_t Index(Slot slot) { return static_cast<size_t>(slot); }
    std::string& UnitId(Slot slot);
    void ClearUnitIds();
    bool Load(Slot slot);
    engine::Task Co_Load(Slot slot, uint64_t generation);
    engine::Task co_NativeAdLoaded();
    void OnLoaded(Slot slot);
    void OnFailed(Slot slot, const std::string& message);
    bool BannerShow(Slot slot);
    void BannerHide(Slot slot);
    void DestroyBannerView(Slot slot);
    void ComputeBannerHeight(Slot slot);
    bool OpenCard(bool rewarded);
    void AdPaidEventLog(const char* place);
    engine::GameObject* Overlay();

    std::array<AdState, 5> m_states{};
    std::array<uint64_t, 5> m_generation{};  // a load's completion counts only for the newest load
    std::array<engine::Ref<engine::GameObject>, 2> m_bannerViews;
    std::array<bool, 2> m_bannerPaid{};  // the loaded banner already reported its impression
    engine::Ref<engine::GameObject> m_overlay;
    engine::Ref<TestAdCard> m_card;
    engine::TaskHandle m_nativeTask;
    bool m_nativeReceived = false;
    Action m_interstitialCall, m_rewardSucceedCall, m_rewardCloseCall;
    Requests m_requests;
    GameEvent::Token m_resolutionToken = 0;
    bool m_testDevice = false;
    bool m_failLoads = false;
    bool m_failShows = false;
};
