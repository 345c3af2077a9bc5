#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "ServicesFixture.h"
#include "engine/render/Camera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITexture.h"
#include "services/AdMob_Manager.h"
#include "services/FirebaseManager.h"
#include "services/TestAdCard.h"

namespace servicestest {
namespace {

using AdState = AdBase::AdState;
using Slot = AdMob_Manager::Slot;
using namespace std::chrono;

constexpr float kLoad = 0.1f;
constexpr float kInterstitial = 0.2f;
constexpr float kRewarded = 0.3f;

AdProviderSettings TestSettings() {
    AdProviderSettings s;
    s.bannerTopId = "top";
    s.bannerBottomId = "bottom";
    s.interstitialId = "inter";
    s.rewardedId = "reward";
    s.nativeId = "native";
    s.loadSeconds = kLoad;
    s.interstitialSeconds = kInterstitial;
    s.rewardedSeconds = kRewarded;
    s.revenueMicros = 2500;
    return s;
}

class AdManagerTest : public ServicesFixture {
  protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        clock = std::make_shared<engine::FakeClock>();
        clock->Set(2024y / March / 5, 9h);
        engine::Platform::SetClock(clock);
        engine::Scene::BuildScope batch(scene);
        ads = scene.CreateGameObject("AdManager")->AddComponent<AdManager>();
        first = AddProvider("ProviderA");
        second = AddProvider("ProviderB");
        ads->AdManagers = {first, nullptr, second};
        time = scene.CreateGameObject("TimeManager")->AddComponent<TimeManager>();
        analytics = scene.CreateGameObject("FirebaseManager")->AddComponent<FirebaseManager>();
        analytics->m_attributionTokens = {{"log_ad_interstitial", "tInter"},
                                          {"log_ad_rewardedvideo", "tReward"},
                                          {"log_ad_revenue", "tRev"}};
    }
    AdMob_Manager* AddProvider(const std::string& name) {
        auto* p = scene.CreateGameObject(name)->AddComponent<AdMob_Manager>();
        p->ApplySettings(TestSettings());
        return p;
    }
    // Every slot of both providers loaded.
    void LoadAll() {
        ads->LoadNativeAd();
        ads->LoadInterstitial();
        ads->LoadRewardedVideo();
        ads->LoadBanner();
        RunSeconds(kLoad);
    }
    // Lets the interstitial gap of the clocks run out.
    void PassAdGap() { clock->Advance(seconds(121)); }
    // Closes the ad on screen through its close button, as the viewer does.
    void CloseShownAd(AdMob_Manager* p) {
        TestAdCard* card = p->ShownCard();
        ASSERT_NE(card, nullptr);
        ASSERT_TRUE(card->CanClose());
        card->Close();
    }
    int Count(const std::string& name) const {
        int n = 0;
        for (const std::string& line : Names())
            n += line == name;
        return n;
    }

