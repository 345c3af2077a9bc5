/*
 * Goes from screen to screen by tapping interface objects and reading the game state: title, map,
 * stage and result in one test, the continue offer and game over in the other. Matches are played
 * with hint moves. Each wait steps frames up to a limit, so a screen that never comes ends in a
 * failed assertion, not a hang.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "HintPlayer.h"
#include "ScenesFixture.h"
#include "UiTap.h"
#include "engine/backend/HeadlessBackend.h"
#include "foundation/startup/GameManager.h"
#include "foundation/store/SecurityPlayerPrefs.h"
#include "match/MatchManager.h"
#include "scenes/StageFromFile.h"
#include "ui/StageItemManager.h"
#include "ui/map/StageItem.h"
#include "ui/windows/GameContinueWindow.h"
#include "ui/windows/GameOverWindow.h"
#include "ui/windows/GameResultWindow.h"
#include "ui/windows/WindowManager.h"

namespace scenestest {
namespace {

constexpr int kFps = 60;
// At 60 frames per second this is 1.2 seconds; with the two frames run before it, the map must be
// up 74 frames after the load.
constexpr int kStartFrames = 72;  // the loading bar, then the map springs to the newest stage

// The whole road a player walks, headless, pressing the buttons a player presses.
class MainRoadTest : public ScenesFixture<engine::HeadlessBackend> {
  protected:
    MainRoadTest() { screen->SetRecording(false); }
    ~MainRoadTest() override { scenes::StageFromFile::Reset(); }

    void Tap(const engine::GameObject& go) { TapUi(eng, *screen, go); }
    // Plays hint moves until the stage ends; the end state, or Playing when it never ended.
    MatchState PlayToTheEnd(int maxSeconds) {
        for (int frame = 0; frame < maxSeconds * kFps; ++frame) {
            Run(1);
            MatchManager* match = MatchManager::Instance();
            // Frames without a match or a stage still count towards the limit.
            if (!match || !match->m_CSD)
                continue;
            if (match->m_MatchState == MatchState::GameClear || match->m_MatchState == MatchState::GameFail)
                return match->m_MatchState;
            // The result is ignored: when there is no hint, the next frame simply tries again
            // until time runs out.
            if (BoardWaits(*match))
                SwapHint(*match);
        }
        return MatchState::Playing;
    }
    template <class T>
    T* WaitForWindow(WindowIds id, int maxSeconds, bool (*ready)(const T&) = nullptr) {
        // The check comes before the step, so a window that is already open returns without
        // running a frame. One that exists but is inactive does not count, and `ready` can ask for
        // more, such as a finished animation.
        for (int i = 0; i < maxSeconds * kFps; ++i) {
            if (WindowManager* windows = WindowManager::Instance())
                if (T* window = windows->GetWindow<T>(id);
                    window && window->gameObject().ActiveInHierarchy() && (!ready || ready(*window)))
                    return window;
            Run(1);
        }
        return nullptr;
    }
    // Searches depth first and returns the first match, comparing a child before its descendants;
    // the starting transform itself is not compared.
    static engine::Transform* FindDeep(engine::Transform& t, const std::string& name) {
        for (engine::Transform* child : t.Children()) {
            if (child->gameObject().Name() == name)
                return child;
            if (engine::Transform* found = FindDeep(*child, name))
                return found;
        }
        return nullptr;
    }
    engine::GameObject& Child(engine::Component& window, const std::string& name) {
        engine::Transform* t = FindDeep(window.transform(), name);
        EXPECT_NE(t, nullptr) << name;
        // The function has to return a reference, so a missing child is recorded as a failure and
        // the window's own object stands in for it.
        return t ? t->gameObject() : window.gameObject();
    }
};

// A returning player: title -> map -> stage 1 -> cleared -> result -> back to the map with stage 2 open.
TEST_F(MainRoadTest, ClearingStageOneFromTheMapOpensStageTwo) {
    // The saved progress is written before the scene loads, so the walk starts with CurrentStage
    // at 0; clearing stage 1 must raise it to 1.
    SecurityPlayerPrefs::SetInt("GamePalyFirst", 0);
    SecurityPlayerPrefs::SetInt("CurrentStage", 0);
    SecurityPlayerPrefs::Save();
    eng.BoardRandom().Seed(1);
    ASSERT_TRUE(eng.LoadSceneNow(scenes::kThreematchSceneName));
    Run(2);
    GameManager* gm = GameManager::Instance();
    ASSERT_NE(gm, nullptr);
    EXPECT_EQ(gm->GetGameState(), GAMESTATE::Main);
    Run(kStartFrames);
    ASSERT_EQ(gm->GetGameState(), GAMESTATE::WorldMap);

    StageItemManager* stages = StageItemManager::Instance();
    StageItem* first = stages->FindStageToStageIndex(1);
    ASSERT_NE(first, nullptr);
    Tap(first->gameObject());
    ASSERT_EQ(gm->GetGameState(), GAMESTATE::ThreeMatch);
    ASSERT_EQ(PlayToTheEnd(300), MatchState::GameClear);

    // Waits for the reveal to end, not just for the window to open, before Exit is tapped.
    GameResultWindow* result = WaitForWindow<GameResultWindow>(
        WindowIds::game_result_window, 20, [](const GameResultWindow& w) { return w.m_aniEnd; });
    ASSERT_NE(result, nullptr) << "the result window did not open and finish its reveal";
    Tap(Child(*result, "Exit"));
    for (int i = 0; i < 5 * kFps && gm->GetGameState() != GAMESTATE::WorldMap; ++i)
        Run(1);
    ASSERT_EQ(gm->GetGameState(), GAMESTATE::WorldMap);
    Run(kFps);
    StageItem* second = stages->FindStageToStageIndex(2);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->StageData.StageOpne);
    EXPECT_FALSE(second->m_Cover->ActiveSelf()) << "stage 2 still shows its lock";
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("CurrentStage", 0), 1);
}

// Out of moves: the continue window offers more; giving up leads to the game-over window.
TEST_F(MainRoadTest, RunningOutOfMovesOffersAContinueThenGameOver) {
    int number = 0;
    std::string error;
    std::optional<Stage> stage = scenes::StageFromFile::ReadFile(
        std::string(THREEMATCH_TEST_FIXTURES) + "/stages/play_fail.json", number, error);
    ASSERT_TRUE(stage) << error;
    // The test depends on a single move: one swap uses it up and the stage fails. A fixture with
    // another limit stops here instead of failing later for a less obvious reason.
    ASSERT_EQ(stage->limit_Move, 1);
    scenes::StageFromFile::Set(*stage, number);
    ASSERT_TRUE(eng.LoadSceneNow(scenes::kThreematchSceneName));
    ASSERT_EQ(PlayToTheEnd(60), MatchState::GameFail);

    auto* again = WaitForWindow<GameContinueWindow>(WindowIds::game_continue_window, 10);
    ASSERT_NE(again, nullptr) << "no continue offer after the last move";
    Tap(Child(*again, "GiveUp"));
    auto* over = WaitForWindow<GameOverWindow>(WindowIds::game_over_window, 10);
    ASSERT_NE(over, nullptr) << "giving up did not lead to the game-over window";
    Run(kFps);  // the offer's closing plays out
    // The pointer is still read after the window has closed, so this relies on closing to
    // deactivate the window and not destroy it.
    EXPECT_FALSE(again->gameObject().ActiveInHierarchy());
    EXPECT_TRUE(over->gameObject().ActiveInHierarchy());
}

}  // namespace
}  // namespace scenestest
