/*
 * Checks the bomb's blast alone and combined with a line, a cross or another bomb: which cells it
 * hits, in which frame it completes, whether it holds the matching and which effects it asks for.
 * The cells around the special pieces hold pieces that record their burst in `hits`. A table case
 * calls Reset, places its pieces, starts the blast with Counter() and lets Run step 90 frames; the
 * expected areas come from small set helpers that cut their shapes at the board's edge. Effects
 * acts as the dispenser and keeps what it was asked to draw.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "AbilityTestKit.h"
#include "match/services/EffectDispenser.h"

namespace {

using abilitytest::Cell;
using abilitytest::Cells;

// Keeps the colours of the sweeps and counts the blasts.
class Effects : public EffectDispenser {
  public:
    // Registered for as long as the object lives. As a member of the fixture it covers one test,
    // and the destructor withdraws it before the object is gone.
    Effects() { Register(); }
    ~Effects() override { Unregister(); }
    void PieceEffect(engine::Vec3, ColorType) override {}
    void DefaultBrustEffect(engine::Vec3, ColorType, std::uint8_t) override {}
    void BombEffect(engine::Vec3, engine::Color) override { ++bomb; }
    // Only the number of colours is kept: two bombs have to pass both of theirs in one call.
    void BombBigEffect(engine::Vec3, const std::vector<engine::Color>& colors) override {
        bigColours = colors.size();
        ++big;
    }
    // Appended in call order, so comparing the lists checks the number of sweeps, their colours
    // and their order at once.
    void LineXEffect(engine::Vec3, ColorType color) override { row.push_back(color); }
    void LineYEffect(engine::Vec3, ColorType color) override { column.push_back(color); }
    void LineCEffect(engine::Vec3, ColorType color, bool) override { cross.push_back(color); }
    // The cases of a table share one Effects, so counts left over would add up from case to case.
    void Clear() {
        bomb = big = 0;
        bigColours = 0;
        row.clear();
        column.clear();
        cross.clear();
    }
    int bomb = 0, big = 0;
    size_t bigColours = 0;
    std::vector<ColorType> row, column, cross;
};

// The cells of the board for which `keep(dx, dy)` holds, dx and dy counted from the centre.
template <class F>
Cells Around(Cell c, F keep) {
    // Walks the board's cells and not the shape, which cuts the shape at the edges: Square({0, 0},
    // 1) gives four cells, not nine.
    Cells out;
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
            if (keep(x - c.first, y - c.second))
                out.insert({x, y});
    return out;
}

// The centre is part of the square; around (4, 4) range 3 gives 7 x 7 = 49 cells.
Cells Square(Cell c, int range) {
    return Around(c, [range](int dx, int dy) { return std::abs(dx) <= range && std::abs(dy) <= range; });
}

// The three rows and the three columns through the 3 x 3 block around the centre.
Cells AxisBands(Cell c) {
    // From (4, 4) this is 27 + 27 - 9 = 45 cells; from (0, 0) two rows and two columns remain, 18
    // + 18 - 4 = 32.
    return Around(c, [](int dx, int dy) { return std::abs(dx) <= 1 || std::abs(dy) <= 1; });
}

// The three parallel diagonals in both directions through the 3 x 3 block.
Cells DiagonalBands(Cell c) {
    // A small difference keeps a cell near one diagonal, a small sum near the other. From (4, 4),
    // the cell (6, 7) has dx 2 and dy 3 and is in; (6, 4) gives 2 both ways and is out.
    return Around(c, [](int dx, int dy) { return std::abs(dx - dy) <= 1 || std::abs(dx + dy) <= 1; });
}

// Takes `a` by value, so the caller's set is left as it was.
Cells Join(Cells a, const Cells& b) {
    a.insert(b.begin(), b.end());
    return a;
}

// Naming a cell that is not in the set does nothing, so callers need not check whether it lies in
// the area.
Cells Without(Cells cells, std::initializer_list<Cell> gone) {
    for (const Cell& g : gone)
        cells.erase(g);
    return cells;
}

constexpr int kFrames = 90;  // longer than every blast and its shots

class BombAbilityTest : public abilitytest::AbilityTest {
  protected:
    // Keeps the cases of a table apart. Fill comes after InitAll so that the recording pieces are
    // put on the board once it is set up again. `held` is not cleared here because Run does it.
    void Reset() {
        InitAll();
        Fill();
        hits.clear();
        hitsAtDone.clear();
        hitsInDoneFrame.clear();
        effects.Clear();
        done = 0;
        doneFrame = -1;
    }

    // Steps the frames; `held` gets the hold flag after each one and `hitsInDoneFrame` the cells hit by
    // the end of the completion's frame.
    void Run() {
        held.clear();
        // `frame` is the fixture's own counter, which Counter() reads, so a completion during the
        // first step notes frame 1. One that runs before this loop would note whatever value was
        // left over. held[i] belongs to frame i + 1.
        for (frame = 1; frame <= kFrames; ++frame) {
            eng.Step();
            held.push_back(mgr->SpecialEffect());
            // Copied after the step, so it also has the hits that follow the completion within the
            // same frame, which hitsAtDone lacks.
            if (doneFrame == frame)
                hitsInDoneFrame = hits;
        }
    }

    Effects effects;
    Cells hitsInDoneFrame;
    std::vector<bool> held;
};

// `straight` lists only cells on the board: range 2 at (7, 4) would reach (10, 4) to the right, so
// that case has three entries, not four.
struct BombCase {
    std::string name;
    Cell at;
    int range;
    Cells straight;  // the cells range + 1 steps away in a straight line
};

// At frame 36 the completion runs first and the eight neighbours are hit in the same frame; with
// range 2 the outer ring follows after it. The run is long enough to catch the straight cells too.
TEST_F(BombAbilityTest, BombBlastsItsRingsThenTheStraightCellsAndCompletesBefore) {
    const std::vector<BombCase> cases = {
        {"range 1 in the middle", {4, 4}, 1, {{4, 2}, {4, 6}, {2, 4}, {6, 4}}},
        {"range 2 in the middle", {4, 4}, 2, {{4, 1}, {4, 7}, {1, 4}, {7, 4}}},
        {"range 2 by the right edge", {7, 4}, 2, {{7, 1}, {7, 7}, {4, 4}}},
        {"range 1 in a corner", {0, 0}, 1, {{2, 0}, {0, 2}}},
    };
    for (const BombCase& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        Item* bomb = PutKind(c.at, ItemType::Bomb, ColorType::BLUE);
        abilities->Ability_Bomb(bomb->m_Board, bomb, c.range, Counter());
        Run();
        // The bomb's own cell cannot show in `hits`, because PutKind replaced its recording piece.
        const Cells rings = Without(Square(c.at, c.range), {c.at});
        EXPECT_EQ(hits, Join(rings, c.straight));
        EXPECT_EQ(done, 1);
        EXPECT_NEAR(doneFrame, 36, 1) << "0.6 s after the start";
        EXPECT_TRUE(hitsAtDone.empty()) << "the completion comes before the blast";
        EXPECT_EQ(hitsInDoneFrame, Without(Square(c.at, 1), {c.at})) << "one ring a frame";
        EXPECT_EQ(effects.bomb, 1);
        EXPECT_EQ(std::count(held.begin(), held.end(), true), 0) << "a bomb does not hold the matching";
    }
}

// Goes through the piece and not the ability, to show which range Brust uses. The corner leaves
// three ring cells and two straight ones.
TEST_F(BombAbilityTest, BurstingBombPieceBlastsRangeOneAndEndsItsBurstOnce) {
    Item* bomb = PutKind({0, 8}, ItemType::Bomb, ColorType::BLUE);
    bomb->m_Board->IsItemBrusting = true;
    bomb->Brust(Counter());
    Run();
    EXPECT_EQ(hits, (Cells{{1, 8}, {0, 7}, {1, 7}, {2, 8}, {0, 6}}));
    EXPECT_EQ(done, 1);
}

TEST_F(BombAbilityTest, BombOnJamSpreadsJamOntoItsRingsOnly) {
    for (bool jam : {false, true}) {
        SCOPED_TRACE(jam ? "jam cell" : "plain cell");
        Reset();
        Item* bomb = PutKind({4, 4}, ItemType::Bomb, ColorType::BLUE);
        bomb->m_Board->IsJamBoard = jam;
        abilities->Ability_Bomb(bomb->m_Board, bomb, 1, Counter());
        Run();
        Cells jammed;
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x)
                if (At(x, y)->IsJamBoard && Cell{x, y} != Cell{4, 4})
                    jammed.insert({x, y});
        // On jam the spread covers the hit cells, the straight ones included. The centre is left
        // out of `jammed` because the test jammed it itself.
        EXPECT_EQ(jammed, jam ? hits : Cells{});
    }
}

// The blast centres on atB whichever piece combines. A sweep that would start off the board is
// missing from the colour lists, so a corner has two rows and two columns instead of three.
struct PairCase {
    std::string name;
    ItemType a, b;  // the pressed piece (red) and its partner (green)
    Cell atA, atB;
    Cells area;  // hit around B; the two swapped cells are left out (their pieces are consumed)
    int doneFrame;
    bool holds;
    std::vector<ColorType> row, column, cross;
};

// Completion and hold are separate: pairs with a line or a cross complete at 24 frames, 0.4 s, yet
// hold the matching to about 54; two bombs complete at 54 and hold nothing.
TEST_F(BombAbilityTest, PairsBlastAroundTheSecondCellAndCompleteOnce) {
    constexpr ColorType R = ColorType::RED, G = ColorType::GREEN;
    // Rows take the bomb's colour and columns the line's, whichever was pressed and whether the
    // line is X or Y. With a cross, the bomb's colour comes first and the cross's fills the
    // remaining sweeps, so {R, G, G} shrinks to two entries at the top edge.
    const std::vector<PairCase> cases = {
        {"bomb then line x",
         ItemType::Bomb,
         ItemType::Line_X,
         {3, 4},
         {4, 4},
         AxisBands({4, 4}),
         24,
         true,
         {R, R, R},
         {G, G, G},
         {}},
        {"line y then bomb: the line gives the columns its colour",
         ItemType::Line_Y,
         ItemType::Bomb,
         {3, 4},
         {4, 4},
         AxisBands({4, 4}),
         24,
         true,
         {G, G, G},
         {R, R, R},
         {}},
        {"bomb then line at the corner",
         ItemType::Bomb,
         ItemType::Line_X,
         {1, 0},
         {0, 0},
         AxisBands({0, 0}),
         24,
         true,
         {R, R},
         {G, G},
         {}},
        {"bomb then cross",
         ItemType::Bomb,
         ItemType::Line_C,
         {3, 4},
         {4, 4},
         DiagonalBands({4, 4}),
         24,
         true,
         {},
         {},
         {R, G, G}},
        {"cross then bomb by the top edge",
         ItemType::Line_C,
         ItemType::Bomb,
         {4, 1},
         {4, 0},
         DiagonalBands({4, 0}),
         24,
         true,
         {},
         {},
         {G, R}},
        {"bomb then bomb",
         ItemType::Bomb,
         ItemType::Bomb,
         {3, 4},
         {4, 4},
         Square({4, 4}, 3),
         54,
         false,
         {},
         {},
         {}},
        {"bomb then bomb in a corner",
         ItemType::Bomb,
         ItemType::Bomb,
         {1, 0},
         {0, 0},
         Square({0, 0}, 3),
         54,
         false,
         {},
         {},
         {}},
    };
    for (const PairCase& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        Item* a = PutKind(c.atA, c.a, R);
        Item* b = PutKind(c.atB, c.b, G);
        // Lines and crosses refuse a bomb, so the bomb combines even when it was not the pressed
        // piece; PieceSwap settles that through CheckCombine.
        PieceSwap(a, b);
        Run();
        EXPECT_EQ(hits, Without(c.area, {c.atA, c.atB}));
        EXPECT_EQ(done, 1);
        EXPECT_NEAR(doneFrame, c.doneFrame, 1);
        EXPECT_TRUE(hitsAtDone.empty()) << "the completion comes before the blast";
        EXPECT_EQ(effects.row, c.row);
        EXPECT_EQ(effects.column, c.column);
        EXPECT_EQ(effects.cross, c.cross);
        // The long pairs hold the matching from their start to 0.9 s; the two bombs never.
        const auto heldFrames = std::count(held.begin(), held.end(), true);
        // held[52] is frame 53 and held[56] is frame 57, on either side of the release near 54.
        if (c.holds) {
            EXPECT_TRUE(held.front());
            EXPECT_TRUE(held[52]) << "still held at 0.88 s";
            EXPECT_FALSE(held[56]) << "released by 0.95 s";
        } else {
            EXPECT_EQ(heldFrames, 0);
            EXPECT_EQ(effects.big, 1);
            EXPECT_EQ(effects.bigColours, 2u);
        }
        EXPECT_EQ(mgr->SpecialEffectHolders, 0);
    }
}

// The bomb that combines reports the single goal and the pair goal, its partner only the single
// one.
TEST_F(BombAbilityTest, BombPairGoalsCountOnTheCombiningBombOnly) {
    std::vector<std::pair<engine::GameObject*, MissionKind>> goals;
    // The hook refers to the local `goals`, so it must not be called once the test body has
    // returned.
    MissionReport::MissionApply = [&](engine::GameObject* go, MissionType, MissionKind kind) {
        goals.emplace_back(go, kind);
    };
    Item* a = PutKind({3, 4}, ItemType::Bomb, ColorType::RED);
    Item* b = PutKind({4, 4}, ItemType::Bomb, ColorType::GREEN);
    Item::Swap_A = a;
    Item::Swap_B = b;
    a->m_Board->CombineBrust(ItemType::Bomb);  // the real cell path, to the burst end
    Frames(kFrames);
    a->MissionApply();  // reported at the burst end already; once each
    b->MissionApply();
    // The order of the reports is not part of the check, and pointer order can differ between
    // runs, so both lists are sorted. A vector keeps repeats, so a goal reported twice would fail.
    std::sort(goals.begin(), goals.end());
    std::vector<std::pair<engine::GameObject*, MissionKind>> expected = {
        {&a->gameObject(), MissionKind::Bomb},
        {&a->gameObject(), MissionKind::Bomb_Bomb},
        {&b->gameObject(), MissionKind::Bomb},
    };
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(goals, expected);
}

// Only the bomb's side of a bomb and line pair accepts the other, so the piece that combines does
// not depend on the one pressed.
TEST_F(BombAbilityTest, BombTakesNoPlainOrButterflyPartnerAndLinesLeaveBombsToTheBomb) {
    Item* bomb = PutKind({4, 4}, ItemType::Bomb, ColorType::RED);
    for (ItemType partner : {ItemType::None, ItemType::Normal, ItemType::Butterfly, ItemType::Rainbow})
        EXPECT_FALSE(bomb->CheckCombine(partner)) << static_cast<int>(partner);
    for (ItemType line : {ItemType::Line_X, ItemType::Line_Y, ItemType::Line_C}) {
        EXPECT_TRUE(bomb->CheckCombine(line));
        EXPECT_FALSE(PutKind({5, 4}, line, ColorType::RED)->CheckCombine(ItemType::Bomb));
    }
    // A pair it does not take ends the burst at once and blasts nothing.
    bomb->m_Board->IsItemBrusting = true;
    bomb->CombineBrust(ItemType::Normal, Counter());
    EXPECT_EQ(done, 1);
    // Waiting out the full time shows that no late blast and no second completion follow.
    Frames(kFrames);
    EXPECT_TRUE(hits.empty());
    EXPECT_EQ(done, 1);
}

// Ten frames in, the pair holds the matching but has not reached its completion at 24. StopAll has
// to give the hold back itself, and it drops the completion: `done` stays 0, so a caller must not
// wait for it.
TEST_F(BombAbilityTest, StageStartMidPairReleasesTheHoldAndStopsTheShots) {
    Item* a = PutKind({3, 4}, ItemType::Bomb, ColorType::RED);
    Item* b = PutKind({4, 4}, ItemType::Line_X, ColorType::GREEN);
    PieceSwap(a, b);
    Frames(10);
    ASSERT_TRUE(mgr->SpecialEffect());
    abilities->StopAll();
    EXPECT_EQ(mgr->SpecialEffectHolders, 0) << "a stopped pair lets the matching go";
    Frames(kFrames);
    EXPECT_TRUE(hits.empty());
    EXPECT_EQ(done, 0);
}

}  // namespace
