#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../board/BoardTestKit.h"
#include "match/steps/MatchingStep.h"

namespace boardtest {
namespace {

using Cell = std::pair<int, int>;

ColorType ColourOf(char c) {
    switch (c) {
        case 'r':
        case 'R':
            return ColorType::RED;
        case 'y':
        case 'Y':
            return ColorType::YELLOW;
        case 'g':
        case 'G':
            return ColorType::GREEN;
        default:
            return ColorType::None;
    }
}

// A board drawn as rows from the top left: a letter is a piece of that colour, '.' no piece; a
// lower-case letter is a cell that asks to be examined (as a swapped or landed piece does).
class MatchingTest : public BoardTest {
  protected:
    MatchingTest() {
        step.m_MatchMgr = mgr;
        BaseStep::ResetStatics();
    }
    ~MatchingTest() override { BaseStep::ResetStatics(); }

    void Draw(const std::vector<std::string>& rows) {
        for (size_t y = 0; y < rows.size(); ++y)
            for (size_t x = 0; x < rows[y].size(); ++x) {
                const char c = rows[y][x];
                if (c == '.')
                    continue;
                Put(static_cast<int>(x), static_cast<int>(y), ColourOf(c));
            }
        // Placing pieces may ask for checks; only the drawn ones count.
        for (Board* cell : mgr->m_ListBoard)
            cell->IsMatchingCheck = false;
        for (size_t y = 0; y < rows.size(); ++y)
            for (size_t x = 0; x < rows[y].size(); ++x)
                if (std::islower(static_cast<unsigned char>(rows[y][x])))
                    At(static_cast<int>(x), static_cast<int>(y))->IsMatchingCheck = true;
    }

    std::set<Cell> Bursting() const {
        std::set<Cell> out;
        for (const Board* cell : mgr->m_ListBoard)
            if (cell->IsItemBrusting)
                out.insert(Pos(cell));
        return out;
    }

    // Every cell that will make a special piece, with its kind.
    std::vector<std::pair<Cell, ItemType>> Specials() const {
        std::vector<std::pair<Cell, ItemType>> out;
        for (const Board* cell : mgr->m_ListBoard)
            if (cell->m_NextItemType != ItemType::None)
                out.push_back({Pos(cell), cell->m_NextItemType});
        return out;
    }

    MatchingStep step;
};

struct ShapeCase {
    const char* name;
    std::vector<std::string> rows;
    std::vector<std::pair<Cell, ItemType>> specials;
    std::set<Cell> burst;
    Cell unburstable = {-1, -1};  // a matched piece that cannot burst
};

TEST_F(MatchingTest, ShapesLeaveTheirSpecialPieceOnTheExaminedCell) {
    const ShapeCase cases[] = {
        {"three in a row", {"rRR"}, {}, {{0, 0}, {1, 0}, {2, 0}}},
        {"three with another colour", {"rRY"}, {}, {}},
        {"four in a row: vertical blaster",
         {"RrRR"},
         {{{1, 0}, ItemType::Line_Y}},
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
        {"four in a column: horizontal blaster",
         {"R", "r", "R", "R"},
         {{{0, 1}, ItemType::Line_X}},
         {{0, 0}, {0, 1}, {0, 2}, {0, 3}}},
        {"five in a row beats its cross",
         {"..R..", "RRrRR", "..R.."},
         {{{2, 1}, ItemType::Rainbow}},
         {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {2, 0}, {2, 2}}},
        {"L with its corner here: bomb",
         {"rRR", "R..", "R.."},
         {{{0, 0}, ItemType::Bomb}},
         {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}}},
        {"T: cross blaster",
         {"RrR", ".R.", ".R."},
         {{{1, 0}, ItemType::Line_C}},
         {{0, 0}, {1, 0}, {2, 0}, {1, 1}, {1, 2}}},
        {"plus: cross blaster",
         {".R.", "RrR", ".R."},
         {{{1, 1}, ItemType::Line_C}},
         {{1, 0}, {0, 1}, {1, 1}, {2, 1}, {1, 2}}},
        {"square: butterfly",
         {"rR", "RR"},
         {{{0, 0}, ItemType::Butterfly}},
         {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
        {"square with a run: butterfly over both",
         {"rRR", "RR."},
         {{{0, 0}, ItemType::Butterfly}},
         {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}}},
        // (2,0) comes first in index order but only makes three; the L at (4,0) is served first and
        // takes its cells, so neither the three nor the column's four are made.
        {"a better shape anywhere goes first",
         {"..rrr", "....r", "....r", "....r"},
         {{{4, 0}, ItemType::Bomb}},
         {{2, 0}, {3, 0}, {4, 0}, {4, 1}, {4, 2}, {4, 3}}},
        {"two matches in one pass",
         {"rRR", "...", "yYY"},
         {},
         {{0, 0}, {1, 0}, {2, 0}, {0, 2}, {1, 2}, {2, 2}}},
        {"a cell not asked is not examined", {"RRR"}, {}, {}},
        // The piece on the examined cell cannot burst: the blaster goes to the first burstable cell of
        // the match, the left partners nearest first.
        {"unburstable examined cell",
         {"RRrR"},
         {{{1, 0}, ItemType::Line_Y}},
         {{0, 0}, {1, 0}, {3, 0}},
         {2, 0}},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        InitAll();
        Draw(c.rows);
        if (c.unburstable.first >= 0)
            At(c.unburstable.first, c.unburstable.second)->m_item->m_Brust = false;
        step.CheckMatchCondition(mgr->m_ListBoard);
        EXPECT_EQ(Specials(), c.specials);
        EXPECT_EQ(Bursting(), c.burst);
        EXPECT_EQ(MatchingStep::MatchBrust, !c.burst.empty());
        for (const Board* cell : mgr->m_ListBoard) {
            EXPECT_FALSE(cell->IsMatchingCheck) << cell->Index();
            EXPECT_FALSE(cell->IsMatchBrust) << cell->Index();
        }
        MatchingStep::MatchBrust = false;
    }
}

// A long ability holds the board: nothing falls, matches or bursts in its frames.
TEST_F(MatchingTest, AFrameHeldByALongAbilityChangesNothing) {
    Draw({"rRR"});
    mgr->HoldSpecialEffect();
    step.Step_Process();
    EXPECT_TRUE(Bursting().empty());
    EXPECT_TRUE(At(0, 0)->IsMatchingCheck);
    mgr->ReleaseSpecialEffect();
    step.Step_Process();
    EXPECT_EQ(Bursting().size(), 3u);
}

// Two matches of one frame raise the combo once.
TEST_F(MatchingTest, OneFrameOfMatchesRaisesTheComboOnce) {
    mgr->m_MatchState = MatchState::Playing;
    mgr->ComboCnt = 1;
    Draw({"rRR", "...", "yYY"});
    step.Step_Process();
    EXPECT_EQ(mgr->ComboCnt, 2);
    EXPECT_FALSE(MatchingStep::MatchBrust);
    step.Step_Process();  // still bursting, no new match
    EXPECT_EQ(mgr->ComboCnt, 2);
}

}  // namespace
}  // namespace boardtest
