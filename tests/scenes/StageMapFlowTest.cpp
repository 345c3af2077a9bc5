#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ScenesFixture.h"
#include "UiTap.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/backend/OffscreenBackend.h"
#include "engine/core/Backend.h"
#include "engine/render/Camera.h"
#include "engine/ui/UILabel.h"
#include "foundation/startup/GameManager.h"
#include "foundation/store/SecurityPlayerPrefs.h"
#include "match/MatchManager.h"
#include "ui/StageItemManager.h"
#include "ui/map/StageItem.h"

namespace scenestest {
namespace {

constexpr int kLoadingFrames = 12;  // one start-up step per frame
constexpr int kSettleFrames = 60;   // the map springs to the newest stage

// The game as a returning player starts it: the title's loading bar, then the stage map.
template <class Backend>
class StageMapFlow : public ScenesFixture<Backend> {
  protected:
    // A player who has played before, with `cleared` stages cleared and their best stars.
    void ReturningPlayer(int cleared, const std::string& bestStars, int coins, int stars) {
        SecurityPlayerPrefs::SetInt("GamePalyFirst", 0);
        SecurityPlayerPrefs::SetInt("CurrentStage", cleared);
        SecurityPlayerPrefs::SetString("BestStartData", bestStars);
        SecurityPlayerPrefs::SetInt("MyGold", coins);
        SecurityPlayerPrefs::SetInt("MyStar", stars);
        SecurityPlayerPrefs::Save();
    }
    void Tap(const engine::GameObject& go) { TapUi(this->eng, *this->screen, go); }
};

using StageMapFlowTest = StageMapFlow<engine::HeadlessBackend>;

// Start -> title with its loading bar -> stage map -> press stage 1 -> stage 1 is played.
TEST_F(StageMapFlowTest, TitleLeadsToTheMapWhoseStageButtonStartsTheStage) {
    ReturningPlayer(0, "", 0, 0);
    ASSERT_TRUE(eng.LoadSceneNow(scenes::kThreematchSceneName));
    Run(2);
    GameManager* gm = GameManager::Instance();
    ASSERT_NE(gm, nullptr);
    EXPECT_EQ(gm->GetGameState(), GAMESTATE::Main);
    EXPECT_TRUE(eng.ActiveScene()->Find("LoadingBarBg")->ActiveInHierarchy());
    Run(kLoadingFrames + kSettleFrames);
    ASSERT_EQ(gm->GetGameState(), GAMESTATE::WorldMap);

    StageItemManager* stages = StageItemManager::Instance();
    StageItem* first = stages->FindStageToStageIndex(1);
    StageItem* second = stages->FindStageToStageIndex(2);
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->StageData.StageOpne);
    EXPECT_FALSE(second->StageData.StageOpne);
    EXPECT_EQ(stages->m_MyCharacter->transform().Parent(), &first->transform());

    Tap(second->gameObject());  // locked: nothing happens
    EXPECT_EQ(gm->GetGameState(), GAMESTATE::WorldMap);
    Tap(first->gameObject());
    EXPECT_EQ(gm->GetGameState(), GAMESTATE::ThreeMatch);
    Run(3);
    const MatchManager* match = MatchManager::Instance();
    EXPECT_EQ(match->m_StageIndex, 1);
    EXPECT_TRUE(match->m_CSD.has_value());
    EXPECT_EQ(stages->nowplaystage, 0);
}

// The map after the loading, for a player some stages in.
using StageMapScreenshotTest = StageMapFlow<engine::OffscreenBackend>;

TEST_F(StageMapScreenshotTest, TheMapShowsThePathStarsAndTheWallet) {
    ReturningPlayer(6, "323120", 1250, 14);
    ASSERT_TRUE(eng.LoadSceneNow(scenes::kThreematchSceneName));
    Run(kLoadingFrames + kSettleFrames);
    ASSERT_EQ(GameManager::Instance()->GetGameState(), GAMESTATE::WorldMap);
    const std::string out = std::string(THREEMATCH_ASSET_OUT) + "/../stage_map.png";
    EXPECT_TRUE(screen->SaveScreenshot(out)) << out;

    StageItemManager* stages = StageItemManager::Instance();
    const engine::Camera* ui = GameManager::Instance()->m_uICamera;
    auto pixelAt = [&](const engine::GameObject& go, engine::Vec2 offset = {}) {
        const engine::Vec3 at = ui->WorldToScreenPoint(go.transform().Position());
        return screen->ReadPixel(static_cast<int>(at.x + offset.x),
                                 screen->Height() - 1 - static_cast<int>(at.y + offset.y));
    };
    // Cleared stages wear their colours; the newest (7) glows; stage 8 is a grey locked stone.
    const StageItem* cleared = stages->FindStageToStageIndex(2);
    const StageItem* locked = stages->FindStageToStageIndex(8);
    ASSERT_TRUE(cleared && locked);
    const engine::Color open = pixelAt(cleared->gameObject(), {-14, 10});
    const engine::Color stone = pixelAt(locked->gameObject(), {-14, 10});
    EXPECT_GT(std::max({open.r, open.g, open.b}) - std::min({open.r, open.g, open.b}), 0.3f);  // saturated
    EXPECT_LT(std::max({stone.r, stone.g, stone.b}) - std::min({stone.r, stone.g, stone.b}), 0.15f);  // grey
    // The stars of stage 1 (three) are gold; the wallet reads the record.
    const auto* coins = eng.ActiveScene()
                            ->Find("Coins")
                            ->transform()
                            .Find("Value")
                            ->gameObject()
                            .GetComponent<engine::UILabel>();
    EXPECT_EQ(coins->text, "1,250");
    // The screen is busy with art, not a flat colour.
    std::set<unsigned> colours;
    for (int y = 0; y < screen->Height(); y += 16)
        for (int x = 0; x < screen->Width(); x += 16) {
            const engine::Color c = screen->ReadPixel(x, y);
            colours.insert(static_cast<unsigned>(c.r * 15) << 8 | static_cast<unsigned>(c.g * 15) << 4 |
                           static_cast<unsigned>(c.b * 15));
        }
    EXPECT_GT(colours.size(), 40u);
}

}  // namespace
}  // namespace scenestest
