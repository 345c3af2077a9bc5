/*
 * Checks how a cell collects neighbours of the same colour into matches. Lay draws a board from
 * text rows, and the tests compare the found cells in order. FindMatchesAround looks for runs of
 * three or more and for squares of four and gives back the partners without the cell itself; the
 * later tests take the square search and the directional walks one at a time. Some searches clear
 * the caller's list and others extend it, and the tests pin that down.
 */
#include <functional>
#include <string>

#include "BoardTestKit.h"

namespace {

using namespace boardtest;
using Cells = std::vector<std::pair<int, int>>;

ColorType ColorOf(char c) {
    switch (c) {
        case 'R':
            return ColorType::RED;
        case 'Y':
            return ColorType::YELLOW;
        case 'G':
            return ColorType::GREEN;
        case 'B':
            return ColorType::BLUE;
        default:
            return ColorType::None;
    }
}

class BoardMatchTest : public BoardTest {
  public:
    // Rows from the top; '.' leaves the cell empty, a letter puts a plain piece of that colour.
    void Lay(const std::vector<std::string>& rows) {
        // Clears what the last case left; cells beyond the given rows and columns stay empty.
        InitAll();
        for (size_t y = 0; y < rows.size(); ++y)
            for (size_t x = 0; x < rows[y].size(); ++x)
                if (rows[y][x] != '.')
                    Put(static_cast<int>(x), static_cast<int>(y), ColorOf(rows[y][x]));
    }
};

TEST_F(BoardMatchTest, FindMatchesAroundCollectsRunsAndSquaresOnce) {
    // The order in expected counts: for the L shape the run to the right comes before the run
    // downwards, and in a square the diagonal cell comes last. Where a run and a square share (2,
    // 0), it is listed once.
    const struct {
        const char* name;
        std::vector<std::string> rows;
        std::pair<int, int> cell;
        std::function<void(BoardTest&)> change;
        Cells expected;
    } cases[] = {
        {"row of three", {"....", "RRR."}, {1, 1}, nullptr, {{0, 1}, {2, 1}}},
        {"column of four from its top", {".G", ".G", ".G", ".G"}, {1, 0}, nullptr, {{1, 1}, {1, 2}, {1, 3}}},
        {"a pair is no match", {"RR.", "...", "R.."}, {0, 0}, nullptr, {}},
        {"square right and below", {".....", "..YY.", "..YY."}, {2, 1}, nullptr, {{2, 2}, {3, 1}, {3, 2}}},
        {"square left and above only", {"BB.", "BB."}, {1, 1}, nullptr, {{1, 0}, {0, 1}, {0, 0}}},
        {"L shape", {"RRR", "R..", "R.."}, {0, 0}, nullptr, {{1, 0}, {2, 0}, {0, 1}, {0, 2}}},
        {"run and square share a cell", {"RRR", ".RR"}, {1, 0}, nullptr, {{0, 0}, {2, 0}, {1, 1}, {2, 1}}},
        {"other colours break the run", {"RGRR"}, {2, 0}, nullptr, {}},
        {"run along the far edge",
         {".........", ".........", "......BBB"},
         {8, 2},
         nullptr,
         {{7, 2}, {6, 2}}},
        {"a falling partner does not count",
         {"RRR"},
         {0, 0},
         [](BoardTest& t) { t.At(2, 0)->IsDropAnim = true; },
         {}},
        {"a bursting partner does not count",
         {"RRRR"},
         {0, 0},
         [](BoardTest& t) { t.At(2, 0)->IsItemBrusting = true; },
         {}},
        {"a partner under a panel that forbids matching does not count",
         {"RRR"},
         {2, 0},
         [](BoardTest& t) {
             t.panels->switches[PanelType::Ice_Cage] = PanelSw{.match = false};
             t.At(1, 0)->GenPanel(PanelType::Ice_Cage, 1, 0, "");
         },
         {}},
        {"a partner that does not match does not count",
         {"RRR"},
         {0, 0},
         [](BoardTest& t) { t.At(1, 0)->m_item->Match = false; },
         {}},
        {"a cell whose piece does not match finds nothing",
         {"RRR"},
         {0, 0},
         [](BoardTest& t) { t.At(0, 0)->m_item->Match = false; },
         {}},
        {"an empty cell finds nothing", {".RR"}, {0, 0}, nullptr, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Lay(c.rows);
        if (c.change)
            c.change(*this);
        Board* b = At(c.cell.first, c.cell.second);
        EXPECT_EQ(Positions(b->FindMatchesAround()), c.expected);
        // The result is the cell's own list, so a caller that needs it past the next search has to
        // copy it.
        EXPECT_EQ(&b->FindMatchesAround(), &b->MatchItemList);
    }
}

TEST_F(BoardMatchTest, TheSquareSearchFillsOnlyAWholeSquare) {
    Lay({"RR.", "RG."});
    // (8, 8) plays the part of an old result. The form without the two flags empties the list even
    // when it finds nothing.
    std::vector<Board*> list{At(8, 8)};
    EXPECT_FALSE(At(0, 0)->FindMatches2X2(ColorType::RED, list));
    EXPECT_TRUE(list.empty());
    // Two of the three partners are red; with the green one at (1, 1) neither may end up in the
    // list.
    EXPECT_FALSE(At(0, 0)->FindMatches2X2(true, true, ColorType::RED, list));
    EXPECT_TRUE(list.empty());
    Lay({"RR.", "RR."});
    EXPECT_TRUE(At(0, 0)->FindMatches2X2(ColorType::RED, list));
    EXPECT_EQ(Positions(list), (Cells{{0, 1}, {1, 0}, {1, 1}}));
    // A one-square search appends to what the caller holds.
    list = {At(8, 8)};
    EXPECT_TRUE(At(0, 0)->FindMatches2X2(true, true, ColorType::RED, list));
    EXPECT_EQ(list.size(), 4u);
}

TEST_F(BoardMatchTest, DirectionalWalksStopAtTheFirstCellThatIsNoPartner) {
    Lay({"GRRRYR"});
    std::vector<Board*> found{At(8, 8)};
    // The start cell is green and is not checked itself. The walk begins at (1, 0), stops at the
    // yellow piece in (4, 0) and so misses the red one behind it.
    At(0, 0)->FindMatches_Dir_Recursive(ColorType::RED, found, SQR_DIR::RIGHT);
    EXPECT_EQ(Positions(found), (Cells{{8, 8}, {1, 0}, {2, 0}, {3, 0}}));
    std::vector<Board*> none;
    At(0, 0)->FindMatches_Dir_Recursive(ColorType::RED, none, SQR_DIR::LEFT);
    EXPECT_TRUE(none.empty());
    std::vector<Board*> run;
    EXPECT_EQ(Positions(At(2, 0)->FindMatchesHorizontal(run)), (Cells{{1, 0}, {3, 0}}));
    // run was handed to the row search just before; none of its two cells shows up in the column
    // result.
    EXPECT_TRUE(At(2, 0)->FindMatchesVertical(run).empty());
    EXPECT_FALSE(Board::FindMatches_Color_Check(ColorType::RED, nullptr));
    EXPECT_FALSE(Board::FindMatches_Color_Check(ColorType::RED, At(0, 5)));
    EXPECT_TRUE(Board::FindMatches_Color_Check(ColorType::RED, At(1, 0)));
}

}  // namespace
