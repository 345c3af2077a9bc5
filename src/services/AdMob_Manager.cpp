#include "services/AdMob_Manager.h"

#include "foundation/core/Util.h"
#include "foundation/startup/GameManager.h"

void AdMob_Manager::Start() {
    m_testDevice = GameManager::AdTest();
    if (m_testDevice)
        Util::Debug::Log("AdMob: this device serves test ads");
}

void AdMob_Manager::OnEnable() {
    m_resolutionToken = GameManager::ResolutionChange().Subscribe([this] {
        if (m_bannerLoaded)
            ++m_bannerLayouts;
    });
}

void AdMob_Manager::OnDisable() {
    GameManager::ResolutionChange().Unsubscribe(m_resolutionToken);
    m_resolutionToken = 0;
}

void AdMob_Manager::LoadNativeAd() {
    ++m_requests.native;
    m_nativeReady = m_fill;
}

void AdMob_Manager::LoadInterstitial() {
    if (m_interstitialReady)
        return;
    ++m_requests.interstitial;
    m_interstitialReady = m_fill;
}

void AdMob_Manager::LoadRewardedVideo() {
    if (m_rewardedReady)
        return;
    ++m_requests.rewarded;
    m_rewardedReady = m_fill;
}

void AdMob_Manager::LoadBanner() {
    ++m_requests.banner;
    m_bannerLoaded = m_fill;
}
