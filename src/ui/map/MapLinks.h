#pragma once

#include <functional>
#include <string_view>

struct FreeReward;

// What the stage map asks of the windows, ads, analytics and the shop. Each call reports whether it
// happened, so the map can fall back (a gift is never lost) or skip a pop-up it cannot show.
class MapLinks {
  public:
    // Opens a window by its id name ("daily_reward_window", "shop_window", ...).
    static bool OpenWindow(std::string_view id);
    // The gold-box gift; without the window the coins are counted up on the bar (or go straight into
    // the wallet), so the box is never lost.
    static bool OpenSpecialGift(int gold);
    static bool OpenNotice(int textId);
    // The free-reward offer (texts 288 and 289) with the row's picture and amount.
    static bool OpenFreeRewardOffer(const FreeReward& row, std::function<void()> confirm);
    // The one-button window with a title, a notice, an amount and a coin picture (`itemIdx` -1) or a
    // tool's.
    static bool OpenRewardNotice(int titleIndex, int noticeIndex, int count, int itemIdx);
    // "You got" for `count` of tool `itemIdx`.
    static bool OpenItemGet(int count, int itemIdx);
    // The star exchange offering one of each of two tools.
    static bool OpenStarExchange(int item0, int item1, std::function<void()> receive);

    static bool IsRewardedVideoReady();
    static void RequestRewardedVideo();
    static void RequestInterstitial();
    // Shows a rewarded ad; `reward` runs once when it was watched.
    static bool ShowRewardedVideo(std::string_view placement, std::function<void()> reward);
    static void HideTopBanner();
    static void LogScreen(std::string_view screen, int value);
    static void BuyAdRemoval();
};
