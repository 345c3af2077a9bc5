#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../panels/PanelFixture.h"
#include "match/mission/MissionManager.h"
#include "match/stage/Stage.h"
#include "match/steps/BaseStep.h"
#include "match/steps/obstacle/ChameleonStep.h"
#include "match/steps/obstacle/IceCreamStep.h"
#include "pieces/PanelManager.h"
#include "pieces/items/ObstacleFixture.h"
#include "pieces/items/obstacles/JellyBearItem.h"
#include "pieces/items/obstacles/TimeBombItem.h"
#include "pieces/panels/layered/IceCreamPanel.h"

namespace obstacletest {
namespace {

// The real turn steps over real obstacle pieces; the board is full of plain pieces so a climbing bear
// always has a piece to pass.
class ObstacleTurnStepsTest : public ObstacleFixture {
  protected:
    void SetUp() override {
        ObstacleFixture::SetUp();
        missions = scene.CreateGameObject("Missions")->AddComponent<MissionManager>();
        panelMaker = scene.CreateGameObject("PanelManager")->AddComponent<PanelManager>();
        panelPrefabs.FillList(*panelMaker);
        IceCreamPanel::ResetStatics();
        match->m_CSD = Stage{};
        match->m_CSD->limit_Move = 5;
        for (int t = 0; t <= static_cast<int>(StepType::Fail); ++t) {
            auto step = BaseStep::Create(static_cast<StepType>(t));
            step->m_MatchMgr = match;
            step->MissionMgr = missions;
            match->m_DicStep[static_cast<StepType>(t)] = std::move(step);
        }
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x)
                Place(ItemType::Normal, (x + y) % 2 ? ColorType::RED : ColorType::BLUE, x, y);
        BaseStep::ResetStatics();
    }
    void TearDown() override {
        BaseStep::ResetStatics();
        ObstacleFixture::TearDown();
    }
    // Starts the obstacle steps as after a move (or another cascade) and runs until the turn has left
    // them; false when it did not within the frames given.
    bool Turn(bool move, int frames = 3 * kSecond) {
        BaseStep::isItemStep = move;
        match->SetStep(StepType::TimeBomb);
        for (int f = 0; f < frames; ++f) {
            if (match->m_StepType < StepType::TimeBomb || match->m_StepType > StepType::BearSpawn)
                return true;
            eng.Step();
        }
        return false;
    }
    template <class T>
    T* Swap(ItemType type, ColorType color, int x, int y) {
        Cell(x, y)->m_item->Destroy();
        return Place<T>(type, color, x, y);
    }

    int Count(PanelType type) const {
        int n = 0;
        for (const Board* cell : match->m_ListBoard)
            for (const Panel* p : cell->m_listPanel)
                n += p && p->m_PanelType == type;
        return n;
    }

