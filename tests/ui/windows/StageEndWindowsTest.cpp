#include <gtest/gtest.h>

#include "../UiFixture.h"
#include "engine/scene/GameObject.h"
#include "foundation/wallet/PlayerAssetManager.h"
#include "match/MatchManager.h"
#include "ui/windows/GameResultWindow.h"

namespace {

class StageEndWindowsTest : public uitest::UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        match = scene.CreateGameObject("MatchManager")->AddComponent<MatchManager>();
        match->SetEnabled(false);
        Stage stage;
        stage.scoreStar1 = 100;
        stage.scoreStar2 = 500;
        stage.scoreStar3 = 900;
        match->m_CSD = stage;
        result = scene.CreateGameObject("game_result_window")->AddComponent<GameResultWindow>();
        result->gameObject().SetActive(false);
    }

    MatchManager* match = nullptr;
    GameResultWindow* result = nullptr;
};

TEST_F(StageEndWindowsTest, StarsByScoreNeedNoScoreForTheFirst) {
    const struct {
        int score, stars;
    } cases[] = {{0, 1}, {99, 1}, {499, 1}, {500, 2}, {899, 2}, {900, 3}, {5000, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(match->GetStarCount(c.score), c.stars) << c.score;
}

// Clears of stage 4 in turn: the stored best score and best stars only ever rise, new stars go to the
// wallet with 100 reserve coins each, and only the first clear of the newest stage opens the next one.
TEST_F(StageEndWindowsTest, ResultStoresTheRecordWithoutEverLoweringIt) {
    record().CurrentStage = 3;  // stage 4 is the newest open one
    match->m_StageIndex = 4;
    PlayerAssetManager& wallet = PlayerAssetManager::Instance();
    const int stars0 = wallet.GetStar();
    const int box0 = wallet.GetReservesCoin();
    const struct {
        int score, bestScore, bestStars, walletStars;
    } plays[] = {{600, 600, 2, 2}, {100, 600, 2, 2}, {950, 950, 3, 3}, {700, 950, 3, 3}};
    for (const auto& p : plays) {
        SCOPED_TRACE(p.score);
        match->GameScore = p.score;
        ++match->m_attempt;  // each clear is a play of its own
        result->Open();
        const StageSaveData sd = record().SSD_GetData(4);
        EXPECT_EQ(sd.BestScore, p.bestScore);
        EXPECT_EQ(sd.BestStartCnt, p.bestStars);
        EXPECT_EQ(record().GetBestStarCount(4), p.bestStars);
        EXPECT_EQ(wallet.GetStar() - stars0, p.walletStars);
        EXPECT_EQ(wallet.GetReservesCoin() - box0, p.walletStars * PlayerAssetManager::RESERVES_COIN);
        EXPECT_EQ(record().CurrentStage, 4);  // opened once, by the first clear
        result->Close();
    }
}

}  // namespace
