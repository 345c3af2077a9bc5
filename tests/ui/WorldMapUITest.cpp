#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/UILabel.h"
#include "ui/WorldMapUI.h"

namespace uitest {
namespace {

class WorldMapUITest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        engine::Scene::BuildScope batch(scene);
        engine::GameObject* root = scene.CreateGameObject("UI_WorldMap");
        map = root->AddComponent<WorldMapUI>();
        map->m_coinLabel = scene.CreateGameObject("Coins", root)->AddComponent<engine::UILabel>();
        map->m_starLabel = scene.CreateGameObject("Stars", root)->AddComponent<engine::UILabel>();
        map->m_reserveLabel = scene.CreateGameObject("Reserve", root)->AddComponent<engine::UILabel>();
        map->m_reserveFullAnim = scene.CreateGameObject("ReserveFull", root);
        map->m_exchangeReadyAnim = scene.CreateGameObject("ExchangeReady", root);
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
        EXPECT_EQ(map->m_coinLabel->text, c.coinText);
        EXPECT_EQ(map->m_starLabel->text, c.starText);
        EXPECT_EQ(map->m_reserveLabel->text, c.reserveText);
        EXPECT_EQ(map->m_reserveFullAnim->ActiveSelf(), c.full) << c.reserve;
        EXPECT_EQ(map->m_exchangeReadyAnim->ActiveSelf(), c.exchangeReady) << c.stars;
    }
}

// Wallet changes made with a display refresh reach the map while it exists, and only then.
TEST_F(WorldMapUITest, WalletChangesRefreshTheMapWhileItExists) {
    EXPECT_EQ(WorldMapUI::instance, map);
    PlayerAssetManager::Instance().AddCoin(250, true);
    EXPECT_EQ(map->m_coinLabel->text, "250");
    PlayerAssetManager::Instance().AddCoin(50, false);
    EXPECT_EQ(map->m_coinLabel->text, "250");

    scene.DestroyImmediate(&map->gameObject());
    EXPECT_EQ(WorldMapUI::instance, nullptr);
    PlayerAssetManager::Instance().AddCoin(1, true);  // no map: nothing to refresh, nothing breaks
    EXPECT_EQ(record().MyGold, 301);
}

}  // namespace
}  // namespace uitest
