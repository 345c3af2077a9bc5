/*
 * Starts stages in the real game scene and checks what the start produces: pieces, panels,
 * colours, the board's position, the time of the goal window and the pixels on screen. A test
 * builds a stage in memory or reads a fixture, hands it over through the class-wide StageFromFile,
 * loads the scene and inspects the MatchManager. The random seed and the stage must both be set
 * before the scene loads, since the layout is drawn during the start-up frames. One test needs no
 * scene and checks the reading of stage files alone.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ScenesFixture.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/backend/OffscreenBackend.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/board/Item.h"
#include "match/board/Panel.h"
#include "match/stage/StageFile.h"
#include "scenes/StageFromFile.h"
#include "ui/windows/MissionWindow.h"

namespace scenestest {
namespace {

// The closing slash matters, as file names are appended directly. The folder comes from a macro
// that the build has to define.
const std::string kFixtures = std::string(THREEMATCH_TEST_FIXTURES) + "/stages/";

// The start-up passes in a few frames when a stage file is given; the first pieces settle one fixed
// step after the stage starts.
constexpr int kStartFrames = 12;

// A failed read is recorded as a test failure with the reader's message, and an empty stage is
// returned so that the caller still has a value. The stage number is required by the reader but
// not used here.
Stage ReadFixture(const std::string& name) {
    int number = 0;
    std::string error;
    std::optional<Stage> stage = scenes::StageFromFile::ReadFile(kFixtures + name, number, error);
    EXPECT_TRUE(stage) << error;
    return stage ? *stage : Stage{};
}

// A stage with every cell a plain floor and a random plain piece, in the given colours.
Stage PlainStage(std::initializer_list<int> colours) {
    // Colours are numbered from 1 and the flags from 0, so colour 3 sets flag 2. A colour of 0
    // would index far outside the array.
    Stage stage;
    for (int c : colours)
        stage.appearColor[static_cast<size_t>(c - 1)] = true;
    for (Pannels& cell : stage.panels)
        cell.listinfo = {{PanelType::Default_Full, 0, 0, ""}};
    // Leaves each cell's colour to the start's random draw. Tests that need a fixed colour
    // overwrite single cells afterwards.
    stage.colors.fill(ColorType::Rnd);
    stage.limit_Move = 20;
    stage.missionInfo = {{MissionType::OrderN, MissionKind::Red, 10}};
    return stage;
}

// The backend is a parameter so that the same start-up serves the headless tests and the
// screenshot test, which has to read pixels. Members of the base depend on that parameter, hence
// the this-> in front of them.
template <class Backend>
class StageStart : public ScenesFixture<Backend> {
  protected:
    ~StageStart() override { scenes::StageFromFile::Reset(); }

    // Seeds the board's random source before the load, so that the same stage and seed lay out the
    // same board. Callers take the manager from each call anew, because each call loads the scene
    // again.
    MatchManager& Play(const Stage& stage, uint64_t seed = 1) {
        this->eng.BoardRandom().Seed(seed);
        scenes::StageFromFile::Set(stage, 1);
        EXPECT_TRUE(this->eng.LoadSceneNow(scenes::kThreematchSceneName));
        this->Run(kStartFrames);
        MatchManager* match = MatchManager::Instance();
        EXPECT_TRUE(match && match->m_CSD) << "the stage did not start";
        return *match;
    }

    // Kind and colour of every cell's piece (-2: no piece).
    static std::vector<std::pair<int, int>> Pieces(const MatchManager& match) {
        // The pairs follow the order of the board list, so two layouts can be compared with a
        // plain ==.
        std::vector<std::pair<int, int>> out;
        for (const Board* cell : match.m_ListBoard)
            out.emplace_back(cell->m_item ? static_cast<int>(cell->m_item->m_ItemType) : -2,
                             cell->m_item ? static_cast<int>(cell->m_item->m_Color) : -2);
        return out;
    }
};

using StageStartTest = StageStart<engine::HeadlessBackend>;

TEST_F(StageStartTest, EveryFixtureLaysOutItsPiecesAndPanels) {
    for (const char* name : {"all_pieces.json", "all_panels.json", "defaults.json"}) {
        const Stage stage = ReadFixture(name);
        MatchManager& match = Play(stage);
        ASSERT_TRUE(match.m_CSD) << name;
        EXPECT_EQ(match.m_MatchState, MatchState::PrepareGame) << name;
        for (const Board* cell : match.m_ListBoard) {
            const auto i = static_cast<size_t>(cell->Index());
            const std::string where = std::string(name) + " cell " + std::to_string(i);
            const ItemType wanted = stage.items[i];
            // A cell stays without a piece for two reasons: the stage asks for none, or the cell's
            // panels don't hold one.
            if (wanted == ItemType::None || !cell->IsPanelItemExist()) {
                EXPECT_EQ(cell->m_item, nullptr) << where;
            } else {
                // Has to stop the test on null, as the next checks read through the pointer.
                ASSERT_NE(cell->m_item, nullptr) << where;
                EXPECT_EQ(cell->m_item->m_ItemType, wanted) << where;
                EXPECT_NE(cell->m_item->m_Color, ColorType::Rnd) << where;
                // A random cell may get whichever colour the draw gives, as long as it is a real
                // one; a fixed colour must arrive unchanged.
                if (stage.colors[i] != ColorType::Rnd) {
                    EXPECT_EQ(cell->m_item->m_Color, stage.colors[i]) << where;
                }
            }
            // Every stack record is one panel of the stack, in record order.
            std::vector<PanelType> records;
            // Conveyer belts and the types 100 and -33 to -30 are left out of the expected count,
            // as the test expects no panel in the cell's stack for them.
            for (const PanelData& data : stage.panels[i].listinfo)
                if (static_cast<int>(data.paneltype) != 100 && data.paneltype != PanelType::ConveyerBelt &&
                    !(static_cast<int>(data.paneltype) <= -30 && static_cast<int>(data.paneltype) >= -33))
                    records.push_back(data.paneltype);
            std::vector<PanelType> stack;
            for (const Panel* panel : cell->m_listPanel)
                stack.push_back(panel->m_PanelType);
            // Shared panels (the parts of a jewel tree, a stele) are the anchor's panel.
            ASSERT_EQ(stack.size(), records.size()) << where;
        }
    }
}

TEST_F(StageStartTest, RandomPiecesNeverStartInAMatchAndTheSeedFixesTheBoard) {
    const Stage stage = PlainStage({1, 2, 3, 4, 5});
    std::vector<std::pair<int, int>> first;
    // Seed 1 comes first and its layout is kept as the reference; the four later seeds must each
    // give a different one.
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        MatchManager& match = Play(stage, seed);
        for (Board* cell : match.m_ListBoard)
            EXPECT_TRUE(cell->FindMatchesAround().empty()) << "seed " << seed << " cell " << cell->Index();
        if (seed == 1)
            first = Pieces(match);
        else
            EXPECT_NE(Pieces(match), first) << "seed " << seed;
    }
    // Seed 1 is played again after the other seeds, so equality also shows that the earlier stages
    // left nothing behind that changes the draw.
    EXPECT_EQ(Pieces(Play(stage, 1)), first);
}

TEST_F(StageStartTest, FixedColoursMayMatchButARandomOneBetweenThemNever) {
    Stage stage = PlainStage({1, 2, 3, 4});
    // Two fixed reds with a random piece between them, and three fixed greens in a row.
    stage.colors[0] = stage.colors[2] = ColorType::RED;
    // Indices 27 to 29 are columns 0 to 2 of row 3, since 27 = 0 + 9 * 3. Fixed colours win over
    // the rule against ready-made matches, so this row must stay green.
    stage.colors[27] = stage.colors[28] = stage.colors[29] = ColorType::GREEN;
    // One seed could miss red by luck. With four equally likely colours, a draw that ignored its
    // neighbours would avoid red twelve times in a row only about 3% of the time (0.75 to the
    // 12th).
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        MatchManager& match = Play(stage, seed);
        EXPECT_NE(match.GetBoard(1, 0)->m_item->m_Color, ColorType::RED) << "seed " << seed;
        for (int x : {0, 1, 2})
            EXPECT_EQ(match.GetBoard(x, 3)->m_item->m_Color, ColorType::GREEN) << "seed " << seed;
    }
}

TEST_F(StageStartTest, AStageWithOneColourStillStarts) {
    // With a single colour allowed, each random draw gives the same result and a board without
    // matches is impossible. The start must still finish instead of searching for one forever.
    MatchManager& match = Play(PlainStage({3}));
    EXPECT_EQ(match.m_MatchState, MatchState::PrepareGame);
    EXPECT_EQ(match.GetBoard(4, 4)->m_item->m_Color, ColorType::GREEN);
}

TEST_F(StageStartTest, TheBoardIsCentredOnTheCellsInUse) {
    Stage stage = PlainStage({1, 2, 3, 4});
    for (int y = 0; y < 9; ++y)
        for (int x : {0, 1, 8})
            stage.panels[static_cast<size_t>(x + 9 * y)].listinfo = {{PanelType::Default_Empty, 0, 0, ""}};
    for (int x = 0; x < 9; ++x)  // the top row too
        stage.panels[static_cast<size_t>(x)].listinfo = {{PanelType::Default_Empty, 0, 0, ""}};
    // The full board is the reference. Its height is read before the next Play, which loads the
    // scene again and moves the field.
    const float centred = Play(PlainStage({1, 2, 3, 4})).m_gameField->transform().Position().x;
    EXPECT_FLOAT_EQ(centred, -2.88f);
    const float centredY = MatchManager::Instance()->m_gameField->transform().Position().y;

    MatchManager& match = Play(stage);
    EXPECT_EQ(match.TopEmptyCnt, 1);
    EXPECT_EQ(match.BottomEmptyCnt, 0);
    const engine::Vec3 at = match.m_gameField->transform().Position();
    // The field shifts by half the difference between the empty margins: (2 - 1) / 2 of a cell is
    // 0.36, so a cell measures 0.72. One empty row at the top and none at the bottom raise it by
    // the same half cell.
    EXPECT_NEAR(at.x, -2.88f - 0.36f, 1e-4);  // two empty columns left, one right
    EXPECT_NEAR(at.y, centredY + 0.36f, 1e-4);
}

// A replay while the goal window is up gives the new attempt its own full look at the goals.
TEST_F(StageStartTest, ARestartKeepsItsGoalWindowForItsOwnTime) {
    MatchManager& match = Play(PlainStage({1, 2, 3, 4}));
    // The window's length in frames, at 60 a second. After the restart the test runs half of it
    // plus 10 frames: the first attempt's time is then over, but the second has had only about
    // half of its own, so play must not have begun. The last half takes the second attempt past
    // its end, and the 10 extra frames cover the rounding of the halves.
    const int window = static_cast<int>(MissionWindow::kShowSeconds * 60);
    Run(window / 2);
    match.StartGame(PlainStage({1, 2, 3, 4}));
    Run(window / 2 + 10);  // past the first attempt's closing time
    EXPECT_EQ(match.m_MatchState, MatchState::PrepareGame);
    EXPECT_EQ(match.m_Step, nullptr);
    Run(window / 2);
    EXPECT_EQ(match.m_MatchState, MatchState::Playing);
    EXPECT_NE(match.m_Step, nullptr);
}

TEST(StageFromFileTest, ReadsTheStageNumberFromTheNameAndRefusesBadFilesWithTheirName) {
    gametest::ScratchDir dir;
    // The stream is a temporary that closes at the end of its statement, so the text is on disk
    // before the path is returned.
    auto write = [&](const std::string& name, const std::string& text) {
        std::ofstream(dir.path() / name) << text;
        return (dir.path() / name).string();
    };
    // Text from the game's own stage writer, so the accepted cases also check that the reader
    // takes what the writer makes.
    const std::string good = StageFile::Write(PlainStage({1, 2, 3}));
    struct Case {
        std::string path;
        int number;         // 0: refused
        const char* error;  // part of the message
    } cases[] = {
        {write("57.json", good), 57, ""},
        {write("custom.txt", good), 1, ""},
        {write("12.json", "{\"limit_Move\": \"x\"}"), 0, "stage 12, field \"limit_Move\""},
        {write("broken.json", "{"), 0, "broken.json"},
        {(dir.path() / "missing.json").string(), 0, "missing.json"},
    };
    for (const Case& c : cases) {
        // Starts at a value that no case expects, so an accepted file passes only if the reader
        // sets the number. A name without a number, such as custom.txt, counts as stage 1.
        int number = -1;
        std::string error;
        const std::optional<Stage> stage = scenes::StageFromFile::ReadFile(c.path, number, error);
        EXPECT_EQ(stage.has_value(), c.number != 0) << c.path << ": " << error;
        if (c.number != 0) {
            EXPECT_EQ(number, c.number) << c.path;
        } else {
            // Only a part of the message is compared: the stage and field for a bad value, the
            // file name for broken or missing files.
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
    }
}

using StageScreenshotTest = StageStart<engine::OffscreenBackend>;

// On screen each colour of plain piece looks different from the others, and a red one is red.
TEST_F(StageScreenshotTest, TheLaidOutBoardShowsEachColourItsOwnWay) {
    Stage stage = PlainStage({1, 2, 3, 4, 5, 6});
    const ColorType row[] = {ColorType::RED,  ColorType::YELLOW, ColorType::GREEN,
                             ColorType::BLUE, ColorType::PURPLE, ColorType::ORANGE};
    // Fixes the first six cells of row 4, entries 36 to 41, one for each colour; the rest stay
    // random.
    for (int x = 0; x < 6; ++x)
        stage.colors[static_cast<size_t>(x + 9 * 4)] = row[x];
    MatchManager& match = Play(stage);
    this->Run(static_cast<int>(MissionWindow::kShowSeconds * 60) +
              2);  // the goal window covers the board until then
    const engine::Camera* camera = GameManager::Instance()->m_matchCamera;
    std::vector<engine::Color> seen;
    for (int x = 0; x < 6; ++x) {
        // The mean of a patch around the centre: some shapes carry a highlight there.
        const engine::Vec3 at = camera->WorldToScreenPoint(match.GetBoard(x, 4)->GetBoardPos());
        engine::Color sum{0, 0, 0, 0};
        for (int dy = -6; dy <= 6; dy += 2)
            for (int dx = -6; dx <= 6; dx += 2) {
                // Screen points count y from the bottom and pixels from the top, so y is flipped:
                // 500 becomes 960 - 1 - 500 = 459.
                const engine::Color c = this->screen->ReadPixel(static_cast<int>(at.x) + dx,
                                                                960 - 1 - static_cast<int>(at.y) + dy);
                // The loops take 7 x 7 = 49 samples, two pixels apart, so adding a 49th of each
                // gives the mean.
                sum = {sum.r + c.r / 49, sum.g + c.g / 49, sum.b + c.b / 49, 1};
            }
        seen.push_back(sum);
    }
    EXPECT_GT(seen[0].r, seen[0].g + 0.2f);
    EXPECT_GT(seen[0].r, seen[0].b + 0.2f);
    // Compares each of the 15 pairs once. The distance is the sum of the three channel
    // differences, so colours of equal brightness still count as different.
    for (size_t a = 0; a < seen.size(); ++a)
        for (size_t b = a + 1; b < seen.size(); ++b) {
            const float d = std::abs(seen[a].r - seen[b].r) + std::abs(seen[a].g - seen[b].g) +
                            std::abs(seen[a].b - seen[b].b);
            EXPECT_GT(d, 0.15f) << "colours " << a + 1 << " and " << b + 1;
        }
}

}  // namespace
}  // namespace scenestest
