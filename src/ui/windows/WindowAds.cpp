/*
 * Sends each ad request of the windows either to a replacement set in Override() or to the scene's
 * AdManager. The choice is made per call and per member, so replacing one leaves the others on the
 * facade. Banner requests pass a further check first and go nowhere once ads are removed.
 */
#include "ui/windows/WindowAds.h"

#include <utility>

#include "foundation/startup/GameManager.h"
#include "services/AdManager.h"

namespace {

// The scene's ad facade; without one no ad covers the game, nothing is ready or due, and an
// interstitial's continuation runs at once.
namespace facade {

bool IsShowAd() {
    const AdManager* ads = AdManager::Instance();
    return ads && ads->IsShowAd();
}

bool IsAdRewardedReady() {
    const AdManager* ads = AdManager::Instance();
    return ads && ads->IsAdRewardedReady();
}

bool IsInterstitial() {
    const AdManager* ads = AdManager::Instance();
    return ads && ads->IsInterstitial();
}

void ShowRewardedVideo(const std::string& placement, std::function<void()> reward) {
    // Without an AdManager the reward is dropped, not run, so nothing is granted for an ad that
    // was not shown.
    if (AdManager* ads = AdManager::Instance())
        ads->ShowRewardedVideo(placement, std::move(reward));
}

void ShowInterstitial(std::function<void()> done) {
    if (AdManager* ads = AdManager::Instance())
        ads->ShowInterstitial(std::move(done));
    else if (done)
        done();
}

void Banner(bool top, bool show) {
    AdManager* ads = AdManager::Instance();
    if (!ads)
        return;
    // The two flags pick one of four calls: top and not show, for example, hides the top banner
    // and leaves the bottom one alone.
    if (top && show)
        ads->Banner_Top_Show();
    else if (top)
        ads->Banner_Top_Hide();
    else if (show)
        ads->Banner_Bottom_Show();
    else
        ads->Banner_Bottom_Hide();
}

}  // namespace facade

}  // namespace

WindowAds::Calls& WindowAds::Override() {
    // Built on first use and returned by reference, so a caller assigns a member directly to
    // replace that call.
    static Calls calls;
    return calls;
}

void WindowAds::ResetStatics() {
    // A fresh Calls has only empty functions, which sends every request back to the facade.
    Override() = Calls{};
}

bool WindowAds::IsShowAd() {
    return Override().isShowAd ? Override().isShowAd() : facade::IsShowAd();
}

bool WindowAds::IsAdRewardedReady() {
    return Override().isAdRewardedReady ? Override().isAdRewardedReady() : facade::IsAdRewardedReady();
}

bool WindowAds::IsInterstitial() {
    return Override().isInterstitial ? Override().isInterstitial() : facade::IsInterstitial();
}

void WindowAds::ShowRewardedVideo(const std::string& placement, std::function<void()> reward) {
    if (Override().showRewardedVideo)
        Override().showRewardedVideo(placement, std::move(reward));
    else
        facade::ShowRewardedVideo(placement, std::move(reward));
}

void WindowAds::ShowInterstitial(std::function<void()> done) {
    if (Override().showInterstitial)
        Override().showInterstitial(std::move(done));
    else
        facade::ShowInterstitial(std::move(done));
}

void WindowAds::Banner(bool top, bool show) {
    // Tested ahead of both routes, so a replaced banner call is not reached either.
    if (AdsRemoved())
        return;
    if (Override().banner)
        Override().banner(top, show);
    else
        facade::Banner(top, show);
}

bool WindowAds::AdsRemoved() {
    const GameManager* gm = GameManager::Instance();
    // Without a GameManager the answer is false, and banner requests go through.
    return gm && gm->m_GameData.AdsFreeChk;
}
