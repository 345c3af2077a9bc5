/*
 * Checks how a board cell answers questions about itself: its rule queries, its neighbours, the
 * areas around it and the state that Init leaves. Many tests are tables in which a row sets up a
 * cell, calls it and compares the result, with SCOPED_TRACE naming the row that failed. The rule
 * queries follow one path: switches go to the fake makers, the cell builds its panels and piece
 * through them, and the answers are gathered by name. Cells are compared as coordinate pairs, with
 * {-1, -1} for no cell, so a failure prints positions instead of pointers.
 */
#include <functional>
#include <optional>
#include <string>

#include "BoardTestKit.h"

namespace {

using namespace boardtest;
using Cells = std::vector<std::pair<int, int>>;

// The keys are matched as strings against the expected sets, so a name in those sets must be
// spelled exactly as it is here, including forms such as IsPanelDestory.
std::map<std::string, bool> AllQueries(const Board& b) {
    return {
        {"IsItemExist", b.IsItemExist()},
        {"IsItemMatch", b.IsItemMatch()},
        {"IsItemSwitch", b.IsItemSwitch()},
        {"IsItemDrop", b.IsItemDrop()},
        {"IsItemBrust", b.IsItemBrust()},
        {"IsItemArountBrust", b.IsItemArountBrust()},
        {"IsItemHaveNextItem", b.IsItemHaveNextItem()},
        {"IsPanelItemExist", b.IsPanelItemExist()},
        {"IsPanelItemDrop", b.IsPanelItemDrop()},
        {"IsPanelItemMatch", b.IsPanelItemMatch()},
        {"IsPanelItemSwitch", b.IsPanelItemSwitch()},
        {"IsPanelItemBrust", b.IsPanelItemBrust()},
        {"IsPanelBrust", b.IsPanelBrust()},
        {"IsPanelDestory", b.IsPanelDestory()},
        {"IsPanelArountBrust", b.IsPanelArountBrust()},
        {"IsPanelTogetherMission", b.IsPanelTogetherMission()},
        {"IsPanelFixed", b.IsPanelFixed()},
        {"IsPanelCage", b.IsPanelCage()},
        {"IsPanelNeverMission", b.IsPanelNeverMission()},
        {"IsPanelBrustDestroy", b.IsPanelBrustDestroy()},
        {"IsNowPanelBrust", b.IsNowPanelBrust()},
        {"IsNowItemEmpty", b.IsNowItemEmpty()},
        {"IsNowItemMatch", b.IsNowItemMatch()},
        {"IsNowItemSwitch", b.IsNowItemSwitch()},
        {"IsNowMatchSwitch", b.IsNowMatchSwitch()},
        {"IsNowItemBrust", b.IsNowItemBrust()},
        {"IsNowPanelBrustDestroy", b.IsNowPanelBrustDestroy()},
        {"IsNowBoardBrust", b.IsNowBoardBrust()},
        {"IsNowItemDrop", b.IsNowItemDrop()},
        {"IsCondItemDrop", b.IsCondItemDrop()},
    };
}

// What an empty stack answers: every query over all panels is true.
const std::set<std::string> kAllPanels = {"IsPanelItemExist",  "IsPanelItemDrop",  "IsPanelItemMatch",
                                          "IsPanelItemSwitch", "IsPanelItemBrust", "IsPanelBrust",
                                          "IsPanelDestory"};
// A plain piece on an empty stack.
const std::set<std::string> kPlainPiece = {"IsItemExist",     "IsItemMatch",      "IsItemSwitch",
                                           "IsItemDrop",      "IsItemBrust",      "IsNowItemMatch",
                                           "IsNowItemSwitch", "IsNowMatchSwitch", "IsNowItemBrust",
                                           "IsNowBoardBrust", "IsNowItemDrop",    "IsCondItemDrop"};

// Unites the parts and then takes away the names in minus. The removal comes last, so a name is
// gone however many parts hold it: for the caged piece, kPlainPiece brings in IsNowItemDrop and
// minus takes it out again. A row can thus state just how it differs from the plain sets.
std::set<std::string> Join(std::initializer_list<std::set<std::string>> parts,
                           std::initializer_list<const char*> minus = {}) {
    std::set<std::string> out;
    for (const auto& p : parts)
        out.insert(p.begin(), p.end());
    for (const char* m : minus)
        out.erase(m);
    return out;
}

struct QueryCase {
    const char* name;
    // nullopt leaves the cell without a piece, while ItemSw{} puts one there with the default
    // switches.
    std::optional<ItemSw> item;
    std::vector<PanelSw> stack;  // bottom first
    // Runs after the panels and the piece are in place, because it sets running-state flags such
    // as IsItemBrusting, which Init clears. nullptr stands for a cell at rest.
    std::function<void(Board&)> busy;
    // The complete list of true answers: a query that is not named here is expected to be false.
    std::set<std::string> truths;
};

// The rows show which queries need the whole stack and which need one panel. With a plain and an
// unbreakable panel, IsPanelBrust is false in either order, since one refusing panel is enough,
// while IsPanelArountBrust stays true, since one willing panel is enough. IsNowPanelBrust looks at
// the top, so it changes with the order.
TEST_F(BoardTest, RuleQueriesCombineThePieceAndEveryPanelOfTheStack) {
    // Holds the piece without changing it: IsItemDrop and IsItemSwitch ask the piece and stay
    // true, while the panel queries for drop and switch turn false and take the IsNow and IsCond
    // answers that depend on them along.
    const PanelSw cage{.drop = false, .swit = false};
    // With exist off there is no room for a piece, so the fixed block row expects IsNowItemEmpty
    // and IsCondItemDrop to be false although the cell has no piece.
    const PanelSw fixed{
        .exist = false, .panelBrust = false, .destroy = false, .arount = false, .together = false};
    // Unlike the fixed block, this one still lets a piece in, so its rows keep IsNowItemEmpty and
    // IsCondItemDrop.
    const PanelSw unbreakableCover{.panelBrust = false, .destroy = false, .arount = false};
    const PanelSw plain{};
    // What a stack adds when its top panel can be hit and destroyed. A hit that is already running
    // takes away just IsNowPanelBrustDestroy from these; IsNowPanelBrust stays true meanwhile.
    const std::set<std::string> plainStack = {"IsPanelArountBrust", "IsPanelTogetherMission",
                                              "IsPanelBrustDestroy", "IsNowPanelBrust",
                                              "IsNowPanelBrustDestroy"};
    const QueryCase cases[] = {
        {"empty cell, empty stack",
         std::nullopt,
         {},
         nullptr,
         Join({kAllPanels, {"IsNowItemEmpty", "IsCondItemDrop"}})},
        {"plain piece, empty stack", ItemSw{}, {}, nullptr, Join({kAllPanels, kPlainPiece})},
        {"piece in a cage",
         ItemSw{},
         {cage},
         nullptr,
         Join({kAllPanels, kPlainPiece, plainStack, {"IsPanelCage"}},
              {"IsPanelItemDrop", "IsPanelItemSwitch", "IsNowItemSwitch", "IsNowMatchSwitch", "IsNowItemDrop",
               "IsCondItemDrop"})},
        {"fixed block",
         std::nullopt,
         {fixed},
         nullptr,
         Join({kAllPanels, {"IsPanelFixed", "IsPanelNeverMission"}},
              {"IsPanelItemExist", "IsPanelBrust", "IsPanelDestory"})},
        // The top is the last panel: an unbreakable cover on a breakable one hides it, and not the other way.
        {"breakable under an unbreakable cover",
         std::nullopt,
         {plain, unbreakableCover},
         nullptr,
         Join({kAllPanels,
               {"IsPanelArountBrust", "IsPanelTogetherMission", "IsNowItemEmpty", "IsCondItemDrop"}},
              {"IsPanelBrust", "IsPanelDestory"})},
        {"unbreakable cover under a breakable one",
         std::nullopt,
         {unbreakableCover, plain},
         nullptr,
         Join({kAllPanels, plainStack, {"IsNowItemEmpty", "IsCondItemDrop", "IsNowBoardBrust"}},
              {"IsPanelBrust", "IsPanelDestory"})},
        {"piece that neither matches nor bursts but is hit by neighbours",
         ItemSw{.match = false, .brust = false, .arount = true, .haveNext = true},
         {},
         nullptr,
         Join({kAllPanels,
               {"IsItemExist", "IsItemSwitch", "IsItemDrop", "IsItemArountBrust", "IsItemHaveNextItem",
                "IsNowItemSwitch", "IsNowItemDrop", "IsCondItemDrop"}})},
        {"piece that does not fall",
         ItemSw{.drop = false},
         {},
         nullptr,
         Join({kAllPanels, kPlainPiece}, {"IsItemDrop", "IsNowItemDrop", "IsCondItemDrop"})},
        {"bursting piece",
         ItemSw{},
         {},
         [](Board& b) { b.IsItemBrusting = true; },
         Join({kAllPanels, kPlainPiece}, {"IsNowItemBrust", "IsNowBoardBrust", "IsNowItemDrop"})},
        {"falling piece still passes pieces on",
         ItemSw{},
         {},
         [](Board& b) { b.IsDropAnim = true; },
         Join({kAllPanels, kPlainPiece}, {"IsNowItemDrop"})},
        {"panel hit running",
         std::nullopt,
         {plain},
         [](Board& b) { b.IsPanelBrusting = true; },
         Join({kAllPanels, plainStack, {"IsNowItemEmpty", "IsCondItemDrop"}}, {"IsNowPanelBrustDestroy"})},
    };
    for (const QueryCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the panels, piece and flags of the previous row, so that the rows do not depend
        // on their order.
        InitAll();
        Board* b = At(4, 4);
        // The switches belong to the maker and not to the cells, so InitAll leaves them as they
        // are and they are cleared separately.
        panels->switches.clear();
        for (size_t i = 0; i < c.stack.size(); ++i) {
            // One kind per layer, so that each layer gets its own switches.
            const PanelType kind = i == 0 ? PanelType::Bread_Block : PanelType::Wafer_floor;
            // Must come before GenPanel: the maker copies the switches onto the panel when it is
            // made, and a later change to the map would not reach it.
            panels->switches[kind] = c.stack[i];
            b->GenPanel(kind, 1, 0, "");
        }
        // A stack of the wrong height would make the answers below meaningless. A failed ASSERT
        // leaves the whole test, so the later rows do not run either.
        ASSERT_EQ(b->m_listPanel.size(), c.stack.size());
        if (c.item) {
            ASSERT_NE(Put(4, 4, ColorType::RED, *c.item), nullptr);
        }
        if (c.busy)
            c.busy(*b);
        // Goes over all collected queries rather than over truths, so that answers which must be
        // false are checked as well.
        for (const auto& [query, value] : AllQueries(*b))
            EXPECT_EQ(value, c.truths.count(query) == 1) << query;
    }
}

// A cell without panels is not a hole. The empty panel then goes in at the bottom with a floor
// above it, so a check of the top panel alone would miss it.
TEST_F(BoardTest, AHoleAnywhereInTheStackMakesTheCellAHole) {
    Board* b = At(2, 2);
    EXPECT_FALSE(b->IsEmptyPanel());
    b->GenPanel(PanelType::Default_Empty, 1, 0, "");
    b->GenPanel(PanelType::Wafer_floor, 1, 0, "");
    EXPECT_TRUE(b->IsEmptyPanel());
}

// With WarpCount at 2, a piece that has passed once may still drop from the entry, while counts of
// 2 and 3 hold it there: the limit bites as soon as the passes reach WarpCount.
TEST_F(BoardTest, APieceThatPassedEveryWarpStaysInAWarpEntry) {
    // A static of Board, so it counts for both cells below. It is set by hand because the test
    // lays out no warps.
    Board::WarpCount = 2;
    Board* entry = At(3, 3);
    entry->IsWarpInBoard = true;
    Board* plainCell = At(5, 5);
    const struct {
        int passes;
        bool entryDrops;
    } cases[] = {{0, true}, {1, true}, {2, false}, {3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.passes);
        Put(3, 3, ColorType::RED)->m_WarpPassCount = c.passes;
        Put(5, 5, ColorType::RED)->m_WarpPassCount = c.passes;
        EXPECT_EQ(entry->IsNowItemDrop(), c.entryDrops);
        EXPECT_EQ(entry->IsCondItemDrop(), c.entryDrops);
        // The plain cell holds a piece with the same count and lets it drop even after 3 passes,
        // which shows that the limit applies to cells marked IsWarpInBoard.
        EXPECT_TRUE(plainCell->IsNowItemDrop());
        EXPECT_TRUE(plainCell->IsCondItemDrop());
    }
}

// Rows are counted downwards, so TOP of (4, 4) is (4, 3). The corner (0, 0) has neighbours just to
// the right, below and diagonally between them; the other directions, NONE and a value outside the
// enum must all give null.
TEST_F(BoardTest, IndexersNameTheirNeighboursAndNothingAcrossTheEdge) {
    const Board* mid = At(4, 4);
    const struct {
        SQR_DIR dir;
        std::pair<int, int> mid, corner;  // from (4, 4) and from (0, 0)
    } sqr[] = {
        {SQR_DIR::NONE, {-1, -1}, {-1, -1}},    {SQR_DIR::TOP, {4, 3}, {-1, -1}},
        {SQR_DIR::BOTTOM, {4, 5}, {0, 1}},      {SQR_DIR::LEFT, {3, 4}, {-1, -1}},
        {SQR_DIR::RIGHT, {5, 4}, {1, 0}},       {SQR_DIR::TOPRIGHT, {5, 3}, {-1, -1}},
        {SQR_DIR::TOPLEFT, {3, 3}, {-1, -1}},   {SQR_DIR::BOTTOMLEFT, {3, 5}, {-1, -1}},
        {SQR_DIR::BOTTOMRIGHT, {5, 5}, {1, 1}}, {static_cast<SQR_DIR>(9), {-1, -1}, {-1, -1}},
    };
    for (const auto& c : sqr) {
        SCOPED_TRACE(static_cast<int>(c.dir));
        EXPECT_EQ(Pos((*mid)[c.dir]), c.mid);
        EXPECT_EQ(Pos((*At(0, 0))[c.dir]), c.corner);
    }
    // The int sides put right before left, unlike DROP_DIR.
    const std::pair<int, int> bySide[] = {{4, 3}, {4, 5}, {5, 4}, {3, 4}, {-1, -1}, {-1, -1}};
    // 4 and -1 lie just outside the four sides and must give no cell rather than some default
    // side.
    const int sides[] = {0, 1, 2, 3, 4, -1};
    for (size_t i = 0; i < std::size(sides); ++i)
        EXPECT_EQ(Pos((*mid)[sides[i]]), bySide[i]) << sides[i];
    // List is a mark in the stage's drop lists and not a direction, so it leads to no neighbour.
    const std::pair<DROP_DIR, std::pair<int, int>> byDrop[] = {{DROP_DIR::U, {4, 3}},
                                                               {DROP_DIR::D, {4, 5}},
                                                               {DROP_DIR::L, {3, 4}},
                                                               {DROP_DIR::R, {5, 4}},
                                                               {DROP_DIR::List, {-1, -1}}};
    for (const auto& [dir, expected] : byDrop)
        EXPECT_EQ(Pos((*mid)[dir]), expected) << static_cast<int>(dir);
    // The far corner guards against wrapping round. Its TopRight would be (9, 7), and in a list
    // laid out row by row that is slot 7 * 9 + 9 = 72, which is the existing cell (0, 8). Each
    // coordinate therefore has to be checked by itself.
    const Board* far = At(8, 8);
    EXPECT_EQ(far->Right(), nullptr);
    EXPECT_EQ(far->Bottom(), nullptr);
    EXPECT_EQ(far->BottomLeft(), nullptr);
    EXPECT_EQ(far->TopRight(), nullptr);
    EXPECT_EQ(Pos(far->TopLeft()), std::pair(7, 7));
}

// Neighbour lookup cannot rely on m_matchMgr, which is still null here because the fixture has not
// stepped the engine.
TEST_F(BoardTest, NeighboursAreFoundBeforeTheCellsHaveStarted) {
    // The stage start lays out panels in the frame the cells were made, before their Start ran.
    ASSERT_EQ(At(4, 4)->m_matchMgr, nullptr);
    EXPECT_EQ(At(4, 4)->Top(), At(4, 3));
    // One frame is enough to fill m_matchMgr, and the lookup must give the same cell afterwards.
    Frames(1);
    EXPECT_EQ(At(4, 4)->m_matchMgr, mgr);
    EXPECT_EQ(At(4, 4)->Top(), At(4, 3));
}

// The starting cell counts towards the limit, so rimit 3 to the right of (4, 4) gives (4, 4), (5,
// 4) and (6, 4). Zero means no limit, and a limit beyond the edge, such as 20, ends at the last
// cell. NONE leads nowhere, so just the starting cell comes back.
TEST_F(BoardTest, GetBoardDirRunsFromTheCellToTheEdgeOrTheLimit) {
    const struct {
        std::pair<int, int> from;
        SQR_DIR dir;
        int rimit;
        Cells expected;
    } cases[] = {
        {{4, 4}, SQR_DIR::RIGHT, 0, {{4, 4}, {5, 4}, {6, 4}, {7, 4}, {8, 4}}},
        {{4, 4}, SQR_DIR::RIGHT, 1, {{4, 4}}},
        {{4, 4}, SQR_DIR::RIGHT, 3, {{4, 4}, {5, 4}, {6, 4}}},
        {{4, 4}, SQR_DIR::RIGHT, 20, {{4, 4}, {5, 4}, {6, 4}, {7, 4}, {8, 4}}},
        {{2, 2}, SQR_DIR::TOPLEFT, 0, {{2, 2}, {1, 1}, {0, 0}}},
        {{0, 4}, SQR_DIR::LEFT, 0, {{0, 4}}},
        {{4, 4}, SQR_DIR::NONE, 0, {{4, 4}}},
        {{8, 0},
         SQR_DIR::BOTTOMLEFT,
         0,
         {{8, 0}, {7, 1}, {6, 2}, {5, 3}, {4, 4}, {3, 5}, {2, 6}, {1, 7}, {0, 8}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from.first << "," << c.from.second << " dir "
                                        << static_cast<int>(c.dir) << " rimit " << c.rimit);
        // The order is compared too: cells must come nearest first.
        EXPECT_EQ(Positions(At(c.from.first, c.from.second)->GetBoardDir(c.dir, c.rimit)), c.expected);
    }
}

// boundary keeps just the outermost cells, yet at range 0 the cell itself is still returned. The
// 2x2 form takes the cell as the top left of the block, so range 1 around (0, 0) spans -1 to 2 on
// both axes, and the ring keeps the existing cells that have 2 as x or y.
TEST_F(BoardTest, AreasListExistingCellsRowByRow) {
    const struct {
        const char* name;
        std::pair<int, int> from;
        bool twoByTwo;
        int range;
        bool boundary;
        Cells expected;
    } cases[] = {
        {"range 0", {4, 4}, false, 0, false, {{4, 4}}},
        {"range 0 ring", {4, 4}, false, 0, true, {{4, 4}}},
        {"corner ring", {0, 0}, false, 1, true, {{1, 0}, {0, 1}, {1, 1}}},
        {"corner square", {0, 0}, false, 1, false, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
        {"middle ring",
         {4, 4},
         false,
         1,
         true,
         {{3, 3}, {4, 3}, {5, 3}, {3, 4}, {5, 4}, {3, 5}, {4, 5}, {5, 5}}},
        {"2x2 block", {4, 4}, true, 0, false, {{4, 4}, {5, 4}, {4, 5}, {5, 5}}},
        {"2x2 at the far corner", {8, 8}, true, 0, false, {{8, 8}}},
        {"2x2 ring at the near corner", {0, 0}, true, 1, true, {{2, 0}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Board* b = At(c.from.first, c.from.second);
        EXPECT_EQ(Positions(c.twoByTwo ? b->GetBoardAround2X2(c.range, c.boundary)
                                       : b->GetBoardAround(c.range, c.boundary)),
                  c.expected);
    }
    // Range 2 spans 5 x 5 cells; without the inner 3 x 3 the ring has 25 - 9 = 16, running from
    // (2, 2) to (6, 6).
    const std::vector<Board*> ring = At(4, 4)->GetBoardAround(2, true);
    EXPECT_EQ(ring.size(), 16u);
    EXPECT_EQ(Pos(ring.front()), std::pair(2, 2));
    EXPECT_EQ(Pos(ring.back()), std::pair(6, 6));
    // The block covers (4, 4) to (5, 5). One step wider is 4 x 4, and 16 - 4 = 12 cells remain,
    // with the block's own cells left out.
    const std::vector<Board*> ring2 = At(4, 4)->GetBoardAround2X2(1, true);
    EXPECT_EQ(ring2.size(), 12u);
    EXPECT_EQ(std::count(ring2.begin(), ring2.end(), At(4, 4)), 0);
}

// Init moves the List mark out of the stage's entry into IsListDrop, wherever and however often it
// occurs. What remains are real sides in their stage order, and when none remain U takes their
// place.
TEST_F(BoardTest, InitTakesTheSidesOfTheStageAndDropsTheDropStartMark) {
    const struct {
        std::vector<DROP_DIR> stageList;
        std::vector<DROP_DIR> sides;
        bool listDrop;
    } cases[] = {
        {{DROP_DIR::U, DROP_DIR::List}, {DROP_DIR::U}, true},
        {{DROP_DIR::L, DROP_DIR::R}, {DROP_DIR::L, DROP_DIR::R}, false},
        {{DROP_DIR::List, DROP_DIR::D, DROP_DIR::List}, {DROP_DIR::D}, true},
        // A mark without a real side, or no entry at all: the cell falls back to taking from above.
        {{DROP_DIR::List}, {DROP_DIR::U}, true},
        {{}, {DROP_DIR::U}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage list of " << c.stageList.size());
        stage.DropDirs[MatchDefine::Index(3, 2)] = c.stageList;
        Board* b = At(3, 2);
        b->Init(3, 2, &stage);
        EXPECT_EQ(b->m_PossibleDropDirs, c.sides);
        EXPECT_EQ(b->IsListDrop, c.listDrop);
        EXPECT_EQ(b->SeleteDropIndex, 0);
        EXPECT_EQ(b->DropDir(), c.sides.front());
    }
    // Here the stage has no entry for the cell at all, unlike the row above with an empty list;
    // both must lead to U.
    stage.DropDirs.clear();
    At(3, 2)->Init(3, 2, &stage);
    EXPECT_EQ(At(3, 2)->m_PossibleDropDirs, std::vector{DROP_DIR::U});
}

// SeleteDropIndex is a position in m_PossibleDropDirs, here {L, R}. R is found at 1, but D is not
// in the list and gives -1, and DropDir then answers U without using the index.
TEST_F(BoardTest, AnUnknownDropSideReadsAsUpInsteadOfIndexingPastTheList) {
    stage.DropDirs[MatchDefine::Index(1, 1)] = {DROP_DIR::L, DROP_DIR::R};
    Board* b = At(1, 1);
    b->Init(1, 1, &stage);
    b->SetDropDir(DROP_DIR::R);
    EXPECT_EQ(b->SeleteDropIndex, 1);
    EXPECT_EQ(b->DropDir(), DROP_DIR::R);
    b->SetDropDir(DROP_DIR::D);
    EXPECT_EQ(b->SeleteDropIndex, -1);
    EXPECT_EQ(b->DropDir(), DROP_DIR::U);
    // The field can be written directly, so an index past the end of the two sides is tried as
    // well.
    b->SeleteDropIndex = 7;
    EXPECT_EQ(b->DropDir(), DROP_DIR::U);
}

// The first half dirties the cell, and the second half calls Init again and checks that the traces
// are gone.
TEST_F(BoardTest, InitPlacesTheCellAndForgetsTheLastStage) {
    Board* b = At(7, 2);
    Put(7, 2, ColorType::BLUE);
    // No piece was made earlier in this test, so the last one made is the one just put down. The
    // pointer is kept because the cell lets go of it in Init.
    FakeItem* old = items->made.back();
    b->GenPanel(PanelType::Bread_Block, 2, 0, "");
    b->DefaultPanel(PanelType::Default_Full, 1, 0, "");
    Panel* bread = b->m_listPanel.front();
    b->IsWarpInBoard = b->IsJamBoard = b->IsCreatorKey = b->IsItemBrusting = b->IsDropAnim = true;
    b->PanelBrustingCount = 3;
    b->m_NextItemType = ItemType::Bomb;
    b->m_ScoreShowing = true;
    b->m_BrustScore = 40;
    b->m_warpOutBoard = At(0, 0);

    b->Init(7, 2, &stage);

    // Cells are 0.72 apart and rows go down, so column 7, row 2 sits at (5.04, -1.44) under the
    // field. GetBoardPos answers in world space and adds the field's (-2.88, 2.88), which gives
    // (2.16, 1.44).
    ExpectNear(b->transform().LocalPosition(), {7 * 0.72f, -2 * 0.72f, 0});
    ExpectNear(b->GetBoardPos(), kFieldPos + engine::Vec3(7 * 0.72f, -2 * 0.72f, 0));
    EXPECT_EQ(b->m_item, nullptr);
    // Exactly one call: the piece must be given up, but not twice.
    EXPECT_EQ(old->destroyCalls, 1);
    EXPECT_TRUE(b->m_listPanel.empty());
    EXPECT_EQ(b->m_defaultPanel, nullptr);
    // The panel object is switched off but still exists, so it can be read here after the cell has
    // dropped it.
    EXPECT_FALSE(bread->gameObject().ActiveSelf());
    EXPECT_FALSE(b->IsWarpInBoard || b->IsJamBoard || b->IsCreatorKey || b->IsItemBrusting || b->IsDropAnim);
    EXPECT_EQ(b->PanelBrustingCount, 0);
    EXPECT_EQ(b->m_warpOutBoard, nullptr);
    // A burst cut short by the last stage must not leave its next piece or a stuck score behind.
    EXPECT_EQ(b->m_NextItemType, ItemType::None);
    EXPECT_FALSE(b->m_ScoreShowing);
    EXPECT_EQ(b->m_BrustScore, 0);
    // Init draws the side anew, so this test can check just that it is one of the two permitted
    // values.
    EXPECT_TRUE(b->Side_Dir == SQR_DIR::TOPLEFT || b->Side_Dir == SQR_DIR::TOPRIGHT);
}

TEST_F(BoardTest, InitDrawsBothSlideSidesOverTheBoard) {
    int left = 0;
    for (int i = 0; i < 3; ++i) {
        InitAll();
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x)
                left += At(x, y)->Side_Dir == SQR_DIR::TOPLEFT;
    }
    // Three rounds over 81 cells give 243 draws, so an even draw averages about 121. The bounds
    // lie almost eight standard deviations from that, so chance will practically never fail the
    // test, while a fixed or strongly lopsided side does.
    EXPECT_GT(left, 60);
    EXPECT_LT(left, 183);
}

}  // namespace
