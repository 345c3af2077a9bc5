#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../UiFixture.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/tweens/UITweener.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/store/SecurityPlayerPrefs.h"
#include "foundation/tables/TableDataManager.h"
#include "foundation/wallet/PlayerAssetManager.h"
#include "match/MatchManager.h"
#include "services/AdManager.h"
#include "services/AdMob_Manager.h"
#include "ui/kit/UiKit.h"
#include "ui/windows/GameResultWindow.h"
#include "ui/windows/templates/GameResultWindowTemplate.h"

namespace {

constexpr int kFps = 60;
constexpr int kStage = 4;
constexpr int kStarCoins[] = {30, 50, 80};  // buy-price entries 7, 8, 9

// The result window from its template after a clear of stage 4 (star scores 100 / 500 / 900).
class GameResultWindowTest : public uitest::UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        scene.CreateGameObject("SoundManager")->AddComponent<SoundManager>();
        auto* tables = scene.CreateGameObject("TableDataManager")->AddComponent<TableDataManager>();
        tables->SetEnabled(false);
        for (int i = 0; i < 12; ++i)
            tables->m_buyprice.push_back({i, "star", i, i >= 7 && i <= 9 ? kStarCoins[i - 7] : 1000 + i});
        match = scene.CreateGameObject("MatchManager")->AddComponent<MatchManager>();
        match->SetEnabled(false);
        Stage stage;
        stage.scoreStar1 = 100;
        stage.scoreStar2 = 500;
        stage.scoreStar3 = 900;
        match->m_CSD = stage;
        match->m_StageIndex = kStage;
        record().CurrentStage = kStage - 1;  // stage 4 is the newest open one
        engine::GameObject* root = uikit::MakeUiObject(scene, "game_result_window", nullptr);
        windowtemplates::BuildGameResultWindow(*root);
        root->SetActive(false);
        window = root->GetComponent<GameResultWindow>();
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i)
            eng.Step();
    }
    // A clear of stage 4 whose record showed `bestStarsBefore`; a lost stage record keeps only the
    // best-star list.
    void Clear(int score, int bestStarsBefore, bool recordLost = false) {
        StageSaveData sd;
        sd.BestStartCnt = recordLost ? 0 : bestStarsBefore;
        sd.BestScore = bestStarsBefore > 0 && !recordLost ? 100 : 0;
        record().SSD_Save(kStage, sd);
        record().BestStars[kStage] = bestStarsBefore;
        match->GameScore = score;
        ++match->m_attempt;
        window->Open();
    }
    int Requests(const std::string& clip) {
        const auto& requests = eng.audio().SilentRequests();
        return static_cast<int>(std::count_if(requests.begin(), requests.end(),
                                              [&](const engine::AudioRequest& r) { return r.clip == clip; }));
    }
    static bool Enabled(engine::GameObject* button) {
        return button->GetComponent<engine::UIButton>()->isEnabled;
    }

    MatchManager* match = nullptr;
    GameResultWindow* window = nullptr;
};

// Stars, star coins and reserve coins: only stars above the stage's old best pay.
TEST_F(GameResultWindowTest, PaysOnlyForStarsAboveTheOldBest) {
    const struct {
        int bestBefore, score, stars, coins, newStars;
    } cases[] = {
        {0, 50, 1, 30, 1}, {0, 500, 2, 80, 2}, {0, 950, 3, 160, 3}, {1, 950, 3, 130, 2},
        {3, 950, 3, 0, 0}, {2, 100, 1, 0, 0},  {2, 499, 1, 0, 0},   {1, 900, 3, 130, 2},
    };
    PlayerAssetManager& wallet = PlayerAssetManager::Instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.bestBefore) + " " + std::to_string(c.score));
        const int coins0 = wallet.GetCoin(), stars0 = wallet.GetStar(), box0 = wallet.GetReservesCoin();
        Clear(c.score, c.bestBefore);
        EXPECT_EQ(window->m_starCnt, c.stars);
        EXPECT_EQ(window->m_totalRewardGold, c.coins);
        EXPECT_EQ(wallet.GetCoin() - coins0, c.coins);
        EXPECT_EQ(wallet.GetStar() - stars0, c.newStars);
        EXPECT_EQ(wallet.GetReservesCoin() - box0, c.newStars * PlayerAssetManager::RESERVES_COIN);
        const StageSaveData sd = record().SSD_GetData(kStage);
        EXPECT_EQ(sd.BestStartCnt, std::max(c.bestBefore, c.stars));
        EXPECT_EQ(sd.BestScore, std::max(c.score, c.bestBefore > 0 ? 100 : 0));
        // The coin offers only follow a clear that paid.
        EXPECT_EQ(Enabled(window->m_adGoldBtn), c.coins > 0);
        EXPECT_EQ(Enabled(window->m_adItemBtn), c.coins > 0);
        window->gameObject().SetActive(false);
    }
    const int coins0 = wallet.GetCoin(), stars0 = wallet.GetStar();
    Clear(950, 3, true);
    EXPECT_EQ(wallet.GetCoin(), coins0) << "a lost stage record paid its stars again";
    EXPECT_EQ(wallet.GetStar(), stars0);
    EXPECT_EQ(record().SSD_GetData(kStage).BestStartCnt, 3);
    EXPECT_FALSE(eng.settings().HasUnsavedChanges()) << "the record and its rewards are on disk together";
}

