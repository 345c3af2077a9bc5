#pragma once

#include <functional>
#include <string>

// What the windows ask of advertising, in one place. Each call goes to the ad facade (AdManager) of the
// scene; without one nothing is ready, no ad covers the game, an interstitial's continuation runs at
// once and a reward never comes. Tests may replace single calls (ResetStatics puts the facade back).
class WindowAds {
  public:
    struct Calls {
        std::function<bool()> isShowAd;
        std::function<bool()> isAdRewardedReady;
        std::function<bool()> isInterstitial;
        // Shows a rewarded ad under a placement; the reward runs only once it was earned and the ad closed.
        std::function<void(const std::string& placement, std::function<void()> reward)> showRewardedVideo;
        // Shows an interstitial; `done` runs after it closed, or at once when none could be shown.
        std::function<void(std::function<void()> done)> showInterstitial;
        // Top and bottom banners; the windows ask only while ads are not removed.
        std::function<void(bool top, bool show)> banner;
    };

    static bool IsShowAd();
    static bool IsAdRewardedReady();
    static bool IsInterstitial();
    static void ShowRewardedVideo(const std::string& placement, std::function<void()> reward);
    static void ShowInterstitial(std::function<void()> done);
    static void Banner(bool top, bool show);
    // The player removed ads.
    static bool AdsRemoved();

    static Calls& Override();  // empty members fall back to the facade
    static void ResetStatics();
};
