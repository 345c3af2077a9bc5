/*
 * Fires row, column and cross pieces, alone and in swapped pairs, and compares the cells they hit
 * with sets built by Row, Column, Diagonals and Join. Sweeps records the colours of the effects
 * drawn along the way. Shots spread over several frames, so tests start one, run frames and then
 * look at the result. Further tests cover goals reported by a pair, jam carried along a shot, the
 * counted hold on matching, and what is left of running abilities when a new stage begins.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "AbilityTestKit.h"
#include "match/services/EffectDispenser.h"

namespace {

using abilitytest::Cells;

// Keeps the colours of the line sweeps.
class Sweeps : public EffectDispenser {
  public:
    Sweeps() { Register(); }
    ~Sweeps() override { Unregister(); }
    void PieceEffect(engine::Vec3, ColorType) override {}
    void DefaultBrustEffect(engine::Vec3, ColorType, std::uint8_t) override {}
    void LineXEffect(engine::Vec3, ColorType color) override { row.push_back(color); }
    void LineYEffect(engine::Vec3, ColorType color) override { column.push_back(color); }
    void LineCEffect(engine::Vec3, ColorType color, bool) override { cross.push_back(color); }
    std::vector<ColorType> row, column, cross;
};

Cells Row(int y, std::set<int> skip) {
    Cells out;
    for (int x = 0; x < 9; ++x)
        if (!skip.count(x))
            out.insert({x, y});
    return out;
}

Cells Column(int x, std::set<int> skip) {
    Cells out;
    for (int y = 0; y < 9; ++y)
        if (!skip.count(y))
            out.insert({x, y});
    return out;
}

// d starts at 1, so the centre is not included. From (8, 0) one direction stays on the board,
// giving the eight cells (7, 1) to (0, 8).
Cells Diagonals(int cx, int cy) {
    Cells out;
    for (int d = 1; d < 9; ++d)
        for (auto [sx, sy] : {std::pair{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}) {
            const int x = cx + sx * d, y = cy + sy * d;
            if (x >= 0 && x < 9 && y >= 0 && y < 9)
                out.insert({x, y});
        }
    return out;
}

Cells Join(std::initializer_list<Cells> parts) {
    Cells out;
    for (const Cells& p : parts)
        out.insert(p.begin(), p.end());
    return out;
}

class LineAbilityTest : public abilitytest::AbilityTest {
  protected:
    Sweeps sweeps;
};

struct ShotCase {
    std::string name;
    ItemType type;
    int x, y;
    std::pair<int, int> spiral;  // {-1, -1}: none
    Cells expected;
};

TEST_F(LineAbilityTest, EachPieceHitsItsLinesToTheEdgeOrTheSpiral) {
    // A shot hits the spiral and ends there: from (2, 3) with a spiral at (5, 3) the right side
    // stops at 5, while the left side runs on to 0.
    const std::vector<ShotCase> cases = {
        {"row from the first column", ItemType::Line_X, 0, 3, {-1, -1}, Row(3, {0})},
        {"column from the bottom", ItemType::Line_Y, 2, 8, {-1, -1}, Column(2, {8})},
        {"diagonals from the centre", ItemType::Line_C, 4, 4, {-1, -1}, Diagonals(4, 4)},
        {"diagonals from a corner", ItemType::Line_C, 8, 0, {-1, -1}, Diagonals(8, 0)},
        {"row stopped by a spiral",
         ItemType::Line_X,
         2,
         3,
         {5, 3},
         Cells{{0, 3}, {1, 3}, {3, 3}, {4, 3}, {5, 3}}},
        {"column stopped by a spiral", ItemType::Line_Y, 6, 5, {6, 7}, Join({Column(6, {5, 8})})},
    };
    for (const ShotCase& c : cases) {
        SCOPED_TRACE(c.name);
        InitAll();
        Fill();
        hits.clear();
        if (c.spiral.first >= 0)
            At(c.spiral.first, c.spiral.second)->m_item->m_ItemType = ItemType::Spiral;
        PutKind(c.x, c.y, c.type, ColorType::BLUE);
        At(c.x, c.y)->Brust(true, 0, true, false);
        Frames(40);
        EXPECT_EQ(hits, c.expected);
    }
}

struct PairCase {
    std::string name;
    ItemType a, b;  // pressed piece at (3, 4), its partner at (4, 4)
    Cells expected;
    std::vector<ColorType> row, column, cross;
};

TEST_F(LineAbilityTest, PairsFireThroughTheSecondCellInTheirColours) {
    // Row and column cross at (4, 4), the partner's cell. Leaving out the two swapped cells gives
    // 7 + 8 = 15 cells.
    const Cells rowAndColumn = Join({Row(4, {3, 4}), Column(4, {4})});
    // The pressed piece is red and its partner green. With a row and a column, each sweep keeps
    // the colour of its own piece, whichever was pressed. Two crosses fire a row and a column as
    // well, and the three sweeps take the pressed piece's red.
    const std::vector<PairCase> cases = {
        {"line x then line y",
         ItemType::Line_X,
         ItemType::Line_Y,
         rowAndColumn,
         {ColorType::RED},
         {ColorType::GREEN},
         {}},
        {"line y then line x",
         ItemType::Line_Y,
         ItemType::Line_X,
         rowAndColumn,
         {ColorType::GREEN},
         {ColorType::RED},
         {}},
        {"cross then cross",
         ItemType::Line_C,
         ItemType::Line_C,
         Join({rowAndColumn, Diagonals(4, 4)}),
         {ColorType::RED},
         {ColorType::RED},
         {ColorType::RED}},
        {"line then cross",
         ItemType::Line_X,
         ItemType::Line_C,
         Join({rowAndColumn, Diagonals(4, 4)}),
         {ColorType::RED},
         {ColorType::RED},
         {ColorType::GREEN}},
    };
    for (const PairCase& c : cases) {
        SCOPED_TRACE(c.name);
        InitAll();
        Fill();
        hits.clear();
        sweeps.row.clear();
        sweeps.column.clear();
        sweeps.cross.clear();
        Item* a = PutKind(3, 4, c.a, ColorType::RED);
        Item* b = PutKind(4, 4, c.b, ColorType::GREEN);
        CellSwap(a, b);
        Frames(40);
        EXPECT_EQ(hits, c.expected);
        EXPECT_EQ(sweeps.row, c.row);
        EXPECT_EQ(sweeps.column, c.column);
        EXPECT_EQ(sweeps.cross, c.cross);
    }
}

TEST_F(LineAbilityTest, PairCountsItsGoalsOnlyOnTheCombiningPiece) {
    std::vector<std::pair<engine::GameObject*, MissionKind>> goals;
    MissionReport::MissionApply = [&](engine::GameObject* go, MissionType, MissionKind kind) {
        goals.emplace_back(go, kind);
    };
    Item* a = PutKind(3, 4, ItemType::Line_C, ColorType::RED);
    Item* b = PutKind(4, 4, ItemType::Line_X, ColorType::GREEN);
    CellSwap(a, b);
    Frames(40);
    a->MissionApply();  // the burst end reported them already; once each
    b->MissionApply();
    // The pointers sort by address, which is not known beforehand, so both lists are sorted the
    // same way. Vectors keep duplicates, so a goal reported twice would fail the comparison.
    std::sort(goals.begin(), goals.end());
    // The pressed cross a reports its own kind and the pair's Cross_Line; the partner b reports
    // its Line alone.
    const std::vector<std::pair<engine::GameObject*, MissionKind>> expected = {
        {&a->gameObject(), MissionKind::Cross},
        {&a->gameObject(), MissionKind::Cross_Line},
        {&b->gameObject(), MissionKind::Line},
    };
    std::vector<std::pair<engine::GameObject*, MissionKind>> sorted = expected;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(goals, sorted);
}

TEST_F(LineAbilityTest, JamSpreadsAlongTheShotUntilACellTakesNone) {
    Item* line = PutKind(4, 2, ItemType::Line_Y, ColorType::BLUE);
    At(4, 2)->IsJamBoard = true;
    panels->switches[PanelType::Fixed_Block] = boardtest::PanelSw{.exist = false};
    // This block, with exist switched off, is the cell that takes no jam. Upwards the jam reaches
    // row 0, downwards it ends at row 5, and rows 7 and 8 behind the block stay without jam too.
    At(4, 6)->GenPanel(PanelType::Fixed_Block, 1, 0, "");
    At(4, 2)->Brust(true, 0, true, false);
    (void)line;
    Frames(40);
    std::vector<int> jam;
    for (int y = 0; y < 9; ++y)
        if (At(4, y)->IsJamBoard && y != 2)
            jam.push_back(y);
    EXPECT_EQ(jam, (std::vector<int>{0, 1, 3, 4, 5}));
}

TEST_F(LineAbilityTest, OverlappingHoldsKeepTheMatchingHeldUntilBothEnd) {
    {
        // The holder count goes to 1 here, 2 with the second hold, 1 after first.Release() and 0
        // when second leaves its scope. The end of first then changes nothing, as it was released
        // already.
        AbilityManager::Hold first = abilities->HoldMatching();
        {
            AbilityManager::Hold second = abilities->HoldMatching();
            first.Release();
            EXPECT_TRUE(mgr->SpecialEffect()) << "the second holder still runs";
        }
        EXPECT_FALSE(mgr->SpecialEffect());
        EXPECT_EQ(mgr->SpecialEffectHolders, 0);
    }
    EXPECT_EQ(mgr->SpecialEffectHolders, 0) << "a released hold is not released twice";
}

TEST_F(LineAbilityTest, StoppedAbilitiesLeaveTheNextBoardUntouched) {
    AbilityManager::Hold held = abilities->HoldMatching();
    PutKind(0, 3, ItemType::Line_X, ColorType::BLUE);
    At(0, 3)->Brust(true, 0, true, false);
    Frames(2);
    ASSERT_FALSE(hits.empty());
    ASSERT_LT(hits.size(), 8u) << "the shot must still be running";
    // What a stage start does before binding the cells anew.
    ++mgr->m_attempt;
    abilities->StopAll();
    // The count is forced to 0 while held is still alive. Its later Release belongs to the older
    // attempt and must leave 0, not -1.
    mgr->SpecialEffectHolders = 0;
    InitAll();
    Fill();
    hits.clear();
    Frames(40);
    EXPECT_TRUE(hits.empty());
    held.Release();
    EXPECT_EQ(mgr->SpecialEffectHolders, 0) << "an older stage's hold does not release the new one's";
}

}  // namespace
