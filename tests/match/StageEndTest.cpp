#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/startup/GameManager.h"
#include "foundation/startup/GameTestEnvironment.h"
#include "match/MatchManager.h"
#include "match/mission/MissionManager.h"
#include "match/services/MatchWindows.h"

namespace {

// Records which stage-end window was asked for.
class FakeWindows : public MatchWindows {
  public:
    FakeWindows() { Register(); }
    std::vector<std::string> calls;
    void CloseAll() override {}
    bool OpenMissionWindow(const Stage&) override { return true; }
    bool OpenResultWindow() override { return Log("result"); }
    bool OpenContinueWindow(GameContinueType type, int failCnt) override {
        return Log("continue " + std::to_string(static_cast<int>(type)) + " " + std::to_string(failCnt));
    }
    bool OpenGameOverWindow() override { return Log("over"); }

  private:
    bool Log(std::string call) {
        calls.push_back(std::move(call));
        return true;
    }
};

class StageEndTest : public gametest::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        game = scene.CreateGameObject("GameManager")->AddComponent<GameManager>();
        game->SetEnabled(false);  // no start-up: the record stays as the test sets it
        missions = scene.CreateGameObject("MissionManager")->AddComponent<MissionManager>();
        match = scene.CreateGameObject("MatchManager")->AddComponent<MatchManager>();
        match->m_StageIndex = 30;
        match->m_CSD = Stage{};
    }
    int StoredFails() const { return game->m_GameData.SSD_GetData(30).FailCount; }

    engine::Scene& scene = eng.CreateEmptyScene("t");
    GameManager* game = nullptr;
    MissionManager* missions = nullptr;
    MatchManager* match = nullptr;
    FakeWindows windows;
};

// The continue offer grows with the continues already offered, capped at the third price; a time bomb
// offers the bomb-reset kinds; a board that cannot be shuffled ends the stage.
TEST_F(StageEndTest, AFailOffersTheContinueOfItsCauseAndCountsTheFail) {
    const struct {
        FailType fail;
        int offered;  // continues offered before this fail
        const char* window;
    } cases[] = {
        {FailType::Limit_Move, 0, "continue 0 1"},   {FailType::Limit_Move, 1, "continue 1 2"},
        {FailType::Limit_Move, 2, "continue 2 3"},   {FailType::Limit_Move, 6, "continue 2 7"},
        {FailType::TimeBombOver, 0, "continue 3 1"}, {FailType::TimeBombOver, 1, "continue 4 2"},
        {FailType::TimeBombOver, 4, "continue 5 5"}, {FailType::ShufflingOver, 1, "over"},
    };
    int fails = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        windows.calls.clear();
        missions->m_FailType = c.fail;
        match->CountineFail = c.offered;
        match->SetMatchState(MatchState::GameFail);
        EXPECT_EQ(windows.calls, std::vector<std::string>{c.window});
        EXPECT_EQ(match->CountineFail, c.offered + 1);
        EXPECT_EQ(StoredFails(), ++fails);
    }

    windows.calls.clear();
    match->SetMatchState(MatchState::GameClear);
    EXPECT_EQ(windows.calls, std::vector<std::string>{"result"});
    EXPECT_EQ(StoredFails(), 0);  // the next failure starts the hard mode over
}

}  // namespace
