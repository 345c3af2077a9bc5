/*
 * Checks when the in-game display shows the top banner and how far its top moves down to make
 * room. A fake provider is registered with the ad manager, and each test sets its banner state,
 * builds the display and steps frames while the display asks for the banner. The outcome is read
 * from the provider's show and hide counters, the vertical offset of the layout and the display's
 * pending flag. Provider state and the ads-removed mark have to be set before the build, because a
 * ready banner is shown during it.
 */
#include <gtest/gtest.h>

#include "../UiFixture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "foundation/core/ObjectPool.h"
#include "foundation/sound/SoundManager.h"
#include "match/MatchManager.h"
#include "services/AdBase.h"
#include "services/AdManager.h"
#include "ui/UI_ThreeMatch.h"
#include "ui/hud/AdsHightController.h"
#include "ui/hud/HudBuilder.h"
#include "ui/kit/UiKit.h"

namespace {

constexpr int kFps = 60;

// A provider whose top banner becomes ready when the test says so, and that counts what it is asked.
class BannerProvider : public AdBase {
  public:
    AdState top = AdState::None;
    int shown = 0;
    int hidden = 0;

    AdState RewardedState() const override { return AdState::None; }
    AdState InterstitialState() const override { return AdState::None; }
    AdState TopBannerState() const override { return top; }
    AdState BottomBannerState() const override { return AdState::None; }
    void LoadInterstitial() override {}
    bool ShowInterstitial(Action) override { return false; }
    void LoadRewardedVideo() override {}
    bool ShowRewardedVideo(Action, Action) override { return false; }
    void LoadBanner() override {}
    void BannerDestory() override {}
    // Counts the call and reports success in one expression, since the count is at least 1 after
    // the increment.
    bool Banner_Top_Show() override { return ++shown > 0; }
    bool Banner_Bottom_Show() override { return false; }
    void Banner_Top_Hide() override { ++hidden; }
    void Banner_Bottom_Hide() override {}
    void LoadNativeAd() override {}
    bool GetNativeAd(engine::GameObject*, engine::GameObject*, engine::GameObject*, engine::GameObject*,
                     engine::GameObject*, engine::GameObject*, engine::GameObject*) override {
        return false;
    }
};

class TopBannerTest : public uitest::UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        engine::SpriteStore::LoadAtlas("Board/Items");
        scene.CreateGameObject("SoundManager")->AddComponent<SoundManager>();
        scene.CreateGameObject("ObjectPool")->AddComponent<ObjectPool>();
        // Disabled, so the match does not run its own frames while the banner is timed.
        scene.CreateGameObject("MatchManager")->AddComponent<MatchManager>()->SetEnabled(false);
        engine::GameObject* ads = scene.CreateGameObject("AdManager");
        auto* facade = ads->AddComponent<AdManager>();
        provider = scene.CreateGameObject("Provider", ads)->AddComponent<BannerProvider>();
        // This height is the source of the -90 offsets expected below: a shown banner moves the
        // layout down by exactly that much.
        provider->Banner_Height = 90;
        // The provider is put into the manager's list by hand and has to be there before Build,
        // which may already ask for a banner.
        facade->AdManagers.push_back(provider);
    }
    void Build(AdBase::AdState top, bool adsRemoved) {
        provider->top = top;
        record().AdsFreeChk = adsRemoved;
        game = HudBuilder::Build(scene, uikit::MakeUiObject(scene, "UIRoot", nullptr));
        layout = game->gameObject().GetComponentInChildren<AdsHightController>();
        // A fatal assertion leaves only this helper, not the test that called it.
        ASSERT_NE(layout, nullptr);
    }
    void Run(float seconds) {
        // Adding one half rounds to the nearest frame, so a product such as 1.1 * 60 landing just
        // under 66 still gives 66 steps.
        for (int i = 0; i < static_cast<int>(seconds * kFps + 0.5f); ++i)
            eng.Step();
    }
    float Offset() const { return layout->transform().LocalPosition().y; }

    BannerProvider* provider = nullptr;
    UI_ThreeMatch* game = nullptr;
    AdsHightController* layout = nullptr;
};

TEST_F(TopBannerTest, AReadyBannerShowsAtOnceAndMovesTheTopDown) {
    Build(AdBase::AdState::Ready, false);
    EXPECT_EQ(provider->shown, 1);
    EXPECT_FLOAT_EQ(Offset(), -90);
    EXPECT_FALSE(game->BannerPending());
    // Switching the display off has to hide the shown banner, and exactly once.
    game->gameObject().SetActive(false);
    EXPECT_EQ(provider->hidden, 1);
}

TEST_F(TopBannerTest, RemovedAdsShowNoBannerAndLeaveRoom) {
    Build(AdBase::AdState::Ready, true);
    // The banner is ready the whole time, so three seconds without a show also rule out a delayed
    // attempt.
    Run(3);
    EXPECT_EQ(provider->shown, 0);
    EXPECT_FLOAT_EQ(Offset(), 0);
}

TEST_F(TopBannerTest, ALateBannerIsRetriedEachSecondUntilShown) {
    Build(AdBase::AdState::Loading, false);
    EXPECT_EQ(provider->shown, 0);
    EXPECT_FLOAT_EQ(Offset(), 0);
    // Ends halfway between two one-second retries, so small timing differences do not change how
    // many have run.
    Run(2.5f);
    EXPECT_TRUE(game->BannerPending());
    game->UI_Init();  // a stage start does not end the retry
    provider->top = AdBase::AdState::Ready;
    // Slightly more than one retry interval, so at least one attempt meets the banner in its ready
    // state.
    Run(1.1f);
    EXPECT_EQ(provider->shown, 1);
    EXPECT_FLOAT_EQ(Offset(), -90);
    EXPECT_FALSE(game->BannerPending());
    // Three more intervals pass and the counter stays at 1: a successful show ends the retry.
    Run(3);
    EXPECT_EQ(provider->shown, 1);
}

TEST_F(TopBannerTest, TheRetryGivesUpAfterItsMissesAndStopsWithTheDisplay) {
    Build(AdBase::AdState::None, false);
    // With N allowed misses, one per second, this stops 1.5 seconds short of N, and the next two
    // seconds end half a second past it. The pending flag is thus read clearly before and clearly
    // after the limit.
    Run(UI_ThreeMatch::kBannerMisses - 1.5f);
    EXPECT_TRUE(game->BannerPending());
    Run(2);
    EXPECT_FALSE(game->BannerPending());
    // A banner that becomes ready after the display gave up is not picked up, since nothing asks
    // for it any more.
    provider->top = AdBase::AdState::Ready;
    Run(2);
    EXPECT_EQ(provider->shown, 0);

    // Enabled again: a new attempt, stopped when the display goes.
    provider->top = AdBase::AdState::None;
    game->gameObject().SetActive(false);
    // Enabling the display starts a fresh attempt even though the previous one had used up its
    // misses.
    game->gameObject().SetActive(true);
    EXPECT_TRUE(game->BannerPending());
    game->gameObject().SetActive(false);
    provider->top = AdBase::AdState::Ready;
    Run(2);
    EXPECT_EQ(provider->shown, 0);
}

}  // namespace
