/*
 * Runs the falling and refilling of pieces on a 9 by 9 board, frame by frame. The fixture turns on
 * gravity and every spawn line, and the tests then call Drop themselves. A refill test first lays
 * out directions, blocks or warps, then calls SetUpDrops to work out where drops start and end,
 * and last steps the board until it settles. Other tests skip the manager and look at a single
 * spawn, the speed curve of ItemDrop or one long fall.
 */
#include <algorithm>

#include "BoardTestKit.h"
#include "match/board/ItemDrop.h"

namespace {

using namespace boardtest;

constexpr int kPassLimit = 3000;  // frames; a full refill of the board takes far fewer

class BoardDropTest : public BoardTest {
  public:
    BoardDropTest() {
        stage.defaultSpawnLine.fill(true);
        stage.isUseGravity = true;
        Frames(1);
        // With no steps left in the manager's table, a pass runs when a test calls Drop, one per
        // frame.
        mgr->m_DicStep.clear();
    }

    void Gravity(DROP_DIR dir) {
        for (auto& dirs : stage.DropDirs)
            dirs = {dir};
        InitAll();
    }

    void Block(int x, int y, PanelType type) {
        panels->switches[type].exist = false;
        panels->switches[type].destroy = false;
        At(x, y)->GenPanel(type, 1, 0, "");
    }

    // Call this after directions, blocks, warps and spawn lines are set and before the first Drop.
    // Both lists are cleared first, so a second case in the same test does not keep the starts of
    // the one before.
    void SetUpDrops() {
        mgr->m_ListDropStart.clear();
        mgr->m_ListDropHead.clear();
        mgr->GetBoardDropStartSetting();
        mgr->GetGravitySetting();
    }

    // Refill passes, one a frame as the Matching step runs them, until nothing is pending and no
    // open cell is empty; the frames it took, or -1.
    int RefillUntilFull() {
        // f counts from 0, so a board that is done after one pass returns 0; callers therefore
        // test for at least 0.
        for (int f = 0; f < kPassLimit; ++f) {
            mgr->Drop();
            eng.Step();
            // A falling piece belongs to its target cell from the first frame of the fall, so a
            // full board can still be moving. That is why PendingWork has to be 0 too.
            const bool full = std::none_of(mgr->m_ListBoard.begin(), mgr->m_ListBoard.end(),
                                           [](const Board* b) { return !b->IsPanelFixed() && !b->m_item; });
            if (full && Board::PendingWork() == 0)
                return f;
        }
        return -1;
    }

