#include <gtest/gtest.h>

#include <string>

#include "ScenesFixture.h"
#include "engine/backend/HeadlessBackend.h"
#include "match/MatchManager.h"
#include "match/mission/MissionManager.h"
#include "scenes/StageFromFile.h"

namespace scenestest {
namespace {

// A board with no ready-made match: colour (x + 2y) mod 4 + 1 in every cell.
Stage PatternStage() {
    Stage stage;
    stage.appearColor = {true, true, true, true, false, false};
    for (Pannels& cell : stage.panels)
        cell.listinfo = {{PanelType::Default_Full, 0, 0, ""}};
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
            stage.colors[static_cast<size_t>(x + 9 * y)] = static_cast<ColorType>((x + 2 * y) % 4 + 1);
    stage.defaultSpawnLine = Stage::AllTrue();
    stage.limit_Move = 20;
    stage.missionInfo = {{MissionType::OrderN, MissionKind::Red, 99}};
    return stage;
}

class RestartTest : public ScenesFixture<engine::HeadlessBackend> {
  protected:
    ~RestartTest() override { scenes::StageFromFile::Reset(); }

    MatchManager& Start(const Stage& stage) {
        scenes::StageFromFile::Set(stage, 1);
        EXPECT_TRUE(eng.LoadSceneNow(scenes::kThreematchSceneName));
        Run(12);
        return *MatchManager::Instance();
    }
};

// A board with no possible move fails at its start; closing the goals must not bring it back to play.
TEST_F(RestartTest, AStageThatFailsBeforePlayStaysFailedWhenTheGoalsClose) {
    Stage stage = PatternStage();
    for (size_t i = 2; i < stage.panels.size(); ++i)
        stage.panels[i].listinfo = {{PanelType::Default_Empty, 0, 0, ""}};
    MatchManager& match = Start(stage);
    Run(400);  // past the goal window and a shuffle that would follow it
    EXPECT_EQ(match.m_MatchState, MatchState::GameFail);
    ASSERT_NE(MissionManager::Instance(), nullptr);
    EXPECT_EQ(MissionManager::Instance()->m_FailType, FailType::ShufflingOver);
    EXPECT_EQ(match.CountineFail, 1) << "failed again after the goals closed";
}

}  // namespace
}  // namespace scenestest