    std::shared_ptr<engine::FakeClock> clock;
    AdManager* ads = nullptr;
    AdMob_Manager* first = nullptr;
    AdMob_Manager* second = nullptr;
    TimeManager* time = nullptr;
    FirebaseManager* analytics = nullptr;
};

// A load starts only from None or Show: repeated requests while loading or ready change nothing, a
// failed load leaves the slot at None (logged) and the next request tries again.
TEST_F(AdManagerTest, LoadsStartOnlyFromEmptyOrUsedSlots) {
    second->SetFailLoads(true);
    ads->LoadInterstitial();
    ads->LoadInterstitial();  // both still loading
    EXPECT_EQ(first->InterstitialState(), AdState::Loading);
    EXPECT_FALSE(ads->IsAdInterstitialReady());
    RunSeconds(kLoad);
    EXPECT_EQ(first->InterstitialState(), AdState::Ready);
    EXPECT_EQ(second->InterstitialState(), AdState::None);
    EXPECT_TRUE(ads->IsAdInterstitialReady());
    EXPECT_FALSE(lines.empty());

    ads->LoadInterstitial();  // only the provider without an ad is asked
    EXPECT_EQ(first->RequestCounts().interstitial, 1);
    EXPECT_EQ(second->RequestCounts().interstitial, 2);
    RunSeconds(kLoad);
    EXPECT_EQ(second->InterstitialState(), AdState::None);

    second->SetFailLoads(false);
    ads->LoadInterstitial();
    RunSeconds(kLoad);
    EXPECT_EQ(second->InterstitialState(), AdState::Ready);
}

// An interstitial is due only without the ad removal, above newest open stage index 9, and once
// 120 seconds have passed since the clock was last restarted.
TEST_F(AdManagerTest, InterstitialGate) {
    struct Case {
        bool adsFree;
        int newestIndex;
        int secondsSinceAdTime;
        bool expected;
    };
    const Case cases[] = {
        {false, 10, 121, true}, {false, 9, 121, false},  {true, 10, 121, false}, {false, 10, 120, false},
        {false, 10, 0, false},  {false, 299, 500, true}, {true, 0, 0, false},
    };
    for (const Case& c : cases) {
        record().AdsFreeChk = c.adsFree;
        record().CurrentStage = c.newestIndex;
        time->SetAdTime();
        clock->Advance(seconds(c.secondsSinceAdTime));
        EXPECT_EQ(ads->IsInterstitial(), c.expected)
            << c.adsFree << " " << c.newestIndex << " " << c.secondsSinceAdTime;
    }
    // The stage map's progress counts when it answers.
    record().AdsFreeChk = false;
    record().CurrentStage = 30;
    PassAdGap();
    GameData::hooks().StageMapCurrentStage = [] { return 9; };
    EXPECT_FALSE(ads->IsInterstitial());
    GameData::hooks().StageMapCurrentStage = nullptr;
    EXPECT_TRUE(ads->IsInterstitial());
    scene.DestroyImmediate(&time->gameObject());
    EXPECT_FALSE(ads->IsInterstitial());  // no clocks, no interstitial
}

// The continuation runs after the viewer closed the ad and the game is in front again, exactly once,
// followed by the reload, the clock restart and the end event (which the clocks count).
TEST_F(AdManagerTest, InterstitialContinuationWaitsForCloseAndResume) {
    LoadAll();
    PassAdGap();
    int continued = 0, ended = 0;
    AdManager::ShowInterstitialEndCall().Subscribe([&] { ++ended; });
    ads->ShowInterstitial([&] { ++continued; });
    EXPECT_TRUE(ads->IsShowAd());
    ASSERT_NE(first->ShownCard(), nullptr);
    EXPECT_EQ(second->ShownCard(), nullptr);
    EXPECT_FALSE(first->ShownCard()->CanClose());
    RunSeconds(kInterstitial);
    EXPECT_EQ(continued, 0);

    ads->OnApplicationPause(true);
    CloseShownAd(first);
    Run(3);
    EXPECT_EQ(continued, 0);
    EXPECT_TRUE(ads->IsShowAd());
    ads->OnApplicationPause(false);
    Run(1);
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(ads->IsShowAd());
    EXPECT_EQ(first->InterstitialState(), AdState::Loading);  // used, so reloaded
    EXPECT_FALSE(time->IsAdTime());                           // the gap starts again
    EXPECT_EQ(Count("attribution:tInter"), 1);
    EXPECT_EQ(Count("attribution:tRev"), 1);  // the impression was paid

    first->OnAdClosed();  // a repeated close event
    Run(2);
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(ended, 1);
}

// The provider reports the reward while the ad is still on screen; the reward runs only on the first
// frame after the closing step has run, never while paused, and never twice.
TEST_F(AdManagerTest, RewardRunsOnlyAfterTheAdClosedAndOnce) {
    LoadAll();
    int rewards = 0, ended = 0;
    AdManager::ShowRewardEndCall().Subscribe([&] { ++ended; });
    ads->ShowRewardedVideo(AdManager::Placement::Continue, [&] { ++rewards; });
    ASSERT_NE(first->ShownCard(), nullptr);
    RunSeconds(kRewarded);
    EXPECT_EQ(first->RewardedState(), AdState::Show);  // earned
    Run(5);
    EXPECT_EQ(rewards, 0);

    ads->OnApplicationPause(true);
    CloseShownAd(first);
    Run(3);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(ended, 0);
    ads->OnApplicationPause(false);
    Run(1);  // the closing step clears IsShowAd
    EXPECT_FALSE(ads->IsShowAd());
    EXPECT_EQ(ended, 1);
    Run(1);
    EXPECT_EQ(rewards, 1);

    first->OnRewardEarned();  // repeated events of the same ad
    first->OnAdClosed();
    Run(3);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(first->RewardedState(), AdState::Loading);
}

// Closed before its countdown: the closing path runs, the reward never does.
TEST_F(AdManagerTest, RewardedAdClosedEarlyGivesNoReward) {
    LoadAll();
    int rewards = 0;
    ads->ShowRewardedVideo(AdManager::Placement::InGame, [&] { ++rewards; });
    ASSERT_NE(first->ShownCard(), nullptr);
    first->ShownCard()->Close();
    RunSeconds(kRewarded + 0.2f);
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(ads->IsShowAd());
}

// When no provider can show, the attempt reports no ad: the interstitial's continuation and the end
// of a rewarded attempt run at once, a reward never; a failed show spends the ad so it is reloaded.
TEST_F(AdManagerTest, FailedLoadsAndShowsStillEndTheAttempt) {
    struct Case {
        bool failLoads, failShows;
    };
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(testing::Message() << "failLoads " << c.failLoads << " failShows " << c.failShows);
        for (AdMob_Manager* p : {first, second}) {
            p->SetFailLoads(c.failLoads);
            p->SetFailShows(c.failShows);
        }
        LoadAll();
        EXPECT_EQ(ads->IsAdInterstitialReady(), !c.failLoads);
        EXPECT_FALSE(first->ShowInterstitial([] {}));  // the provider reports the failure

        int continued = 0, rewards = 0, rewardEnds = 0;
        const auto token = AdManager::ShowRewardEndCall().Subscribe([&] { ++rewardEnds; });
        ads->ShowInterstitial([&] { ++continued; });
        EXPECT_EQ(continued, 1);  // within the call
        EXPECT_FALSE(ads->IsShowAd());
        ads->ShowRewardedVideo(AdManager::Placement::Shop, [&] { ++rewards; });
        EXPECT_EQ(rewardEnds, 1);
        EXPECT_FALSE(ads->IsShowAd());
        Run(3);
        EXPECT_EQ(rewards, 0);
        EXPECT_EQ(first->ShownCard(), nullptr);
        AdManager::ShowRewardEndCall().Unsubscribe(token);
        EXPECT_EQ(Count("attribution:tRev"), 0);  // nothing was shown, nothing paid
        RunSeconds(kLoad);                        // the reloads of the attempts land
    }
    EXPECT_EQ(Count("analytics:Ad_Location"), 2);  // sent before each attempt
}