    void ExpectAtRest() {
        for (Board* b : mgr->m_ListBoard) {
            EXPECT_FALSE(b->IsDropAnim);
            if (b->m_item) {
                EXPECT_EQ(b->m_item->m_Board, b);
                ExpectNear(b->m_item->transform().Position(), b->GetBoardPos());
            }
        }
    }
};

TEST_F(BoardDropTest, AnEmptyBoardRefillsAlongEachDropDirection) {
    const struct {
        DROP_DIR dir;
        std::pair<int, int> firstStart, firstHead;  // the drop starts are the far edge, heads the near one
    } cases[] = {
        {DROP_DIR::U, {0, 8}, {0, 0}},
        {DROP_DIR::D, {0, 0}, {0, 8}},
        {DROP_DIR::L, {8, 0}, {0, 0}},
        {DROP_DIR::R, {0, 0}, {8, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.dir));
        Gravity(c.dir);
        SetUpDrops();
        ASSERT_EQ(mgr->m_ListDropStart.size(), 9u);
        ASSERT_EQ(mgr->m_ListDropHead.size(), 9u);
        EXPECT_EQ(Pos(mgr->m_ListDropStart.front()), c.firstStart);
        EXPECT_EQ(Pos(mgr->m_ListDropHead.front()), c.firstHead);
        EXPECT_GE(RefillUntilFull(), 0);
        ExpectAtRest();
    }
}

TEST_F(BoardDropTest, TheDefaultBoardStartsAtTheBottomRowInColumnOrder) {
    SetUpDrops();
    std::vector<std::pair<int, int>> bottom, top;
    for (int x = 0; x < 9; ++x) {
        bottom.emplace_back(x, 8);
        top.emplace_back(x, 0);
    }
    EXPECT_EQ(Positions(mgr->m_ListDropStart), bottom);
    EXPECT_EQ(Positions(mgr->m_ListDropHead), top);
}

TEST_F(BoardDropTest, PiecesPassAWarpOverABlock) {
    Block(4, 4, PanelType::Fixed_Block);
    // The pair is wired by hand, flags and pointers on both sides, and has to be complete before
    // SetUpDrops reads the board.
    Board* in = At(4, 3);
    Board* out = At(4, 5);
    in->IsWarpInBoard = true;
    in->m_warpOutBoard = out;
    out->IsWarpOutBoard = true;
    out->m_warpInBoard = in;
    Board::WarpCount = 1;
    SetUpDrops();
    EXPECT_NE(std::find(mgr->m_ListDropStart.begin(), mgr->m_ListDropStart.end(), in),
              mgr->m_ListDropStart.end());
    ASSERT_GE(RefillUntilFull(), 0);
    ExpectAtRest();
    // Below the warp every piece went through it once.
    for (int y = 5; y < 9; ++y)
        EXPECT_EQ(At(4, y)->m_item->m_WarpPassCount, 1) << y;
    EXPECT_EQ(in->m_item->m_WarpPassCount, 0);
}

TEST_F(BoardDropTest, ACellUnderABlockFillsDiagonallyAndAHoleLetsPiecesThrough) {
    // Both kinds get the same switches from Block, so the different outcome comes from the kind
    // alone.
    const struct {
        PanelType kind;
        bool slides;
    } cases[] = {{PanelType::Fixed_Block, true}, {PanelType::Default_Empty, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        InitAll();
        Block(4, 2, c.kind);
        SetUpDrops();
        // Column 4 keeps pieces in rows 0 and 1; row 2 holds the panel, and the six cells of rows
        // 3 to 8 start empty.
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x)
                if (x != 4 || y < 2)
                    Put(x, y, ColorType::RED);
        Item* fromAbove = At(4, 1)->m_item;
        ASSERT_GE(RefillUntilFull(), 0);
        ExpectAtRest();
        // Through a hole the column's own piece falls to its end; under a block it stays put.
        EXPECT_EQ(At(4, 8)->m_item == fromAbove, !c.slides);
        EXPECT_EQ(At(4, 1)->m_item == fromAbove, c.slides);
    }
}

TEST_F(BoardDropTest, AColumnWithoutASpawnLineStaysEmptyAndItsNeighbourSlides) {
    stage.defaultSpawnLine[4] = false;
    SetUpDrops();
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
            if (x != 4)
                Put(x, y, ColorType::RED);
    // RefillUntilFull would end in -1 here because (4, 0) stays empty for good, so the test runs a
    // fixed 600 frames instead.
    for (int f = 0; f < 600; ++f) {
        mgr->Drop();
        eng.Step();
    }
    // The top cell has no supply; every cell below it takes a piece slid in from the sides.
    EXPECT_EQ(At(4, 0)->m_item, nullptr);
    for (int y = 1; y < 9; ++y)
        EXPECT_NE(At(4, y)->m_item, nullptr) << y;
    EXPECT_EQ(Board::PendingWork(), 0);
}

TEST_F(BoardDropTest, ANewPieceIsTheFirstKindItsGatesAllow) {
    // gates is a set, so the order written there means nothing: Spiral winning over Key comes from
    // the order of choice in the board's own code. A creator flag goes on a blocked (4, 0), and
    // the piece then appears in (4, 1).
    const struct {
        const char* name;
        bool Board::*creator;  // on the cell above; null: a spawn point
        std::set<ItemType> gates;
        ItemType made;
        bool istop;
    } cases[] = {
        {"spawn, nothing allowed", nullptr, {}, ItemType::Normal, true},
        {"spawn, spiral before key", nullptr, {ItemType::Key, ItemType::Spiral}, ItemType::Spiral, true},
        {"spawn, mystery before chameleon",
         nullptr,
         {ItemType::Chameleon, ItemType::Mystery},
         ItemType::Mystery,
         true},
        {"spiral creator refused", &Board::IsCreatorSprial, {}, ItemType::Normal, false},
        {"key-food creator", &Board::IsCreatorKeyFood, {ItemType::Key}, ItemType::Key, false},
        {"spiral-bomb creator",
         &Board::IsCreatorSprialTimeBomb,
         {ItemType::TimeBomb},
         ItemType::TimeBomb,
         false},
        {"empty creator spawns", &Board::IsCreatorEmpty, {ItemType::Donut}, ItemType::Donut, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InitAll();
        items->gates = c.gates;
        items->asked.clear();
        Board* cell = At(4, 0);
        if (c.creator) {
            Block(4, 0, PanelType::Fixed_Block);
            At(4, 0)->*c.creator = true;
            cell = At(4, 1);
        }
        EXPECT_TRUE(cell->GravityDropItemRow(nullptr));
        ASSERT_NE(cell->m_item, nullptr);
        EXPECT_EQ(cell->m_item->m_ItemType, c.made);
        EXPECT_TRUE(cell->IsDropAnim);
        ExpectNear(cell->m_item->transform().Position(), cell->GetBoardPos() + engine::Vec3{0, 0.72f, 0});
        // Spawn points and the empty creator ask with istop set, the other creators without it.
        // The check covers these three kinds and leaves the value for others open.
        for (const auto& [kind, istop] : items->asked)
            if (kind == ItemType::Spiral || kind == ItemType::TimeBomb || kind == ItemType::Key) {
                EXPECT_EQ(istop, c.istop);
            }
        Frames(60);
        EXPECT_FALSE(cell->IsDropAnim);
        ExpectNear(cell->m_item->transform().Position(), cell->GetBoardPos());
    }
}

TEST_F(BoardDropTest, TutorialSeedsColourTheNextSpawns) {
    Board::ListSeed = {ColorType::PURPLE, ColorType::ORANGE};
    Board::IsTutorialSeed = true;
    // The gate for Spiral is open the whole time, so the third piece shows that gates count again
    // once both seeds are used up.
    items->gates = {ItemType::Spiral};
    ASSERT_TRUE(At(0, 0)->TopSpawnItem());
    ASSERT_TRUE(At(1, 0)->TopSpawnItem());
    EXPECT_EQ(At(0, 0)->m_item->m_Color, ColorType::PURPLE);
    EXPECT_EQ(At(1, 0)->m_item->m_Color, ColorType::ORANGE);
    EXPECT_FALSE(Board::IsTutorialSeed);
    ASSERT_TRUE(At(2, 0)->TopSpawnItem());
    EXPECT_EQ(At(2, 0)->m_item->m_ItemType, ItemType::Spiral);
}

TEST_F(BoardDropTest, FallSpeedsGrowOncePerFrameAndStopAtTheCap) {
    const struct {
        const char* name;
        bool create, first, side;
        // For a diagonal start the gain is 0.07 times the square root of 2, so the first speed is
        // about 0.6 + 0.099 = 0.699. A piece passing on gets no such factor even when it moves
        // sideways.
        float start, firstStep;  // speed before, gain in the first frame
    } cases[] = {
        {"created", true, true, false, 7.4f, 0.04f},
        {"lying", false, true, false, 0.6f, 0.07f},
        {"lying diagonal", false, true, true, 0.6f, 0.07f * 1.4142135f},
        {"passing on", false, false, true, 0.6f, 0.07f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ItemDrop d;
        d.Init();
        d.CreateDrop = c.create;
        d.FirstBoardDrop = c.first;
        EXPECT_NEAR(d.Advance(c.side), c.start + c.firstStep, 1e-4f);
        float last = c.start + c.firstStep;
        // At a constant gain of 0.07 the way from 0.67 to 16 takes about 219 calls, so 2000 leave
        // ample room to reach the cap.
        for (int i = 0; i < 2000; ++i) {
            const float v = d.Advance(c.side);
            EXPECT_GE(v, last - 1e-6f);
            EXPECT_LE(v, 16.f);
            last = v;
        }
        EXPECT_FLOAT_EQ(last, 16.f);
    }
}

TEST_F(BoardDropTest, AFallMovesEachFrameAndLandsExactlyOnItsCell) {
    Board* from = At(6, 0);
    Board* to = At(6, 8);
    Item* piece = Put(6, 0, ColorType::YELLOW);
    // The piece changes owner at once; its transform then travels the eight cells, 5.76 units in
    // all.
    to->ItemDrop(from, false);
    EXPECT_EQ(from->m_item, nullptr);
    EXPECT_EQ(to->m_item, piece);
    float lastStep = 0, lastY = piece->transform().Position().y;
    int frames = 0;
    while (to->IsDropAnim && frames < 600) {
        eng.Step();
        ++frames;
        const float y = piece->transform().Position().y;
        // The landing frame is left out, as the piece is set onto its cell there and the step may
        // be shorter. lastStep thus keeps the last full step.
        if (to->IsDropAnim) {
            // Never slower than the frame before, never over the cap of 16 units a second.
            EXPECT_GE(lastY - y, lastStep - 1e-5f);
            EXPECT_LE(lastY - y, 16.f / 60 + 1e-5f);
            lastStep = lastY - y;
        }
        lastY = y;
    }
    EXPECT_NEAR(lastStep, 16.f / 60, 1e-4f);  // the long fall reached the cap
    EXPECT_GT(frames, 10);
    EXPECT_LT(frames, 600);
    ExpectNear(piece->transform().Position(), to->GetBoardPos());
    EXPECT_TRUE(to->IsMatchingCheck);
    EXPECT_EQ(Board::PendingWork(), 0);
}

}  // namespace
