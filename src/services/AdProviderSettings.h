#pragma once

#include <cstdint>
#include <string>

class GameConfig;

// Account settings of the local ad provider, in config/services.json:
//   "ads": {"enabled": true, "appId": "...",
//           "units": {"bannerTop": "...", "bannerBottom": "...", "interstitial": "...",
//                     "rewarded": "...", "native": "..."},
//           "loadMs": 600, "interstitialCountdownMs": 5000, "rewardedCountdownMs": 10000,
//           "testRevenueMicros": 1200, "currency": "USD"}
// Every member is optional; a missing unit id disables its slot, a missing "ads" object leaves every
// slot disabled.
struct AdProviderSettings {
    static constexpr const char* kConfigName = "services";

    bool enabled = true;
    std::string appId;
    std::string bannerTopId, bannerBottomId, interstitialId, rewardedId, nativeId;
    float loadSeconds = 0.6f;       // simulated time a load takes
    float interstitialSeconds = 5;  // countdown before an interstitial can be closed
    float rewardedSeconds = 10;     // countdown until the reward is earned
    int64_t revenueMicros = 0;      // reported per paid impression
    std::string currency = "USD";

    // Empty on success, else a message naming the file and the field (`out` is then left alone).
    static std::string FromConfig(GameConfig& config, AdProviderSettings& out);
    static std::string Load(AdProviderSettings& out);
};