// No providers at all: nothing is ready, banners count as shown, and the continuation still runs.
TEST_F(AdManagerTest, EmptyProviderList) {
    ads->AdManagers.clear();
    EXPECT_FALSE(ads->IsAdRewardedReady() || ads->IsAdInterstitialReady() || ads->IsBannerTopReady() ||
                 ads->IsBannerBottomReady());
    EXPECT_TRUE(ads->Banner_Top_Show());
    EXPECT_TRUE(ads->Banner_Bottom_Show());
    EXPECT_EQ(ads->Banner_Height(), 0);
    EXPECT_EQ(ads->Banner_Medium_Height(), 0);
    EXPECT_FALSE(ads->GetNativeAd(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
    PassAdGap();
    int continued = 0, rewards = 0;
    ads->ShowInterstitial([&] { ++continued; });
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(time->IsAdTime());
    ads->ShowRewardedVideo(AdManager::Placement::WorldMap, [&] { ++rewards; });
    Run(2);
    EXPECT_EQ(rewards, 0);
    EXPECT_TRUE(Events().empty());
}

// The full-screen card covers the screen above every window and takes every touch.
TEST_F(AdManagerTest, TestAdCardDrawsAboveEveryWindow) {
    LoadAll();
    engine::GameObject* window = scene.CreateGameObject("Window");
    auto* panel = window->AddComponent<engine::UIPanel>();
    panel->depth = 5000;
    panel->useExplicitSorting = true;
    panel->sortingOrder = 100;
    auto* windowWidget = window->AddComponent<engine::UITexture>();
    ads->ShowRewardedVideo(AdManager::Placement::RewardBox, [] {});
    TestAdCard* card = first->ShownCard();
    ASSERT_NE(card, nullptr);
    std::vector<engine::UIWidget*> widgets;
    card->gameObject().GetComponentsInChildren<engine::UIWidget>(widgets);
    ASSERT_FALSE(widgets.empty());
    for (engine::UIWidget* w : widgets)
        EXPECT_LT(windowWidget->DrawKey(), w->DrawKey());
    EXPECT_FALSE(card->CloseButton()->ActiveSelf());  // no way out before the countdown
    RunSeconds(kRewarded);
    EXPECT_TRUE(card->CloseButton()->ActiveSelf());
}

// Banners stay hidden until shown; a failed banner is loaded again at its next hide, not before; after
// BannerDestory the states stay but nothing can be shown, and the bottom show falls back to another
// provider only when the preferred one did not really show.
TEST_F(AdManagerTest, BannerLifecycle) {
    first->SetFailLoads(true);
    LoadAll();
    EXPECT_EQ(first->TopBannerState(), AdState::None);
    EXPECT_EQ(second->TopBannerState(), AdState::Ready);
    EXPECT_FALSE(second->BannerView(Slot::TopBanner)->ActiveSelf());
    RunSeconds(1);
    EXPECT_EQ(first->TopBannerState(), AdState::None);  // no timer retries
    first->SetFailLoads(false);
    ads->Banner_Top_Hide();
    ads->Banner_Bottom_Hide();
    EXPECT_EQ(first->TopBannerState(), AdState::Loading);
    EXPECT_EQ(second->TopBannerState(), AdState::Ready);
    RunSeconds(kLoad);
    EXPECT_EQ(first->TopBannerState(), AdState::Ready);
    EXPECT_EQ(first->BottomBannerState(), AdState::Ready);

    EXPECT_TRUE(ads->Banner_Top_Show());
    EXPECT_EQ(first->TopBannerState(), AdState::Show);
    EXPECT_TRUE(first->BannerView(Slot::TopBanner)->ActiveSelf());
    EXPECT_GT(ads->Banner_Height(), 0);
    ads->Banner_Top_Hide();
    EXPECT_EQ(first->TopBannerState(), AdState::Ready);

    first->BannerDestory();
    EXPECT_EQ(first->BottomBannerState(), AdState::Ready);  // states stay as they were
    EXPECT_TRUE(ads->Banner_Top_Show());                    // asked the preferred one, whatever it said
    EXPECT_EQ(second->TopBannerState(), AdState::Ready);
    EXPECT_TRUE(ads->Banner_Bottom_Show());  // the preferred one could not: the other one shows
    EXPECT_EQ(second->BottomBannerState(), AdState::Show);
    EXPECT_FLOAT_EQ(ads->Banner_Medium_Height(), second->Banner_Medium_Height);
}

// Heights are those of the banner on screen, else of a ready one; they follow resolution changes while
// the provider is enabled.
TEST_F(AdManagerTest, BannerHeightsFollowTheUiCamera) {
    auto* camera = scene.CreateGameObject("UICamera")->AddComponent<engine::Camera>();
    camera->orthographicSize = 1;
    manager->m_uICamera = camera;
    ads->AdManagers = {first};
    LoadAll();
    const float top = ads->Banner_Height();
    // 1080 px wide: a 168.75 px strip, in units of a 1920 px tall screen.
    EXPECT_NEAR(top, 1080.f * 50 / 320 * 1136 / 1920, 0.01f);
    EXPECT_GT(ads->Banner_Medium_Height(), top);

    camera->orthographicSize = 2;
    GameManager::ResolutionChange().Raise();
    EXPECT_NEAR(ads->Banner_Height(), 2 * top, 0.01f);
    first->SetEnabled(false);
    camera->orthographicSize = 1;
    GameManager::ResolutionChange().Raise();
    EXPECT_NEAR(ads->Banner_Height(), 2 * top, 0.01f);
    first->SetEnabled(true);
    GameManager::ResolutionChange().Raise();
    EXPECT_NEAR(ads->Banner_Height(), top, 0.01f);
}

// A native ad that arrives is offered from the second frame after it came, into the views it is
// given: hidden and refused before, shown and filled after.
TEST_F(AdManagerTest, NativeAdIsOfferedTwoFramesAfterItArrives) {
    ads->AdManagers = {first};
    engine::GameObject* parent = scene.CreateGameObject("Native");
    engine::GameObject* image = scene.CreateGameObject("Image", parent);
    auto* texture = image->AddComponent<engine::UITexture>();
    texture->SetSize({100, 100});
    engine::GameObject* headline = scene.CreateGameObject("Headline", parent);
    auto* label = headline->AddComponent<engine::UILabel>();
    const auto offer = [&] {
        return ads->GetNativeAd(parent, image, nullptr, nullptr, headline, nullptr, nullptr);
    };

    ads->LoadNativeAd();
    int frames = 0;
    while (first->SlotState(Slot::Native) == AdState::Loading && frames < 120) {
        ++frames;
        eng.Step();
        if (first->SlotState(Slot::Native) == AdState::Loading) {
            EXPECT_FALSE(offer());
        }
    }
    EXPECT_GE(frames, static_cast<int>(kLoad * 60) + 2);
    EXPECT_FALSE(parent->ActiveSelf());  // hidden while there was none
    ASSERT_TRUE(offer());
    EXPECT_TRUE(parent->ActiveSelf());
    EXPECT_EQ(first->SlotState(Slot::Native), AdState::Show);
    EXPECT_NE(texture->texture, 0u);
    EXPECT_FLOAT_EQ(texture->Width(), 150);  // the picture's 3:2 at the view's height
    EXPECT_FALSE(label->text.empty());
}

// Test ads on a test-mode device; a disabled provider loads nothing at all.
TEST_F(AdManagerTest, TestDeviceAndDisabledProvider) {
    const std::filesystem::path root = dir() / "Download";
    std::filesystem::create_directories(root / "kw_sandbox");
    std::filesystem::create_directories(root / "kw_adtest");
    TestModeMarkers::SetRoot(root.string());
    eng.Step();
    EXPECT_TRUE(first->IsTestDevice());

    AdProviderSettings off = TestSettings();
    off.enabled = false;
    auto* disabled = scene.CreateGameObject("Disabled")->AddComponent<AdMob_Manager>();
    disabled->ApplySettings(off);
    eng.Step();
    ads->AdManagers = {disabled};
    LoadAll();
    EXPECT_FALSE(ads->IsAdRewardedReady() || ads->IsAdInterstitialReady() || ads->IsBannerTopReady());
    EXPECT_EQ(disabled->RequestCounts().rewarded, 0);
}

TEST_F(AdManagerTest, WithoutMarkersTheProviderServesRealAds) {
    TestModeMarkers::SetRoot((dir() / "none").string());
    eng.Step();
    EXPECT_FALSE(first->IsTestDevice());
}

}  // namespace
}  // namespace servicestest
