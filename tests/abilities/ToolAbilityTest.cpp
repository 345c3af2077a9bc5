/*
 * Uses the three tools on a painted board and checks when a use is refused, what it costs and
 * which cells it strikes. An accepted use takes one tool from the wallet at once, stays pending
 * while its scene plays and strikes about 33 frames later. The tests read the cost through Counts
 * and the bursts through the records of the board fixture. A strike can leave the step machine on
 * Matching, so a test that tries several uses on one fixture calls Waiting before the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "RainbowTestBoard.h"
#include "foundation/startup/GameTestEnvironment.h"

namespace {

using rainbowtest::Cell;
using rainbowtest::Cells;

constexpr int kStrikeFrame = 33;  // the tool's scene, 0.55 s
constexpr int kEnough = 200;

// The ability kit with a game manager holding the player's record, so the wallet has tool counts.
class ToolAbilityTest : public rainbowtest::RainbowBoard {
  protected:
    // A new fixture is built for each test, so the resets here and in the destructor stand on both
    // sides of it and keep the game manager and wallet of one test out of the next.
    ToolAbilityTest() { gametest::ResetFoundationStatics(); }
    ~ToolAbilityTest() override { gametest::ResetFoundationStatics(); }

    void SetUp() override {
        ASSERT_TRUE(eng.settings().Open(dir.path()));
        ASSERT_EQ(SecurityPlayerPrefs::Configure(TestStoreSettings()), "");
        scene.CreateGameObject("GameManager")->AddComponent<GameManager>();
        ASSERT_NE(GameManager::Instance(), nullptr);
        Run(20);  // the start-up loads the record; the counts are set after it
        SetCounts(2);
        // Comes last because it sets the frame count back to 0; the 20 start-up frames would
        // otherwise shift the timing checks. No two neighbours in a NoMatch row or column share a
        // colour: row 0 runs 1, 2, 3, 4 and row 1 runs 3, 4, 1, 2.
        Paint(NoMatch);
    }

    static void SetCounts(int n) {
        // The wallet's item numbers 0 to 2 are the tool numbers. The count is set, not added to. A
        // failed ASSERT leaves only this helper, not the test that called it.
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(wallet().UpdateItem(i, n));
    }
    static PlayerAssetManager& wallet() { return PlayerAssetManager::Instance(); }
    // The board waits for a move again (a burst leaves the step machine on Matching here).
    void Waiting() {
        mgr->m_StepType = StepType::Wait;
        mgr->isSwitching = false;
        mgr->m_MatchState = MatchState::Playing;
    }

  public:
    // Four colours that make no match anywhere.
    static ColorType NoMatch(int x, int y) { return static_cast<ColorType>(1 + (x + 2 * y) % 4); }
    std::array<int, 3> Counts() const {
        return {wallet().GetItemCount(0), wallet().GetItemCount(1), wallet().GetItemCount(2)};
    }

  protected:
    gametest::ScratchDir dir;
};

// What stands on the cell a tool is used on.
enum class Spot { Plain, EmptyFloor, Hole, FixedBlock, CagedPiece };

struct SpotCase {
    std::string name;
    Spot spot;
    std::array<bool, 3> takes;  // hammer, cross bomb, colour thunder
};

TEST_F(ToolAbilityTest, ToolsSpendOneOnlyOnACellTheyCanStrike) {
    const std::vector<SpotCase> cases = {
        {"plain piece", Spot::Plain, {true, true, true}},
        {"empty floor: only the cross bomb's lines have work", Spot::EmptyFloor, {false, true, false}},
        {"hole", Spot::Hole, {false, false, false}},
        {"fixed block the hammer cannot break", Spot::FixedBlock, {false, true, false}},
        {"piece under a cage: the cage takes the hit", Spot::CagedPiece, {true, true, true}},
    };
    panels->switches[PanelType::Fixed_Block] = {.exist = false, .panelBrust = false, .destroy = false};
    panels->switches[PanelType::Ice_Cage] = {.swit = false, .brust = false};
    for (const SpotCase& c : cases) {
        for (int tool = 0; tool < 3; ++tool) {
            SCOPED_TRACE(c.name + ", tool " + std::to_string(tool));
            Paint(NoMatch);
            Waiting();
            SetCounts(2);
            Board* cell = At(4, 4);
            // The plain and caged cases keep the piece that Paint put there. The others need the
            // floor cleared before their panel is made.
            if (c.spot != Spot::Plain && c.spot != Spot::CagedPiece)
                cell->ItemDestroy();
            if (c.spot == Spot::Hole)
                cell->GenPanel(PanelType::Default_Empty, 0, 0, "");
            if (c.spot == Spot::FixedBlock)
                cell->GenPanel(PanelType::Fixed_Block, 1, 0, "");
            if (c.spot == Spot::CagedPiece)
                cell->GenPanel(PanelType::Ice_Cage, 1, 0, "");
            const bool takes = c.takes[static_cast<size_t>(tool)];
            // ToolRefusal returns the reason as text and an empty one when the tool may be used,
            // so it also serves as the failure message.
            EXPECT_EQ(abilities->ToolRefusal(tool, cell).empty(), takes)
                << abilities->ToolRefusal(tool, cell);
            EXPECT_EQ(abilities->UseTool(tool, cell), takes);
            std::array<int, 3> expected{2, 2, 2};
            expected[static_cast<size_t>(tool)] -= takes ? 1 : 0;
            EXPECT_EQ(Counts(), expected) << "one tool spent per use, none on a refusal";
            // Lets the strike land before the next Paint, so that no pending tool reaches into the
            // following case.
            Run(kEnough);
            EXPECT_EQ(Counts(), expected) << "nothing more spent when it strikes";
            if (!takes) {
                EXPECT_TRUE(hits.empty());
            }
        }
    }
}

TEST_F(ToolAbilityTest, ToolsAreRefusedWithoutSpendingWhenNoneIsLeftOrTheBoardIsBusy) {
    struct Case {
        std::string name;
        std::function<void()> set;
    };
    const std::vector<Case> cases = {
        {"none left", [] { SetCounts(0); }},
        {"a cascade is running", [this] { mgr->m_StepType = StepType::Matching; }},
        {"a swap is running", [this] { mgr->isSwitching = true; }},
        {"the stage is over", [this] { mgr->m_MatchState = MatchState::GameClear; }},
    };
    for (const Case& c : cases) {
        for (int tool = 0; tool < 3; ++tool) {
            SCOPED_TRACE(c.name + ", tool " + std::to_string(tool));
            SetCounts(1);
            Waiting();
            // Runs after SetCounts and Waiting, which would undo it. Waiting also clears the state
            // that the case before has set.
            c.set();
            // Read after set(), because the first case empties the wallet and must be compared
            // with 0, not 1.
            const std::array<int, 3> before = Counts();
            EXPECT_FALSE(abilities->UseTool(tool, At(4, 4)));
            EXPECT_FALSE(abilities->ToolRefusal(tool, At(4, 4)).empty());
            EXPECT_EQ(Counts(), before);
            EXPECT_FALSE(abilities->IsToolPending());
        }
    }
    // Puts the board and the wallet in order again, so that the tool number or the missing cell is
    // the only reason left to refuse.
    Waiting();
    SetCounts(1);
    EXPECT_FALSE(abilities->UseTool(3, At(4, 4))) << "there is no fourth tool";
    EXPECT_FALSE(abilities->UseTool(0, nullptr)) << "a cell off the board";
    EXPECT_EQ(Counts(), (std::array<int, 3>{1, 1, 1}));
}

struct StrikeCase {
    std::string name;
    int tool;
    Cell at;
    bool jam;  // the touched cell has jam
    std::function<bool(int, int)> area;
    int burstFrame;  // when the area bursts
};

// googletest finds this by the argument type when it prints a parameter; without it, a failure
// would show the raw bytes of the struct.
void PrintTo(const StrikeCase& c, std::ostream* os) {
    *os << c.name;
}

// One fresh board per strike: the cascade a strike starts ends the stage on this bare board.
class ToolStrikeTest : public ToolAbilityTest, public testing::WithParamInterface<StrikeCase> {};

std::vector<StrikeCase> StrikeCases() {
    // Captures by value, because the returned function is called long after these arguments are
    // gone. For (4, 4) the area is 9 + 9 - 1 = 17 cells.
    auto cross = [](int ry, int cx) { return [ry, cx](int x, int y) { return y == ry || x == cx; }; };
    // The red pieces of the board, but the jelly monster at (0, 0) and the bottle cage at (2, 1).
    auto red = [](int x, int y) {
        // Red is where (x + 2 * y) % 4 is 0: x is 0, 4 or 8 in even rows and 2 or 6 in odd ones,
        // 23 cells in all and 21 without the two exceptions. The touched cell (4, 4) is red, since
        // 12 % 4 is 0.
        return ToolAbilityTest::NoMatch(x, y) == ColorType::RED && Cell{x, y} != Cell{0, 0} &&
               Cell{x, y} != Cell{2, 1};
    };
    return {
        {"hammer: the one cell",
         0,
         {4, 4},
         false,
         [](int x, int y) { return x == 4 && y == 4; },
         kStrikeFrame},
        {"cross bomb: its row and column", 1, {4, 4}, false, cross(4, 4), kStrikeFrame},
        {"cross bomb in a corner", 1, {0, 0}, false, cross(0, 0), kStrikeFrame},
        {"colour thunder: the colour, 1 s after the strike", 2, {4, 4}, false, red, kStrikeFrame + 60},
        {"colour thunder on jam spreads jam to what it bursts", 2, {4, 4}, true, red, kStrikeFrame + 60},
    };
}

TEST_P(ToolStrikeTest, StrikesItsAreaAfterItsSceneAndRaisesTheComboOnce) {
    const StrikeCase& c = GetParam();
    SCOPED_TRACE(c.name);
    // Both cells are red on this board, so the colour thunder would take them if it did not pass
    // over their kinds.
    At(0, 0)->m_item->m_ItemType = ItemType::JellyMon;
    At(2, 1)->GenPanel(PanelType::Bottle_Cage, 1, 0, "");
    Board* touched = At(c.at.first, c.at.second);
    touched->IsJamBoard = c.jam;
    mgr->ComboCnt = 1;
    ASSERT_TRUE(abilities->UseTool(c.tool, touched));
    EXPECT_TRUE(abilities->IsToolPending());
    Run(kStrikeFrame - 2);
    EXPECT_TRUE(hits.empty()) << "the tool's scene plays first";
    EXPECT_EQ(mgr->ComboCnt, 1);
    int most = 0;  // the cascade that follows ends the combo again
    // Covers frames 32 to 35, around the strike at 33, and keeps the highest count, because a
    // single reading could come after the combo has ended.
    for (int i = 0; i < 4; ++i) {
        Run(1);
        most = std::max(most, mgr->ComboCnt);
    }
    EXPECT_EQ(most, 2) << "one combo step per use";
    // Up to the bursts, before any cascade they start.
    Run(c.burstFrame + 15 - frame);
    EXPECT_FALSE(abilities->IsToolPending());
    const Cells expected = CellsWhere(c.area);
    EXPECT_EQ(hits, expected);
    ASSERT_TRUE(burstFrame.count(c.at));
    EXPECT_NEAR(burstFrame.at(c.at), c.burstFrame, 2);
    if (c.tool == AbilityManager::ToolColorThunder) {
        EXPECT_EQ(flights.flights.size(), expected.size()) << "a 0.4 s comet to each piece";
        for (const auto& f : flights.flights) {
            EXPECT_EQ(f.from, &touched->gameObject());
            EXPECT_FLOAT_EQ(f.time, 0.4f);
        }
        // Compared with c.jam in both directions, so the strike without jam also shows that no jam
        // appears by itself.
        for (const Cell& h : expected)
            EXPECT_EQ(At(h.first, h.second)->IsJamBoard, c.jam) << h.first << "," << h.second;
    }
}

INSTANTIATE_TEST_SUITE_P(Tools, ToolStrikeTest, testing::ValuesIn(StrikeCases()),
                         [](const testing::TestParamInfo<StrikeCase>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // index stands in for the case names with their spaces and colons.
                             return "case" + std::to_string(info.index);
                         });

TEST_F(ToolAbilityTest, HammerOnACagedPieceHitsTheCageInstead) {
    panels->switches[PanelType::Ice_Cage] = {.swit = false, .brust = false};
    At(4, 4)->GenPanel(PanelType::Ice_Cage, 2, 0, "");
    // The cast is unchecked and relies on the kit making FakePanel objects; the ASSERT after it
    // catches only a cage that was not made.
    auto* cage = static_cast<boardtest::FakePanel*>(At(4, 4)->GetPanel(PanelType::Ice_Cage));
    ASSERT_NE(cage, nullptr);
    ASSERT_TRUE(abilities->UseTool(AbilityManager::ToolHammer, At(4, 4)));
    Run(kStrikeFrame + 15);
    EXPECT_TRUE(hits.empty());
    EXPECT_EQ(cage->hits, 1);
}

TEST_F(ToolAbilityTest, StageRestartBeforeTheStrikeLeavesTheNewBoardUntouched) {
    ASSERT_TRUE(abilities->UseTool(AbilityManager::ToolCrossBomb, At(4, 4)));
    // Frame 10 is well before the strike at 33, so the tool is still pending when it is stopped.
    // The 200 frames that follow would show a strike that came anyway.
    Run(10);
    abilities->StopAll();
    EXPECT_FALSE(abilities->IsToolPending());
    Paint(NoMatch);
    Run(kEnough);
    EXPECT_TRUE(hits.empty());
}

}  // namespace
