#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ScenesFixture.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Backend.h"
#include "engine/render/Camera.h"
#include "foundation/startup/GameManager.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/board/Item.h"
#include "scenes/StageFromFile.h"

namespace scenestest {
namespace {

const std::string kFixtures = std::string(THREEMATCH_TEST_FIXTURES) + "/stages/";

class TouchSwapTest : public ScenesFixture<engine::HeadlessBackend> {
  protected:
    ~TouchSwapTest() override { scenes::StageFromFile::Reset(); }

    // Runs frames until the board waits for a move (at most `limit`).
    bool RunUntilWaiting(int limit) {
        for (int i = 0; i < limit; ++i) {
            const MatchManager* m = MatchManager::Instance();
            if (m && m->m_CSD && m->m_MatchState == MatchState::Playing && m->m_StepType == StepType::Wait &&
                !m->isSwitching)
                return true;
            eng.Step();
        }
        return false;
    }
    void Pointer(engine::BackendEvent::Type type, const Board* cell) {
        const engine::Camera* camera = GameManager::Instance()->m_matchCamera;
        const engine::Vec3 at = camera->WorldToScreenPoint(cell->GetBoardPos());
        engine::BackendEvent e;
        e.type = type;
        e.x = static_cast<int>(at.x);
        e.y = screen->Height() - static_cast<int>(at.y);  // the device reports y down
        screen->Inject(e);
        eng.Step();
    }
};

// A press on a piece and a drag onto its side neighbour swap them the way a player does it.
TEST_F(TouchSwapTest, PressAndDragOntoANeighbourPlaysTheMove) {
    int number = 0;
    std::string error;
    std::optional<Stage> stage = scenes::StageFromFile::ReadFile(kFixtures + "play_fail.json", number, error);
    ASSERT_TRUE(stage) << error;
    scenes::StageFromFile::Set(*stage, number);
    ASSERT_TRUE(eng.LoadSceneNow(scenes::kThreematchSceneName));
    ASSERT_TRUE(RunUntilWaiting(600));
    MatchManager& match = *MatchManager::Instance();

    // A drag onto a diagonal neighbour does nothing.
    Pointer(engine::BackendEvent::Type::PointerDown, match.GetBoard(0, 1));
    Pointer(engine::BackendEvent::Type::PointerMove, match.GetBoard(1, 2));
    Pointer(engine::BackendEvent::Type::PointerUp, match.GetBoard(1, 2));
    ASSERT_TRUE(RunUntilWaiting(120));
    EXPECT_EQ(match.m_CSD->limit_Move, 1);

    // The move that makes three reds down column 0 is the stage's last: it fails on moves.
    Pointer(engine::BackendEvent::Type::PointerDown, match.GetBoard(0, 1));
    Pointer(engine::BackendEvent::Type::PointerMove, match.GetBoard(1, 1));
    Pointer(engine::BackendEvent::Type::PointerUp, match.GetBoard(1, 1));
    for (int i = 0; i < 900 && match.m_MatchState != MatchState::GameFail; ++i)
        eng.Step();
    EXPECT_EQ(match.m_CSD->limit_Move, 0);
    EXPECT_EQ(match.m_MatchState, MatchState::GameFail);
}

}  // namespace
}  // namespace scenestest
