#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "services/AdMob_Manager.h"

namespace servicestest {
namespace {

class AdManagerTest : public ServicesFixture {
  protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        engine::Scene::BuildScope batch(scene);
        ads = scene.CreateGameObject("AdManager")->AddComponent<AdManager>();
        first = scene.CreateGameObject("ProviderA")->AddComponent<AdMob_Manager>();
        second = scene.CreateGameObject("ProviderB")->AddComponent<AdMob_Manager>();
        second->m_fill = false;  // a provider that has no ads to give
        ads->m_providers = {first, nullptr, second};
        time = scene.CreateGameObject("TimeManager")->AddComponent<TimeManager>();
    }
    AdManager* ads = nullptr;
    AdMob_Manager* first = nullptr;
    AdMob_Manager* second = nullptr;
    TimeManager* time = nullptr;
};

// Native ads and banners are asked of every provider each time; interstitials and rewarded videos
// only of providers that have none ready. A failed load leaves the provider without, and the next
// request asks again.
TEST_F(AdManagerTest, LoadsAskTheProvidersThatNeedAnAd) {
    for (int i = 0; i < 2; ++i) {
        ads->LoadNativeAd();
        ads->LoadInterstitial();
        ads->LoadRewardedVideo();
        ads->LoadBanner();
    }
    const auto& a = first->RequestCounts();
    EXPECT_EQ(a.native, 2);
    EXPECT_EQ(a.banner, 2);
    EXPECT_EQ(a.interstitial, 1);
    EXPECT_EQ(a.rewarded, 1);
    const auto& b = second->RequestCounts();
    EXPECT_EQ(b.interstitial, 2);
    EXPECT_EQ(b.rewarded, 2);
    EXPECT_FALSE(second->IsInterstitialReady());
    EXPECT_TRUE(ads->IsInterstitialReady());
    EXPECT_TRUE(ads->IsRewardedVideoReady());

    first->ConsumeInterstitial();
    EXPECT_FALSE(ads->IsInterstitialReady());
    ads->LoadInterstitial();
    EXPECT_EQ(first->RequestCounts().interstitial, 2);
}

// An interstitial may show only without the ad removal, from newest open stage 10 on, and once the
// interstitial gap of the clocks is over.
TEST_F(AdManagerTest, InterstitialGate) {
    struct Case {
        bool adsFree;
        int currentStage;  // newest open stage is this + 1
        bool adTimeJustSet;
        bool expected;
    };
    const Case cases[] = {
        {false, 9, false, true},  {false, 8, false, false}, {true, 20, false, false},
        {false, 20, true, false}, {false, 0, false, false},
    };
    for (const Case& c : cases) {
        record().AdsFreeChk = c.adsFree;
        record().CurrentStage = c.currentStage;
        scene.DestroyImmediate(&time->gameObject());
        time = scene.CreateGameObject("TimeManager")->AddComponent<TimeManager>();  // gap over: never set
        if (c.adTimeJustSet)
            time->SetAdTime();
        EXPECT_EQ(ads->IsInterstitial(), c.expected)
            << c.adsFree << " " << c.currentStage << " " << c.adTimeJustSet;
    }
    scene.DestroyImmediate(&time->gameObject());
    record().CurrentStage = 20;
    EXPECT_FALSE(ads->IsInterstitial());  // no clocks, no interstitial
}

// The end of an interstitial is the clocks' notification: it counts towards the ad-free offer.
TEST_F(AdManagerTest, InterstitialEndCountsTowardsTheAdFreeOffer) {
    for (int i = 0; i < 10; ++i)
        AdManager::ShowInterstitialEndCall().Raise();
    EXPECT_FALSE(time->IsAdRemove());
    AdManager::ShowInterstitialEndCall().Raise();
    EXPECT_TRUE(time->IsAdRemove());
}

// The provider serves test ads when the test-mode markers say so, and lays its banners out again on
// each resolution change while it is enabled.
TEST_F(AdManagerTest, ProviderAsksForTestAdsAndFollowsResolutionChanges) {
    const std::filesystem::path root = dir() / "Download";
    std::filesystem::create_directories(root / "kw_sandbox");
    std::filesystem::create_directories(root / "kw_adtest");
    TestModeMarkers::SetRoot(root.string());
    eng.Step();
    EXPECT_TRUE(first->IsTestDevice());

    first->LoadBanner();
    GameManager::ResolutionChange().Raise();
    EXPECT_EQ(first->BannerLayouts(), 1);
    first->SetEnabled(false);
    GameManager::ResolutionChange().Raise();
    EXPECT_EQ(first->BannerLayouts(), 1);
    first->SetEnabled(true);
    GameManager::ResolutionChange().Raise();
    EXPECT_EQ(first->BannerLayouts(), 2);
    EXPECT_EQ(second->BannerLayouts(), 0);  // no banner loaded
}

TEST_F(AdManagerTest, WithoutMarkersTheProviderServesRealAds) {
    TestModeMarkers::SetRoot((dir() / "none").string());
    eng.Step();
    EXPECT_FALSE(first->IsTestDevice());
}

}  // namespace
}  // namespace servicestest
