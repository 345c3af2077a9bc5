#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "UiFixture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/WorldMapUI.h"
#include "ui/map/MapPulse.h"

namespace uitest {
namespace {

class WorldMapUITest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        engine::Scene::BuildScope batch(scene);
        engine::GameObject* root = scene.CreateGameObject("UI_WorldMap");
        map = root->AddComponent<WorldMapUI>();
        map->m_myCoin = scene.CreateGameObject("Coins", root)->AddComponent<engine::UILabel>();
        map->m_myStar = scene.CreateGameObject("Stars", root)->AddComponent<engine::UILabel>();
        map->m_reservesCoin = scene.CreateGameObject("Reserve", root)->AddComponent<engine::UILabel>();
        map->m_reserveGoinTween = scene.CreateGameObject("ReserveFull", root)->AddComponent<MapPulse>();
        map->m_statGiftTween = scene.CreateGameObject("ExchangeReady", root)->AddComponent<MapPulse>();
    }
    WorldMapUI* map = nullptr;
};

TEST_F(WorldMapUITest, CountersShowTheWallet) {
    struct Case {
        int coins, stars, exchanges, reserve;
        const char *coinText, *starText, *reserveText;
        bool full, exchangeReady;
    };
    const Case cases[] = {
        {1234, 3, 0, 4900, "1,234", "[A0A0A0]3[-]/5", "[A0A0A0]4,900[-]/5,000", false, false},
        {0, 7, 1, 5000, "0", "7/7", "5,000", true, true},
        {1000000, 1234, 4, 0, "1,000,000", "1,234/70", "[A0A0A0]0[-]/5,000", false, true},
    };
    for (const Case& c : cases) {
        record().MyGold = c.coins;
        record().MyStar = c.stars;
        record().ExchangesStar = c.exchanges;
        record().MyReservesGold = c.reserve;
        map->UpdateAssets();
        EXPECT_EQ(map->m_myCoin->text, c.coinText);
        EXPECT_EQ(map->m_myStar->text, c.starText);
        EXPECT_EQ(map->m_reservesCoin->text, c.reserveText);
        EXPECT_EQ(map->m_reserveGoinTween->IsRunning(), c.full) << c.reserve;
        EXPECT_EQ(map->m_statGiftTween->IsRunning(), c.exchangeReady) << c.stars;
    }
}

// Wallet changes made with a display refresh reach the map while it exists, and only then.
TEST_F(WorldMapUITest, WalletChangesRefreshTheMapWhileItExists) {
    EXPECT_EQ(WorldMapUI::instance, map);
    PlayerAssetManager::Instance().AddCoin(250, true);
    EXPECT_EQ(map->m_myCoin->text, "250");
    PlayerAssetManager::Instance().AddCoin(50, false);
    EXPECT_EQ(map->m_myCoin->text, "250");

    scene.DestroyImmediate(&map->gameObject());
    EXPECT_EQ(WorldMapUI::instance, nullptr);
    PlayerAssetManager::Instance().AddCoin(1, true);  // no map: nothing to refresh, nothing breaks
    EXPECT_EQ(record().MyGold, 301);
}

// A count-up steps the label in plain digits each frame by the step of its amount, overshooting on
// the last step, and the frame after shows the exact total in grouped digits with the input gate open
// again.
TEST_F(WorldMapUITest, CountUpStepsByTheAmountAndEndsOnTheTotal) {
    struct Case {
        int amount, step, steps;
    };
    const Case cases[] = {{150, 50, 3},    {130, 50, 3}, {5000, 200, 25},
                          {5001, 1000, 6}, {99, 20, 5},  {0, 20, 0}};
    for (const Case& c : cases) {
        record().MyGold = 1000 + c.amount;  // the coins are in the wallet before they are counted
        map->m_addedCoin = c.amount;
        map->AddMyCoin();
        EXPECT_EQ(map->m_moveGab, c.step) << c.amount;
        EXPECT_FALSE(manager->IsTouch) << c.amount;
        if (c.steps > 0) {
            EXPECT_EQ(map->m_myCoin->text, std::to_string(1000 + c.step)) << c.amount;
        }
        int frames = 0;
        while (!manager->IsTouch && frames < 100) {
            eng.Step();
            ++frames;
        }
        EXPECT_EQ(frames, std::max(c.steps, 1)) << c.amount;
        EXPECT_EQ(map->m_myCoin->text, PlayerAssetManager::GroupDigits(1000 + c.amount)) << c.amount;
        EXPECT_EQ(map->m_myCoin->fontSize, WorldMapUI::kRestingFontSize);
    }
}

// Leaving the map in the middle of a count-up never leaves the screens without input.
TEST_F(WorldMapUITest, HidingTheBarMidCountUpReopensTheInputGate) {
    record().MyGold = 6000;
    map->m_addedCoin = 5000;
    map->AddMyCoin();
    eng.Step();
    ASSERT_FALSE(manager->IsTouch);
    map->gameObject().SetActive(false);
    EXPECT_TRUE(manager->IsTouch);
    map->gameObject().SetActive(true);
    EXPECT_EQ(map->m_myCoin->text, "6,000");
}

// The free-coin button: grey with the time left while cooling down, grey without a ready video,
// and it explains itself instead of starting a cool-down when pressed without a video.
TEST_F(WorldMapUITest, FreeCoinButtonFollowsTheCoolDown) {
    auto* time = scene.CreateGameObject("TimeManager")->AddComponent<TimeManager>();
    engine::GameObject* button = scene.CreateGameObject("FreeCoin", &map->gameObject());
    map->m_adCoinSprite = button->AddComponent<engine::UISprite>();
    map->m_adCoinCoolTime = scene.CreateGameObject("CoolTime", button)->AddComponent<engine::UILabel>();

    eng.Step();
    EXPECT_EQ(map->m_coinCoolSetting, WorldMapUI::CoinSetting::NO_READY);
    EXPECT_FALSE(map->m_adCoinCoolTime->gameObject().ActiveSelf());
    EXPECT_LT(map->m_adCoinSprite->color.r, 1);
    map->freecoinclick();
    EXPECT_FALSE(time->IsAdCoinCoolTime());

    time->SetAdCoinCoolTime();
    eng.Step();
    EXPECT_EQ(map->m_coinCoolSetting, WorldMapUI::CoinSetting::COOL);
    EXPECT_TRUE(map->m_adCoinCoolTime->gameObject().ActiveSelf());
    const std::string& left = map->m_adCoinCoolTime->text;
    EXPECT_TRUE(left == "03:00" || left == "02:59") << left;
}

// Coins granted off the map go straight into the wallet, with no animation holding the input.
TEST_F(WorldMapUITest, GoldSettingOffTheMapOnlyGrants) {
    record().MyGold = 10;
    map->GoldSetting(300);
    EXPECT_EQ(record().MyGold, 310);
    EXPECT_TRUE(manager->IsTouch);
}

}  // namespace
}  // namespace uitest