    MissionManager* missions = nullptr;
    PanelPrefabs panelPrefabs = PanelPrefabs::Build(paneltest::ShippedTemplates());
    PanelManager* panelMaker = nullptr;
};

// Only a bomb at zero or below is found, the first in cell order, and only after a move.
TEST_F(ObstacleTurnStepsTest, ATimeBombAtZeroAfterAMoveIsFoundForTheMissionStep) {
    struct Case {
        const char* name;
        std::vector<int> counts;  // bombs at (0,4), (1,4), ...
        bool move;
        int found;  // index of the bomb found, -1 for none
    } cases[] = {
        {"counts left", {1, 3}, true, -1},
        {"one ran out", {2, 0}, true, 1},
        {"the first in cell order", {2, -1, 0}, true, 1},
        {"not after a cascade of its own", {0}, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        missions->IsTimeBombOver = false;
        missions->TimeBombOver = nullptr;
        std::vector<TimeBombItem*> bombs;
        for (size_t i = 0; i < c.counts.size(); ++i) {
            bombs.push_back(Swap<TimeBombItem>(ItemType::TimeBomb, ColorType::RED, static_cast<int>(i), 4));
            ASSERT_NE(bombs.back(), nullptr);
            bombs.back()->m_TimeBombCnt(c.counts[i]);
        }
        ASSERT_TRUE(Turn(c.move));
        EXPECT_EQ(missions->IsTimeBombOver, c.found >= 0);
        EXPECT_EQ(missions->TimeBombOver, c.found >= 0 ? bombs[static_cast<size_t>(c.found)] : nullptr);
        for (size_t i = 0; i < bombs.size(); ++i)
            Swap<Item>(ItemType::Normal, ColorType::RED, static_cast<int>(i), 4);
    }
}

// A bear climbs one cell a turn, the piece it passes takes its cell; at the head it becomes a plain
// piece of its colour; a bear cannot climb into another bear.
TEST_F(ObstacleTurnStepsTest, JellyBearsClimbOneCellAndEscapeAtTheHead) {
    struct Bear {
        int x, y;
    };
    struct Case {
        const char* name;
        std::vector<Bear> bears;
        std::vector<Bear> after;       // where bears stand after the turn
        std::vector<Bear> empty = {};  // cells without a piece
    } cases[] = {
        {"one climbs", {{3, 5}}, {{3, 4}}},
        {"at the head it escapes", {{2, 0}}, {}},
        {"a stack climbs together, upper first", {{6, 3}, {6, 4}}, {{6, 2}, {6, 3}}},
        {"the head one escapes, the one below climbs into the plain piece", {{7, 0}, {7, 1}}, {{7, 0}}},
        {"a stuck bear keeps the one below from climbing into it",
         {{5, 2}, {5, 3}},
         {{5, 2}, {5, 3}},
         {{5, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const Bear& b : c.bears)
            ASSERT_NE(Swap<JellyBearItem>(ItemType::JellyBear, ColorType::GREEN, b.x, b.y), nullptr);
        for (const Bear& e : c.empty) {
            Cell(e.x, e.y)->m_item->Destroy();
            Cell(e.x, e.y)->m_item = nullptr;
        }
        Item* passed = Cell(c.bears[0].x, c.bears[0].y - (c.bears[0].y > 0 ? 1 : 0))->m_item;
        ASSERT_TRUE(Turn(true));
        std::vector<std::string> at;
        for (const Board* cell : match->m_ListBoard)
            if (cell->m_item && cell->m_item->m_ItemType == ItemType::JellyBear) {
                at.push_back(std::to_string(cell->X) + "," + std::to_string(cell->Y));
                EXPECT_EQ(cell->m_item->m_Board, cell);
            }
        std::vector<std::string> want;
        for (const Bear& b : c.after)
            want.push_back(std::to_string(b.x) + "," + std::to_string(b.y));
        EXPECT_EQ(at, want);
        if (c.name == std::string("one climbs")) {
            EXPECT_EQ(Cell(3, 5)->m_item, passed) << "the passed piece moves down into the bear's cell";
            EXPECT_EQ(passed->m_Board, Cell(3, 5));
        }
        if (c.after.empty()) {
            EXPECT_EQ(Cell(2, 0)->m_item->m_ItemType, ItemType::Normal);
            EXPECT_EQ(Cell(2, 0)->m_item->m_Color, ColorType::GREEN);
        }
        for (Board* cell : match->m_ListBoard)
            if (!cell->m_item)
                Place(ItemType::Normal, ColorType::RED, cell->X, cell->Y);
            else if (cell->m_item->m_ItemType != ItemType::Normal)
                Swap<Item>(ItemType::Normal, ColorType::RED, cell->X, cell->Y);
    }
}

// A chameleon takes another colour of the stage's colours every turn, and its cell asks for a check.
TEST_F(ObstacleTurnStepsTest, ChameleonsTakeAnotherColourEachTurn) {
    Item* chameleon = Swap<Item>(ItemType::Chameleon, ColorType::RED, 4, 4);
    ASSERT_NE(chameleon, nullptr);
    for (int turn = 0; turn < 6; ++turn) {
        SCOPED_TRACE(turn);
        const ColorType before = chameleon->m_Color;
        Cell(4, 4)->IsMatchingCheck = false;
        ASSERT_TRUE(Turn(true));
        EXPECT_NE(chameleon->m_Color, before);
        EXPECT_NE(std::find(match->m_AppearColor.begin(), match->m_AppearColor.end(), chameleon->m_Color),
                  match->m_AppearColor.end());
        EXPECT_TRUE(Cell(4, 4)->IsMatchingCheck);
        EXPECT_EQ(chameleon->m_SpriteRender ? chameleon->m_SpriteRender->color.a : 1.f, 1.f);
    }
    const ColorType kept = chameleon->m_Color;
    ASSERT_TRUE(Turn(false));
    EXPECT_EQ(chameleon->m_Color, kept) << "a cascade not started by a move passes the obstacles";
}

// Ice cream takes only a plain piece that may go now, off any belt; a neighbour next to no such piece
// is no source.
TEST_F(ObstacleTurnStepsTest, IceCreamTakesOnlyPlainPiecesOffTheBelt) {
    struct Case {
        const char* name;
        ItemType type;
        bool belt;
        bool takes;
    } cases[] = {
        {"a plain piece", ItemType::Normal, false, true},
        {"a plain piece on a belt", ItemType::Normal, true, false},
        {"a special piece", ItemType::Line_X, false, false},
        {"an obstacle piece", ItemType::TimeBomb, false, false},
        {"a jelly bear", ItemType::JellyBear, false, false},
    };
    IceCreamStep step;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board* cell = Cell(4, 4);
        ASSERT_NE(Swap<Item>(c.type, ColorType::RED, 4, 4), nullptr);
        cell->IsConveyerBeltBoard = c.belt;
        EXPECT_EQ(IceCreamStep::CopyPossible(cell), c.takes);
        const std::vector<Board*> around = step.GetCopyPossibleNeighbor(Cell(4, 5));
        EXPECT_EQ(std::find(around.begin(), around.end(), cell) != around.end(), c.takes);
        cell->IsConveyerBeltBoard = false;
    }
    EXPECT_FALSE(IceCreamStep::CopyPossible(nullptr)) << "off the board";
    const std::vector<Board*> corner = step.GetCopyPossibleNeighbor(Cell(0, 0));
    EXPECT_EQ(corner, (std::vector<Board*>{Cell(0, 1), Cell(1, 0)}))
        << "bottom before right, none off the edge";
}

// With a spread every third turn the ice cream grows on turns 3 and 6; a hit on the ice cream stops
// that turn's growth and starts the count again.
TEST_F(ObstacleTurnStepsTest, IceCreamGrowsEveryThirdTurnAndAHitRestartsTheCount) {
    match->m_CSD->IceCream_Interval = 3;
    match->m_CSD->IceCreamCreator_Interval = 3;
    Cell(4, 4)->GenPanel(PanelType::IceCream_Block, 1, 0, "");
    ASSERT_EQ(Count(PanelType::IceCream_Block), 1);
    struct Turn {
        bool hit;  // the player hit a block this turn
        int blocks;
    };
    const Turn turns[] = {{false, 1}, {false, 1}, {false, 2}, {false, 2},
                          {true, 2},  {false, 2}, {false, 2}, {false, 3}};
    int n = 0;
    for (const Turn& t : turns) {
        SCOPED_TRACE(++n);
        IceCreamPanel::m_IceCreamBrust = t.hit;
        ASSERT_TRUE(this->Turn(true));
        for (int f = 0; f < kSecond; ++f)  // the grow tween
            eng.Step();
        EXPECT_EQ(Count(PanelType::IceCream_Block), t.blocks);
    }
    ASSERT_TRUE(this->Turn(false));
    EXPECT_EQ(Count(PanelType::IceCream_Block), 3) << "a cascade not started by a move grows nothing";
    for (const Board* cell : match->m_ListBoard)
        for (const Panel* p : cell->m_listPanel)
            if (p->m_PanelType == PanelType::IceCream_Block && cell != Cell(4, 4)) {
                EXPECT_EQ(cell->m_item, nullptr) << "the piece under new ice cream is gone";
                EXPECT_EQ(p->transform().LocalScale().x, 1.f);
            }
}

// A colour-changer cell recolours its piece every turn; an empty cell or a colourless piece is
// passed over, and the turn still moves on.
TEST_F(ObstacleTurnStepsTest, ColourChangerCellsRecolourTheirPieceEachTurn) {
    for (int x : {2, 3, 4})
        Cell(x, 2)->GenPanel(PanelType::MagicColor, 1, 0, "");
    ASSERT_EQ(Board::ListMagicColorBoard.size(), 3u);
    Item* piece = Cell(2, 2)->m_item;
    Cell(3, 2)->m_item->Destroy();
    Cell(3, 2)->m_item = nullptr;
    Item* donut = Swap<Item>(ItemType::Donut, ColorType::None, 4, 2);
    ASSERT_TRUE(piece && donut);
    for (int turn = 0; turn < 4; ++turn) {
        SCOPED_TRACE(turn);
        const ColorType before = piece->m_Color;
        Cell(2, 2)->IsMatchingCheck = false;
        ASSERT_TRUE(Turn(true));
        EXPECT_EQ(Cell(2, 2)->m_item, piece);
        EXPECT_NE(piece->m_Color, before);
        EXPECT_NE(std::find(match->m_AppearColor.begin(), match->m_AppearColor.end(), piece->m_Color),
                  match->m_AppearColor.end());
        EXPECT_TRUE(Cell(2, 2)->IsMatchingCheck);
        EXPECT_EQ(piece->transform().LocalScale().x, 1.f) << "the piece is back to its size";
        EXPECT_EQ(Cell(3, 2)->m_item, nullptr);
        EXPECT_EQ(Cell(4, 2)->m_item, donut);
        EXPECT_EQ(donut->m_Color, ColorType::None);
    }
}

// A stage restarted while chameleons fade or colour-changer cells spin: the new board takes its
// pieces back from the pool at once, and nothing of the old turn may change them.
TEST_F(ObstacleTurnStepsTest, ARestartMidTurnLeavesTheNewBoardsPiecesAlone) {
    struct Case {
        const char* name;
        ItemType kind;
        bool changer;
        int frames;  // into the turn when the stage restarts
    } cases[] = {
        {"chameleon fading", ItemType::Chameleon, false, 2},
        {"colour changer spinning", ItemType::Normal, true, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board::ResetStatics();
        Item* piece = Swap<Item>(c.kind, ColorType::RED, 4, 4);
        ASSERT_NE(piece, nullptr);
        if (c.changer)
            Cell(4, 4)->GenPanel(PanelType::MagicColor, 1, 0, "");
        BaseStep::isItemStep = true;
        match->SetStep(c.changer ? StepType::MagicColor : StepType::Chameleon);
        for (int f = 0; f < c.frames; ++f)
            eng.Step();
        ++match->m_attempt;
        ObjectPool::Instance()->Restore_All();
        match->SetStep(StepType::Wait);
        std::vector<Item*> fresh;
        for (Board* cell : match->m_ListBoard) {
            cell->m_item = nullptr;
            fresh.push_back(cell->GenItem(c.kind, ColorType::BLUE, false, false));
        }
        for (int f = 0; f < 2 * kSecond; ++f)
            eng.Step();
        for (Item* p : fresh) {
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->m_Color, ColorType::BLUE);
            if (p->m_SpriteRender) {
                EXPECT_EQ(p->m_SpriteRender->color.a, 1.f) << "a see-through piece came back from the pool";
            }
            EXPECT_NEAR(p->transform().LocalScale().x, 1.f, 0.01f);
        }
        for (Board* cell : match->m_ListBoard)
            Swap<Item>(ItemType::Normal, ColorType::RED, cell->X, cell->Y);
        Cell(4, 4)->PanelDestroy();
    }
}

}  // namespace
}  // namespace obstacletest
