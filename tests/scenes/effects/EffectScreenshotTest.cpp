#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "../ScenesFixture.h"
#include "abilities/EffectManager.h"
#include "engine/backend/OffscreenBackend.h"
#include "engine/render/Camera.h"
#include "foundation/startup/GameManager.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/stage/Stage.h"
#include "scenes/StageFromFile.h"
#include "ui/windows/MissionWindow.h"

namespace scenestest {
namespace {

const std::string kFixtures = std::string(THREEMATCH_TEST_FIXTURES) + "/stages/";

class EffectScreenshotTest : public ScenesFixture<engine::OffscreenBackend> {
  protected:
    ~EffectScreenshotTest() override { scenes::StageFromFile::Reset(); }

    // Mean brightness of a patch around a board position.
    float Brightness(engine::Vec3 world) {
        const engine::Vec3 at = GameManager::Instance()->m_matchCamera->WorldToScreenPoint(world);
        float sum = 0;
        int n = 0;
        for (int dy = -8; dy <= 8; dy += 2)
            for (int dx = -8; dx <= 8; dx += 2, ++n) {
                const engine::Color c =
                    screen->ReadPixel(static_cast<int>(at.x) + dx, 960 - 1 - static_cast<int>(at.y) + dy);
                sum += (c.r + c.g + c.b) / 3;
            }
        return sum / static_cast<float>(n);
    }
    void Keep(const std::string& name) {
        screen->SaveScreenshot((data.path() / name).string());
        if (const char* dir = std::getenv("THREEMATCH_KEEP_SCREENSHOTS"))
            screen->SaveScreenshot((std::filesystem::path(dir) / name).string());
    }
};

// Mid-blast the row of the line piece glows far out to both sides, and the column does not.
TEST_F(EffectScreenshotTest, AMidBlastFrameShowsTheSweepAlongItsRow) {
    ASSERT_TRUE(screen->Ok());
    int number = 0;
    std::string error;
    std::optional<Stage> stage =
        scenes::StageFromFile::ReadFile(kFixtures + "play_clear.json", number, error);
    ASSERT_TRUE(stage) << error;  // a full board of plain floors and pieces
    scenes::StageFromFile::Set(*stage, number);
    ASSERT_TRUE(eng.LoadSceneNow(scenes::kThreematchSceneName));
    Run(static_cast<int>(MissionWindow::kShowSeconds * 60) + 14);  // the goal window is gone
    MatchManager* match = MatchManager::Instance();
    ASSERT_TRUE(match && match->m_CSD);
    const engine::Vec3 left = match->GetBoard(1, 4)->GetBoardPos();
    const engine::Vec3 right = match->GetBoard(7, 4)->GetBoardPos();
    const engine::Vec3 above = match->GetBoard(4, 1)->GetBoardPos();
    const float before[] = {Brightness(left), Brightness(right), Brightness(above)};

    EffectManager::Instance()->LineXEffect(match->GetBoard(4, 4)->GetBoardPos(), ColorType::BLUE);
    Run(24);  // 0.4 s: the heads are past the board's edges, their trails across it
    Keep("sweep.png");
    EXPECT_GT(Brightness(left), before[0] + 0.08f);
    EXPECT_GT(Brightness(right), before[1] + 0.08f);
    EXPECT_NEAR(Brightness(above), before[2], 0.05f);

    Run(90);  // over: the board looks as it did
    EXPECT_NEAR(Brightness(left), before[0], 0.05f);
}

}  // namespace
}  // namespace scenestest
