#pragma once

#include <vector>

#include "foundation/startup/GameEvent.h"
#include "foundation/startup/SceneInstance.h"

class AdMob_Manager;

// The game's door to advertising: asks every provider for ads and decides when an interstitial may
// show. Showing ads and their callbacks come with the shop and result flows.
class AdManager : public SceneInstance<AdManager> {
  public:
    static constexpr int kInterstitialFromStage = 10;  // the newest open stage must be above 9

    std::vector<AdMob_Manager*> m_providers;  // scene setting

    // Raised once after each interstitial has closed and the game runs in front again.
    static GameEvent& ShowInterstitialEndCall();
    static void ResetStatics();

    void LoadNativeAd();
    // Only providers whose interstitial (rewarded video) is not ready are asked.
    void LoadInterstitial();
    void LoadRewardedVideo();
    void LoadBanner();

    // An interstitial may show: ads not removed, the newest open stage above 9, and the interstitial
    // gap of the clocks over.
    bool IsInterstitial() const;
    bool IsInterstitialReady() const;
    bool IsRewardedVideoReady() const;
};