// Opening again for the same play, or pressing next twice, books and acts once.
TEST_F(GameResultWindowTest, BookkeepingAndNextRunOncePerPlay) {
    PlayerAssetManager& wallet = PlayerAssetManager::Instance();
    const int coins0 = wallet.GetCoin();
    Clear(950, 0);
    window->gameObject().SetActive(false);
    window->Open();  // the same play
    EXPECT_EQ(wallet.GetCoin() - coins0, 160);
    EXPECT_EQ(wallet.GetStar(), 3);
    EXPECT_EQ(record().CurrentStage, kStage);
    EXPECT_EQ(window->m_starCnt, 3);

    window->nextlevelclick();  // the reveal has not ended: nothing
    EXPECT_EQ(Requests("play_click"), 0);
    Run(4 * kFps);
    ASSERT_TRUE(window->m_aniEnd);
    window->nextlevelclick();
    window->nextlevelclick();
    EXPECT_EQ(Requests("play_click"), 1);
    EXPECT_TRUE(window->m_nextLevelClick);
}

// The reveal: stars one by one through their animation's events, the counter counting each star's
// coins, the coins flying into the reserve box; the last star's effect ends it.
TEST_F(GameResultWindowTest, StarsRevealInTurnAndTheCounterFollows) {
    PlayerAssetManager::Instance().UpdateReservesCoin(4900, false);  // the box fills on the way
    Clear(950, 1);
    EXPECT_EQ(window->m_rewardGold->text, "+0");
    for (engine::GameObject* star : window->m_resultStar)
        EXPECT_FALSE(star->ActiveSelf());
    Run(static_cast<int>(GameResultWindow::kFirstStarDelay * kFps) + 1);
    EXPECT_TRUE(window->m_resultStar[0]->ActiveSelf());
    EXPECT_FALSE(window->m_resultStar[2]->ActiveSelf());
    EXPECT_FALSE(window->m_aniEnd);
    Run(4 * kFps);
    for (engine::GameObject* star : window->m_resultStar)
        EXPECT_TRUE(star->ActiveSelf());
    EXPECT_TRUE(window->m_aniEnd);
    EXPECT_EQ(window->nowgold, kStarCoins[1] + kStarCoins[2]);
    EXPECT_EQ(window->m_rewardGold->text, "+" + std::to_string(kStarCoins[1] + kStarCoins[2]));
    EXPECT_EQ(Requests("star1") + Requests("star2") + Requests("star3"), 3);
    // Two new stars: the first coin fills the box, the second drops off it.
    EXPECT_EQ(window->m_reservesCoinLabel->text, "5,000");
    EXPECT_EQ(Requests("coin_full"), 1);
    EXPECT_TRUE(window->m_reservesCoinTween->Enabled());
    for (engine::GameObject* coin : window->m_moveCoin)
        EXPECT_FALSE(coin->ActiveSelf());
}

// Only a clear of the newest open stage opens the next one; replays leave the progress alone.
TEST_F(GameResultWindowTest, OnlyAFirstClearOfTheNewestStageOpensTheNext) {
    const struct {
        int current, played, after;
    } cases[] = {{3, 4, 4}, {5, 4, 5}, {10, 4, 10}, {299, 300, 300}, {300, 300, 300}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.current) + " " + std::to_string(c.played));
        record().CurrentStage = c.current;
        SecurityPlayerPrefs::SetInt("CurrentStage", c.current);
        match->m_StageIndex = c.played;
        Clear(300, 0);
        EXPECT_EQ(record().CurrentStage, c.after);
        EXPECT_EQ(SecurityPlayerPrefs::GetInt("CurrentStage"), c.after);
        window->gameObject().SetActive(false);
    }
}

// A native ad that has arrived is laid out in the window with its texts; removed ads show none.
TEST_F(GameResultWindowTest, ANativeAdThatArrivedIsShownUnlessAdsAreRemoved) {
    engine::GameObject* facade = scene.CreateGameObject("AdManager");
    auto* ads = facade->AddComponent<AdManager>();
    auto* provider = scene.CreateGameObject("AdMob_Manager", facade)->AddComponent<AdMob_Manager>();
    AdProviderSettings settings;
    settings.nativeId = "native";
    settings.loadSeconds = 0.1f;
    provider->ApplySettings(settings);
    ads->AdManagers = {provider};

    for (const bool removed : {true, false}) {
        SCOPED_TRACE(removed ? "ads removed" : "ads shown");
        record().AdsFreeChk = removed;
        ads->LoadNativeAd();
        Run(30);  // the ad arrives
        Clear(300, 0);
        EXPECT_EQ(window->m_adChk, !removed);
        EXPECT_EQ(window->m_ad->ActiveSelf(), !removed);
        if (!removed) {
            EXPECT_FALSE(window->m_adHeadLabel->GetComponent<engine::UILabel>()->text.empty());
        }
        window->gameObject().SetActive(false);
    }
}

}  // namespace
