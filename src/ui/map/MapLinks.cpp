/*
 * Passes the stage map's requests on to the window, ad and analytics singletons. Each singleton is
 * looked up at call time and may be absent, in which case the request is dropped or answered with
 * false. The pop-up builders share one path: open a window by id, cast it to the type they can
 * fill, then hand over texts, amount and callback.
 */
#include "ui/map/MapLinks.h"

#include <string>

#include "foundation/tables/rows/FreeReward.h"
#include "foundation/wallet/PlayerAssetManager.h"
#include "services/AdManager.h"
#include "services/FirebaseManager.h"
#include "ui/WorldMapUI.h"
#include "ui/windows/OneButtonWindow.h"
#include "ui/windows/TwoButtonWindow.h"
#include "ui/windows/WindowIds.h"
#include "ui/windows/WindowManager.h"

namespace {

constexpr int kFreeRewardTitle = 288;
constexpr int kFreeRewardInfo = 289;

BaseWindow* Open(WindowIds id) {
    WindowManager* windows = WindowManager::Instance();
    return windows ? windows->Open(id) : nullptr;
}

}  // namespace

bool MapLinks::OpenWindow(std::string_view id) {
    const std::optional<WindowIds> window = EnumFromName<WindowIds>(id);
    // The optional is tested first, so a name that matches no window id gives false without being
    // dereferenced.
    return window && Open(*window) != nullptr;
}

// False here means that no gift window opened, not that the coins were lost. A positive amount has
// by then gone to the bar or the wallet, so a caller that paid it again on false would pay twice.
bool MapLinks::OpenSpecialGift(int gold) {
    if (gold <= 0)
        return false;
    // The gift window is not built yet: the box's coins are counted up on the bar instead.
    if (WorldMapUI* bar = WorldMapUI::instance)
        bar->GoldSetting(gold);
    else
        PlayerAssetManager::Instance().AddCoin(gold, true);
    return false;
}

bool MapLinks::OpenNotice(int textId) {
    // dynamic_cast passes null through, so this one check covers a missing manager, a window that
    // did not open and a window of another type.
    auto* notice = dynamic_cast<OneButtonWindow*>(Open(WindowIds::notice_window));
    if (!notice)
        return false;
    notice->SetUI(std::string(), PopupWindow::Text(textId), 0, std::string(), nullptr);
    return true;
}

bool MapLinks::OpenFreeRewardOffer(const FreeReward& row, std::function<void()> confirm) {
    auto* offer = dynamic_cast<TwoButtonWindow*>(Open(WindowIds::two_button_window));
    if (!offer)
        return false;
    // A type of zero or less is a coin reward. Otherwise the row's kind counts from one while the
    // window takes an index from zero: kind 3 becomes index 2.
    if (row.type <= 0)
        offer->SetUIByCoin(kFreeRewardTitle, kFreeRewardInfo, row.reward, std::move(confirm));
    else
        offer->SetUI(kFreeRewardTitle, kFreeRewardInfo, row.reward, row.kind - 1, std::move(confirm));
    return true;
}

bool MapLinks::OpenRewardNotice(int titleIndex, int noticeIndex, int count, int itemIdx) {
    auto* notice = dynamic_cast<OneButtonWindow*>(Open(WindowIds::one_button_window));
    if (!notice)
        return false;
    if (itemIdx < 0)
        notice->SetUIByCoin(titleIndex, noticeIndex, count, nullptr);
    else
        notice->SetUI(titleIndex, noticeIndex, count, itemIdx, nullptr);
    return true;
}

bool MapLinks::OpenItemGet(int count, int itemIdx) {
    auto* got = dynamic_cast<OneButtonWindow*>(Open(WindowIds::one_button_window));
    if (!got)
        return false;
    got->SetUIByItemGet(count, itemIdx, nullptr);
    return true;
}

bool MapLinks::OpenStarExchange(int /*item0*/, int /*item1*/, std::function<void()> /*receive*/) {
    // The exchange window (ad_reward_window) is not built yet; without it nothing is exchanged.
    return false;
}

bool MapLinks::IsRewardedVideoReady() {
    const AdManager* ads = AdManager::Instance();
    return ads && ads->IsRewardedVideoReady();
}

void MapLinks::RequestRewardedVideo() {
    if (AdManager* ads = AdManager::Instance())
        ads->LoadRewardedVideo();
}

void MapLinks::RequestInterstitial() {
    // Loads only when no interstitial is ready, so repeated map entries don't request one that is
    // already waiting.
    if (AdManager* ads = AdManager::Instance(); ads && !ads->IsInterstitialReady())
        ads->LoadInterstitial();
}

// True means only that the request reached the ad manager. Whether the player earned anything is
// told by `reward`, so nothing should be granted on the return value.
bool MapLinks::ShowRewardedVideo(std::string_view placement, std::function<void()> reward) {
    AdManager* ads = AdManager::Instance();
    if (!ads)
        return false;
    ads->ShowRewardedVideo(std::string(placement), std::move(reward));
    return true;
}

void MapLinks::HideTopBanner() {
    if (AdManager* ads = AdManager::Instance())
        ads->Banner_Top_Hide();
}

void MapLinks::LogScreen(std::string_view screen, int value) {
    if (FirebaseManager* analytics = FirebaseManager::Instance())
        analytics->LogScreen(screen, value);
}

void MapLinks::BuyAdRemoval() {}
