/*
 * Checks how the manager switches between screen roots: the current one is ended, the matching one
 * is started, and only that one stays active. SetUp builds the scene and lets one frame pass, so
 * the tests begin in Main with an empty log. They then compare the recorded start and end calls
 * with the active flags of the three roots.
 */
#include <gtest/gtest.h>

#include "StartupFixture.h"

namespace startuptest {
namespace {

class GameStateTest : public StartupFixture {
  protected:
    void SetUp() override {
        StartupFixture::SetUp();
        Build();
        eng.Step();  // the manager starts in Main
        // Starting in Main has already logged a start of the title, which would otherwise lead
        // every expected list.
        seen.clear();
    }
    std::vector<std::string> Calls() const {
        std::vector<std::string> out;
        for (const Seen& s : seen)
            if (s.what.rfind("start:", 0) == 0 || s.what.rfind("end:", 0) == 0)
                out.push_back(s.what);
        return out;
    }
    // The flags come in the order title, map, game, which the expected lists rely on.
    std::vector<bool> Active() const {
        return {title->gameObject().ActiveSelf(), map->gameObject().ActiveSelf(),
                game->gameObject().ActiveSelf()};
    }
};

TEST_F(GameStateTest, StartsInMainWithOnlyTheTitleActive) {
    EXPECT_EQ(manager->GetGameState(), GAMESTATE::Main);
    EXPECT_EQ(manager->m_CrruntUI, title);
    EXPECT_EQ(Active(), (std::vector<bool>{true, false, false}));
}

TEST_F(GameStateTest, SwitchEndsTheCurrentRootThenStartsTheNewOne) {
    manager->SetGameState(GAMESTATE::WorldMap);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"end:Title", "start:Map"}));
    EXPECT_EQ(Active(), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(GameManager::EqualCurrentGameState(GAMESTATE::WorldMap));
    EXPECT_FALSE(GameManager::EqualCurrentGameState(GAMESTATE::Main));
}

// Already there: neither ended nor started, and nothing is re-activated or hidden.
TEST_F(GameStateTest, SwitchToTheCurrentStateDoesNothingAtAll) {
    manager->SetGameState(GAMESTATE::WorldMap);
    seen.clear();
    // Switched on by hand as a marker: if the repeated switch hid the other roots again, this one
    // would go inactive.
    game->gameObject().SetActive(true);
    manager->SetGameState(GAMESTATE::WorldMap);
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(Active(), (std::vector<bool>{false, true, true}));
}

// Empty entries are skipped; a state no root carries hides every root and leaves none current
// instead of restarting the root that was just ended.
TEST_F(GameStateTest, StateWithoutRootLeavesNoCurrentRoot) {
    // The game root is left out, so nothing carries ThreeMatch; the null entry comes first so that
    // the search has to step over it.
    manager->m_uiRootInfo = {nullptr, title, map};
    manager->SetGameState(GAMESTATE::ThreeMatch);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"end:Title"}));
    EXPECT_EQ(manager->GetGameState(), std::nullopt);
    EXPECT_FALSE(title->gameObject().ActiveSelf());
    EXPECT_FALSE(map->gameObject().ActiveSelf());

    manager->SetGameState(GAMESTATE::WorldMap);  // from no current root: nothing to end
    // The log was not cleared in between, so the end of the title is still the one from the first
    // switch.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"end:Title", "start:Map"}));
}

TEST_F(GameStateTest, WithoutManagerTheStateIsNeverEqualAndAnErrorIsLogged) {
    CaptureLog();
    Util::Debug::bLogError = true;
    // Drops the registered instance while its object stays in the scene, so the static query has
    // no manager to ask.
    GameManager::ResetStatics();
    EXPECT_FALSE(GameManager::EqualCurrentGameState(GAMESTATE::Main));
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_EQ(logLines[0].what, "GameManager Instance isn't created. Can't found GameState");
}

TEST_F(GameStateTest, BeforeTheFirstSwitchThereIsNoState) {
    NewScene();
    Build();
    // No frame has run since Build, so the manager has woken but not yet entered Main.
    EXPECT_EQ(manager->GetGameState(), std::nullopt);
    EXPECT_FALSE(GameManager::EqualCurrentGameState(GAMESTATE::Main));
}

}  // namespace
}  // namespace startuptest
