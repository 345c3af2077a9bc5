#include "services/AdManager.h"

#include "foundation/startup/GameManager.h"
#include "foundation/time/TimeManager.h"
#include "services/AdMob_Manager.h"

// One notification: the clocks listen to it to count ended interstitials.
GameEvent& AdManager::ShowInterstitialEndCall() {
    return TimeManager::InterstitialEndCall();
}

void AdManager::ResetStatics() {
    ShowInterstitialEndCall().Clear();
}

void AdManager::LoadNativeAd() {
    for (AdMob_Manager* p : m_providers)
        if (p)
            p->LoadNativeAd();
}

void AdManager::LoadInterstitial() {
    for (AdMob_Manager* p : m_providers)
        if (p)
            p->LoadInterstitial();
}

void AdManager::LoadRewardedVideo() {
    for (AdMob_Manager* p : m_providers)
        if (p)
            p->LoadRewardedVideo();
}

void AdManager::LoadBanner() {
    for (AdMob_Manager* p : m_providers)
        if (p)
            p->LoadBanner();
}

bool AdManager::IsInterstitial() const {
    const GameManager* gm = GameManager::Instance();
    if (!gm || gm->m_GameData.AdsFreeChk)
        return false;
    if (gm->m_GameData.CurrentStage + 1 < kInterstitialFromStage)
        return false;
    const TimeManager* time = TimeManager::Instance();
    return time && time->IsAdTime();
}

bool AdManager::IsInterstitialReady() const {
    for (const AdMob_Manager* p : m_providers)
        if (p && p->IsInterstitialReady())
            return true;
    return false;
}

bool AdManager::IsRewardedVideoReady() const {
    for (const AdMob_Manager* p : m_providers)
        if (p && p->IsRewardedVideoReady())
            return true;
    return false;
}
