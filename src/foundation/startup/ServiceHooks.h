#pragma once

#include <functional>
#include <string>

// The outside services the game manager calls. The scene wires them to the ad, analytics and
// game-services wrappers; an empty hook does nothing, so the foundation runs without them.
struct ServiceHooks {
    // Start-up ad requests, in the order the start-up sequence makes them.
    std::function<void()> loadNativeAd;
    std::function<void()> loadInterstitial;
    std::function<void()> loadRewardedVideo;
    std::function<void()> loadBanner;
    // Start-up analytics events.
    std::function<void()> logRetention;
    std::function<void()> logDailyFirstOpen;
    // Game services: post a leaderboard score, report achievement progress (100 unlocks), and place the
    // service's pop-ups before an achievement shows.
    std::function<void(const std::string& id, long long value)> reportScore;
    std::function<void(const std::string& id, float value)> reportProgress;
    std::function<void()> testResetupPopups;
};
