#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "AutoPlayer.h"
#include "ScenesFixture.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/backend/OffscreenBackend.h"
#include "engine/render/Camera.h"
#include "foundation/startup/GameManager.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/board/Item.h"
#include "match/mission/MissionManager.h"
#include "match/stage/StageFile.h"
#include "scenes/StageFromFile.h"
#include "ui/UI_ThreeMatch.h"
#include "ui/windows/GameResultWindow.h"
#include "ui/windows/WindowManager.h"

namespace scenestest {
namespace {

constexpr int kFirstStages = 10;

// Each stage on a few seeds: the hint player clears it with moves to spare. Nothing is drawn.
class FirstStageTest : public AutoPlayer<engine::HeadlessBackend>,
                       public testing::WithParamInterface<std::tuple<int, int>> {
  protected:
    FirstStageTest() { screen->SetRecording(false); }
};

TEST_P(FirstStageTest, IsClearedWithMovesToSpare) {
    const auto [number, seed] = GetParam();
    const PlayResult r = AutoPlay(number, static_cast<uint64_t>(seed));
    EXPECT_EQ(r.end, MatchState::GameClear)
        << "stage " << number << " seed " << seed << " swaps " << r.swaps << " left " << r.goalsLeft;
    // A margin: a player who plays no better than the hint still finishes early.
    EXPECT_GE(r.movesLeft, 2) << "stage " << number << " seed " << seed;
    std::printf("stage %d seed %d: %d swaps, %d moves left, score %d\n", number, seed, r.swaps, r.movesLeft,
                r.score);
}

INSTANTIATE_TEST_SUITE_P(Map, FirstStageTest,
                         testing::Combine(testing::Range(1, kFirstStages + 1), testing::Values(1, 2, 3)));

// The in-game screen and the result window as a player sees them after playing stage 1.
class FirstStageScreenshotTest : public AutoPlayer<engine::OffscreenBackend> {
  protected:
    // The colour at a display world position (the UI camera's screen, y from the top).
    engine::Color At(engine::Vec3 world) {
        const engine::Vec3 p = GameManager::Instance()->m_uICamera->WorldToScreenPoint(world);
        return screen->ReadPixel(static_cast<int>(p.x), 960 - 1 - static_cast<int>(p.y));
    }
    static bool Gold(engine::Color c) { return c.r > 0.8f && c.g > 0.45f && c.b < 0.5f; }
    void Save(const std::string& name) {
        const std::string path = testing::TempDir() + name;
        EXPECT_TRUE(screen->SaveScreenshot(path));
        std::printf("screenshot: %s\n", path.c_str());
    }
};

TEST_F(FirstStageScreenshotTest, TheDisplayAndTheResultShowThePlay) {
    const PlayResult midway = AutoPlay(1, 1, 6);
    ASSERT_EQ(midway.end, MatchState::Playing);
    Run(2);
    UI_ThreeMatch* game = UI_ThreeMatch::Instance();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->m_scoreLabel->text, std::to_string(MatchManager::Instance()->GameScore));
    ASSERT_GT(game->m_scoreFill, 0.05f);
    Save("first_stage_ingame.png");
    // The gauge's first bead is lit, its last one not yet.
    EXPECT_TRUE(Gold(At(game->m_gaugeBeads.front()->transform().Position())));
    EXPECT_FALSE(Gold(At(game->m_gaugeBeads.back()->transform().Position())));
    EXPECT_FALSE(game->m_gaugeBeads.back()->ActiveSelf());

    const PlayResult end = AutoPlay(1, 1);
    ASSERT_EQ(end.end, MatchState::GameClear);
    GameResultWindow* result = nullptr;
    for (int i = 0; i < 20 * kFps && !(result && result->m_aniEnd); ++i) {
        Run(1);
        if (WindowManager* windows = WindowManager::Instance())
            result = windows->GetWindow<GameResultWindow>(WindowIds::game_result_window);
    }
    ASSERT_TRUE(result && result->m_aniEnd) << "the result window did not finish its reveal";
    Run(kFps);  // the last coin lands
    Save("first_stage_result.png");
    EXPECT_TRUE(Gold(At(result->m_resultStar[0]->transform().Position())));
    EXPECT_EQ(result->m_rewardGold->text, "+" + std::to_string(result->m_totalRewardGold));
}

}  // namespace
}  // namespace scenestest
