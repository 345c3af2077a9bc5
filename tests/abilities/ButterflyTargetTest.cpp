/*
 * Checks which cell a butterfly chooses under different goals and boards. The table test paints a
 * board, sets the goals, lets the case add its panels and pieces, and then draws many times
 * through Targets to collect the whole set of possible choices. Another test looks at the
 * candidate list itself and predicts single picks from a copy of the random generator. The last
 * one swaps two butterflies and follows the three resulting flights, whose reservations keep them
 * on different cells.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ButterflyTestKit.h"
#include "pieces/items/ButterFlyItem.h"

namespace {

using butterflytest::Cell;
using butterflytest::Cells;
using butterflytest::Goal;

constexpr int kDraws = 600;  // enough to see every candidate of a handful at least once

class ButterflyTargetTest : public butterflytest::ButterflyBoard {
  protected:
    ButterflyTargetTest() { ButterFlyItem::ResetStatics(); }

    // Every cell the choice can fall on, seen over many draws.
    Cells Targets(bool isJam) {
        // A null result adds nothing, so an empty set means that no draw found a target. The
        // largest expected set holds four cells, and the chance that 600 even draws miss one of
        // them is negligible.
        Cells seen;
        for (int i = 0; i < kDraws; ++i)
            if (Board* b = abilities->GetFlyTargetBoard(isJam))
                seen.insert({b->X, b->Y});
        return seen;
    }

    void Panel(Cell c, PanelType type, int defence = 1) {
        const int anchor = type == PanelType::Stele ? At(c)->Index() : 0;  // a one-cell stele
        At(c)->GenPanel(type, defence, anchor, "");
    }
    void Piece(Cell c, ItemType type) { At(c)->GenItem(type, ColorType::BLUE, false, false); }
    // The parts are laid out as A and B above C and D. A cake at (2, 5) covers (2, 5), (3, 5), (2,
    // 6) and (3, 6).
    void Cake(Cell topLeft, int defence) {
        const auto [x, y] = topLeft;
        Panel({x, y}, PanelType::Cake_A, defence);
        Panel({x + 1, y}, PanelType::Cake_B, defence);
        Panel({x, y + 1}, PanelType::Cake_C, defence);
        Panel({x + 1, y + 1}, PanelType::Cake_D, defence);
    }
    void AllBursting(Cells except) {
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x)
                At(x, y)->IsItemBrusting = !except.count({x, y});
    }
};

struct TargetCase {
    std::string name;
    std::vector<MissionInfo> goals;
    bool isJam;
    std::function<void()> board;  // on a yellow board with the red pieces of `reds`
    Cells expected;
};

TEST_F(ButterflyTargetTest, TargetFollowsTheGoalsInTheirOrderAndTiesDrawEvenly) {
    const Cells reds{{1, 1}, {5, 5}, {8, 0}};
    // Both cells are red and would satisfy the colour goal, so their absence from the expected set
    // shows that the cage and the worn cake rule them out.
    auto traps = [this] {
        Put(2, 2, ColorType::RED);  // under a bottle cage
        Panel({2, 2}, PanelType::Bottle_Cage);
        Put(6, 6, ColorType::RED);  // on a cake part with one hit left
        Panel({6, 6}, PanelType::Cake_A, 1);
    };
    auto steles = [this, traps] {
        traps();
        for (Cell c : {Cell{3, 3}, Cell{4, 3}}) {
            Panel(c, PanelType::Stele);
            Panel(c, PanelType::Stele_Hide);
        }
        // The ring is what sets (4, 3) apart from (3, 3); the two cells are otherwise built alike.
        Panel({4, 3}, PanelType::Ring);
    };
    auto keys = [this] {
        Piece({0, 0}, ItemType::Key);
        Piece({8, 8}, ItemType::Key);
        Panel({4, 4}, PanelType::Bread_Block);
    };
    // Precedence does not follow the position in the goal list: the open stele and wafer goals
    // stand after the red goal and still win. A count of 0 marks a met goal, which differs from a
    // missing one: a met bottle goal bars the keys, no bottle goal leaves them open.
    const std::vector<TargetCase> cases = {
        {"a colour goal: its plain pieces, never under a cage or on a worn cake",
         {Goal(MissionKind::Red, 5)},
         false,
         traps,
         reds},
        {"an open stele goal comes first: covered stele cells without a ring",
         {Goal(MissionKind::Red, 5), Goal(MissionKind::Stele, 2)},
         false,
         steles,
         {{3, 3}}},
        {"a met stele goal gives way to the other goals",
         {Goal(MissionKind::Stele, 0), Goal(MissionKind::Red, 5)},
         false,
         steles,
         reds},
        {"a stele goal comes before a jam butterfly", {Goal(MissionKind::Stele, 1)}, true, steles, {{3, 3}}},
        {"an open wafer goal",
         {Goal(MissionKind::Red, 5), Goal(MissionKind::Wafer, 3)},
         false,
         [this] {
             Panel({0, 8}, PanelType::Wafer_floor);
             Panel({1, 8}, PanelType::Wafer_floor);
         },
         {{0, 8}, {1, 8}}},
        {"a jam butterfly seeks cells without jam whatever the goals",
         {Goal(MissionKind::Red, 5)},
         true,
         [this] {
             for (int y = 0; y < 9; ++y)
                 for (int x = 0; x < 9; ++x)
                     At(x, y)->IsJamBoard = !((x == 7 && y == 7) || (x == 8 && y == 8));
         },
         {{7, 7}, {8, 8}}},
        {"a food goal: the cells below the food",
         {Goal(MissionKind::Hamburger, 1)},
         false,
         [this] {
             Piece({4, 2}, ItemType::Misson_Food1);
         },
         {{4, 3}}},
        {"no bottle goal: the keys", {Goal(MissionKind::Red, 0)}, false, keys, {{0, 0}, {8, 8}}},
        {"a met bottle goal keeps butterflies off the keys: a breakable panel",
         {Goal(MissionKind::Bottle, 0)},
         false,
         keys,
         {{4, 4}}},
        {"breakable panels: a cake gives its unspent parts once",
         {},
         false,
         [this] {
             Cake({2, 5}, 3);
             // The fourth part is spent, so (3, 6) drops out of the expected cells.
             At(3, 6)->GetPanel(PanelType::Cake_D)->Defence = -1;
             Panel({7, 1}, PanelType::Bread_Block);
         },
         {{2, 5}, {3, 5}, {2, 6}, {7, 1}}},
        {"nothing to break: a piece that may burst",
         {},
         false,
         [this] {
             AllBursting({{4, 4}, {4, 5}});
         },
         {{4, 4}, {4, 5}}},
        {"every cell busy: no target", {}, false, [this] { AllBursting({}); }, {}},
    };
    for (const TargetCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Painting comes first, because the board step of the case adds its panels and pieces on
        // top of the yellow and red cells.
        Paint([&](int x, int y) { return reds.count({x, y}) ? ColorType::RED : ColorType::YELLOW; });
        Goals(c.goals);
        c.board();
        EXPECT_EQ(Targets(c.isJam), c.expected);
    }
}

TEST_F(ButterflyTargetTest, FoodOverACakeListsItsPartsPerFoodAndThePickIsUniformOverTheList) {
    Paint([](int, int) { return ColorType::YELLOW; });
    Cake({2, 5}, 3);
    At(3, 6)->GetPanel(PanelType::Cake_D)->Defence = -1;
    Piece({2, 4}, ItemType::Misson_Food2);
    Piece({3, 4}, ItemType::Misson_Food3);
    std::vector<Board*> list;
    abilities->GetMissionTargetBoards(MissionKind::StrawberryCake, list);
    const std::vector<std::pair<int, int>> parts{{2, 5}, {3, 5}, {2, 6}};
    // Two foods stand above the cake's top row, and each contributes the three unspent parts in
    // the same order: six entries for three cells.
    std::vector<std::pair<int, int>> twice = parts;
    twice.insert(twice.end(), parts.begin(), parts.end());
    EXPECT_EQ(boardtest::Positions(list), twice) << "each food adds the cake again: twice as likely";

    // The list was built for StrawberryCake while the goal is WhiteCake; the comparison below
    // relies on both kinds giving the same list in the same order.
    Goals({Goal(MissionKind::WhiteCake, 2)});
    for (int i = 0; i < 20; ++i) {
        // Drawing from a copy leaves the board's generator where it was, so GetFlyTargetBoard then
        // makes the same draw. The copy is renewed each round, since the real generator has moved
        // on.
        engine::Random copy = eng.BoardRandom();
        const Board* expected = list[static_cast<size_t>(copy.Range(0, static_cast<int>(list.size())))];
        EXPECT_EQ(abilities->GetFlyTargetBoard(false), expected);
    }
}

TEST_F(ButterflyTargetTest, TwoButterfliesSendThreeToDistinctCellsAndTheThirdFallsThrough) {
    const Cells reds{{1, 1}, {7, 7}};
    Paint([&](int x, int y) { return reds.count({x, y}) ? ColorType::RED : ColorType::YELLOW; });
    Goals({Goal(MissionKind::Red, 9)});
    Item* a = PutPiece<ButterFlyItem>({3, 4}, ItemType::Butterfly, ColorType::BLUE);
    Item* b = PutPiece<ButterFlyItem>({4, 4}, ItemType::Butterfly, ColorType::GREEN);
    PieceSwap(a, b);
    EXPECT_EQ(done, 1) << "the pair ends its burst at once";
    // Taken before any landing, because the reservations vanish when the flights end. With both
    // reds taken by the other two flights, the third has to settle for a piece outside the goal.
    const Cells reserved = Reserved();
    Cells others = reserved;
    others.erase({4, 4});  // the combining cell is bursting too
    ASSERT_EQ(draws.trails.size(), 3u);
    EXPECT_EQ(draws.trails[0].color, ColorType::BLUE);
    EXPECT_EQ(draws.trails[1].color, ColorType::BLUE);
    EXPECT_EQ(draws.trails[2].color, ColorType::GREEN);
    for (Cell red : reds)
        EXPECT_TRUE(others.count(red));
    EXPECT_EQ(others.size(), 3u) << "the third takes some other piece";
    Run(70);
    EXPECT_TRUE(Reserved().empty());
    Cells landed = hits;
    EXPECT_EQ(landed, others);
    for (const auto& t : draws.trails)
        EXPECT_FALSE(t.parent->ActiveSelf()) << "every flying butterfly went back";
}

}  // namespace
