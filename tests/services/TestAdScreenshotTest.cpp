#include <gtest/gtest.h>

#include <memory>

#include "engine/backend/OffscreenBackend.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITexture.h"
#include "foundation/startup/GameTestEnvironment.h"
#include "foundation/store/ZipManager.h"
#include "foundation/tables/TableDataManager.h"
#include "services/AdMob_Manager.h"
#include "services/TestAdArt.h"
#include "services/TestAdCard.h"

namespace servicestest {
namespace {

// The test ads drawn offscreen over a bright stand-in for the game, with the game's texts and fonts.
class TestAdScreenshotTest : public testing::Test {
  protected:
    TestAdScreenshotTest() { gametest::ResetFoundationStatics(); }
    ~TestAdScreenshotTest() override { gametest::ResetFoundationStatics(); }

    void SetUp() override {
        ASSERT_TRUE(eng.settings().Open(data.path()));
        ASSERT_EQ(ZipManager::LoadPasswordSetting(), "");
        TableDataManager* tables = TableDataManager::Instance();
        tables->CurrentLanguage(TableDataManager::Language::EN);
        tables->Load_LocalizingTable();
        auto* cam = scene.CreateGameObject("UICamera")->AddComponent<engine::Camera>();
        cam->orthographicSize = 1;
        cam->transform().SetPosition({0, 0, -10});
        cam->backgroundColor = engine::Color::FromHex(0x40C0F0);
        cam->cullingMask = 1u << TestAdArt::kUiLayer;
        engine::GameObject* game = TestAdArt::BuildOverlay(scene);  // a stand-in screen below the ads
        game->GetComponent<engine::UIPanel>()->depth = 10;
        game->GetComponent<engine::UIPanel>()->useExplicitSorting = false;
        TestAdArt::AddQuad(TestAdArt::Child(game, "Game"), {2000, 2000}, engine::Color::FromHex(0xF0E040), 0);

        AdProviderSettings s;
        s.interstitialId = "inter";
        s.rewardedId = "reward";
        s.bannerTopId = "top";
        s.loadSeconds = 0;
        s.rewardedSeconds = 1;
        provider = scene.CreateGameObject("Ads")->AddComponent<AdMob_Manager>();
        provider->ApplySettings(s);
        provider->LoadRewardedVideo();
        provider->LoadBanner();
        eng.Step();
        eng.Step();
    }
    float Brightness(int x, int y) const {
        const engine::Color c = screen->ReadPixel(x, y);
        return (c.r + c.g + c.b) / 3;
    }

    gametest::ScratchDir data;
    engine::OffscreenBackend* screen = new engine::OffscreenBackend(540, 960);
    engine::Engine eng{std::unique_ptr<engine::OffscreenBackend>(screen)};
    engine::Scene& scene = eng.CreateEmptyScene("ads");
    AdMob_Manager* provider = nullptr;
};

// The card dims the game around it, shows its light card in the middle and its close button only once
// the countdown is over; the banner is a light strip across the top.
TEST_F(TestAdScreenshotTest, RewardedCardAndBanner) {
    ASSERT_TRUE(provider->ShowRewardedVideo([] {}, [] {}));
    eng.Step();
    const std::string during = ::testing::TempDir() + "test_ad_countdown.png";
    EXPECT_TRUE(screen->SaveScreenshot(during)) << during;
    EXPECT_LT(Brightness(10, 10), 0.3f);    // the game's bright yellow, dimmed
    EXPECT_GT(Brightness(60, 560), 0.85f);  // the card
    const float buttonBefore = Brightness(270, 780);

    for (int i = 0; i < 70; ++i)
        eng.Step();
    const std::string after = ::testing::TempDir() + "test_ad_close.png";
    EXPECT_TRUE(screen->SaveScreenshot(after)) << after;
    EXPECT_LT(Brightness(270, 780), buttonBefore - 0.1f);  // the accent-coloured close button appeared

    provider->ShownCard()->Close();
    ASSERT_TRUE(provider->Banner_Top_Show());
    eng.Step();
    eng.Step();
    const std::string banner = ::testing::TempDir() + "test_ad_banner.png";
    EXPECT_TRUE(screen->SaveScreenshot(banner)) << banner;
    EXPECT_GT(Brightness(270, 20), 0.9f);  // the strip over the game's yellow
    EXPECT_EQ(screen->ReadPixel(270, 480), engine::Color::FromHex(0xF0E040));  // the card is gone
}

}  // namespace
}  // namespace servicestest
