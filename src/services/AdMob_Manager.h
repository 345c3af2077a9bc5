#pragma once

#include "engine/scene/Component.h"
#include "foundation/startup/GameEvent.h"

// The ad provider, as a local stand-in: a request fills its ad at once (unless `m_fill` is off) and is
// counted, so the game's ad flows run without a network. It lays its banners out again whenever the
// game manager reports a new resolution.
class AdMob_Manager : public engine::Component {
  public:
    bool m_fill = true;  // scene setting: whether requests get an ad

    // Asked of the game manager when the provider starts.
    bool IsTestDevice() const { return m_testDevice; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void LoadNativeAd();
    void LoadInterstitial();
    void LoadRewardedVideo();
    void LoadBanner();

    bool IsNativeAdReady() const { return m_nativeReady; }
    bool IsInterstitialReady() const { return m_interstitialReady; }
    bool IsRewardedVideoReady() const { return m_rewardedReady; }
    bool IsBannerLoaded() const { return m_bannerLoaded; }
    // Spends the loaded interstitial (the ad was shown).
    void ConsumeInterstitial() { m_interstitialReady = false; }

    struct Requests {
        int native = 0, interstitial = 0, rewarded = 0, banner = 0;
    };
    const Requests& RequestCounts() const { return m_requests; }
    int BannerLayouts() const { return m_bannerLayouts; }

  private:
    Requests m_requests;
    GameEvent::Token m_resolutionToken = 0;
    int m_bannerLayouts = 0;
    bool m_testDevice = false;
    bool m_nativeReady = false;
    bool m_interstitialReady = false;
    bool m_rewardedReady = false;
    bool m_bannerLoaded = false;
};
