#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "HintPlayer.h"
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

constexpr int kFps = 60;
constexpr int kFirstStages = 10;

struct PlayResult {
    MatchState end = MatchState::Playing;
    int movesLeft = 0;
    int swaps = 0;
    int score = 0;
    std::string goalsLeft;  // "kind:count ..." of the goals still open at the end
};

// Plays a map stage the way a patient player would: whenever the board waits, it takes the move the
// hint finder offers and swaps it through the real swap, until the stage ends.
template <class Backend>
class AutoPlayer : public ScenesFixture<Backend> {
  protected:
    ~AutoPlayer() override { scenes::StageFromFile::Reset(); }

    // Plays until the stage ends, or until `stopAtSwaps` swaps were made (0: no stop).
    PlayResult AutoPlay(int number, uint64_t seed, int stopAtSwaps = 0) {
        PlayResult result;
        StageFile::Result loaded = StageFile::Load(number);
        EXPECT_TRUE(loaded.ok()) << "stage " << number << ": " << loaded.error.Message();
        if (!loaded.ok())
            return result;
        this->eng.BoardRandom().Seed(seed);
        scenes::StageFromFile::Set(*loaded.stage, number);
        EXPECT_TRUE(this->eng.LoadSceneNow(scenes::kThreematchSceneName));
        // A stage of 25 moves with slow cascades ends well inside this.
        for (int frame = 0; frame < 600 * kFps; ++frame) {
            this->Run(1);
            MatchManager* match = MatchManager::Instance();
            if (!match || !match->m_CSD)
                continue;
            if (match->m_MatchState == MatchState::GameClear || match->m_MatchState == MatchState::GameFail) {
                result.end = match->m_MatchState;
                result.movesLeft = match->m_CSD->limit_Move;
                result.score = match->GameScore;
                if (const MissionManager* missions = MissionManager::Instance())
                    for (const MissionInfo& goal : missions->List_MsInfo_PC)
                        if (goal.count > 0)
                            result.goalsLeft +=
                                std::string(EnumName(goal.kind)) + ":" + std::to_string(goal.count) + " ";
                return result;
            }
            const bool idle = BoardWaits(*match);
            if (idle && stopAtSwaps > 0 && result.swaps >= stopAtSwaps) {
                result.score = match->GameScore;
                return result;
            }
            if (idle && SwapHint(*match))
                ++result.swaps;
        }
        ADD_FAILURE() << "stage " << number << " seed " << seed << " did not end";
        return result;
    }
};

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
