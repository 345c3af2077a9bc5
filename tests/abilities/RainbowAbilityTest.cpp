/*
 * Plays the rainbow abilities on a painted 9 by 9 board and checks which cells burst, in which
 * frame, when the completion comes and how long the matching is held. A typical test paints the
 * board, puts its special pieces, starts an ability by a swap or a direct call, steps frames with
 * Run and compares the records. The fixture fills hits, burstFrame and flights while the frames
 * run. Paint wipes these records and sets the frame count back to 0, so it has to come before the
 * pieces are put and the frames are counted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "RainbowTestBoard.h"
#include "match/board/MissionReport.h"
#include "pieces/items/NormalItem.h"

namespace {

using rainbowtest::Cell;
using rainbowtest::Cells;

constexpr int kColourBurstFrames = 90;  // 1.5 s: the bursts
// The line pair with 24 targets has its last burst near frame 246, so 400 frames leave room to
// catch a stray burst or a second completion.
constexpr int kEnough = 400;            // longer than every rainbow ability

// A plain candy that tells whether its burst took the rainbow look.
class MarkedCandy : public NormalItem {
  public:
    void RainbowBurstEffect() override { ++rainbowLooks; }
    int rainbowLooks = 0;
};

class RainbowAbilityTest : public rainbowtest::RainbowBoard {
  protected:
    // The cells the colour-wide selections must pass over, two of each colour kind: falling,
    // bursting, a jelly monster and a bottle cage.
    void PutSkips() {
        // The first four cells lie in the green columns (x is 2, 5 or 8) and the other four in the
        // red ones (x is 0, 3 or 6), so the stage colour case and the partner colour case each
        // meet all four kinds of skip. A cell moved to a yellow column would no longer test
        // anything.
        for (const auto& [falling, bursting, monster, caged] :
             {std::tuple{Cell{2, 0}, Cell{5, 1}, Cell{8, 2}, Cell{2, 3}},
              std::tuple{Cell{0, 0}, Cell{3, 1}, Cell{6, 2}, Cell{0, 3}}}) {
            At(falling.first, falling.second)->IsDropAnim = true;
            At(bursting.first, bursting.second)->IsItemBrusting = true;
            At(monster.first, monster.second)->m_item->m_ItemType = ItemType::JellyMon;
            At(caged.first, caged.second)->GenPanel(PanelType::Bottle_Cage, 1, 0, "");
            skipped.insert({falling, bursting, monster, caged});
        }
    }

    // The cells of the stripe colour `colour` that a colour-wide burst takes.
    Cells Takes(ColorType colour) const {
        // Starts from the whole stripe and takes the skipped cells out; erasing a cell of another
        // colour changes nothing. For green in the colour burst test that is 27 cells less four
        // from PutSkips and the candy at (8, 8), so 22.
        Cells out = CellsWhere([colour](int x, int) { return Stripe(x) == colour; });
        for (const Cell& c : skipped)
            out.erase(c);
        return out;
    }

    // The kinds standing on the cells, by cell.
    std::map<Cell, ItemType> Kinds() const {
        // A cell without a piece gets no entry, so at() throws for it unless its presence is
        // checked first.
        std::map<Cell, ItemType> out;
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x)
                if (const Item* item = At(x, y)->m_item)
                    out[{x, y}] = item->m_ItemType;
        return out;
    }

    // Paint does not empty this set, so a test with several cases clears it by hand. A leftover
    // cell would be missing from the next case's expected bursts.
    Cells skipped;
};

struct ColourCase {
    std::string name;
    bool withPartner;  // a plain red partner at (3, 4); else the rainbow bursts alone
    ColorType stageColour;
    ColorType taken;  // the colour whose pieces burst
};

TEST_F(RainbowAbilityTest, ColourBurstTakesOneColourPassesOverBusyCellsAndCompletesOnce) {
    // In the second case the stage colour is green and the partner red, so a burst of red shows
    // that the partner's colour wins over m_AppearColor. No column is purple, so the third case
    // takes nothing, yet its completion is still due at the usual frame.
    const std::vector<ColourCase> cases = {
        {"alone: the stage colour", false, ColorType::GREEN, ColorType::GREEN},
        {"with a plain piece: its colour, the partner among the targets", true, ColorType::GREEN,
         ColorType::RED},
        {"a colour with no piece on the board", false, ColorType::PURPLE, ColorType::PURPLE},
    };
    for (const ColourCase& c : cases) {
        SCOPED_TRACE(c.name);
        Paint([](int x, int) { return Stripe(x); });
        skipped.clear();
        // This changes the pieces and cells that Paint has just set up, so it cannot come before
        // Paint.
        PutSkips();
        auto* greenCandy = PutPiece<MarkedCandy>({8, 8}, ItemType::Normal, ColorType::GREEN);
        auto* redCandy = PutPiece<MarkedCandy>({6, 8}, ItemType::Normal, ColorType::RED);
        skipped.insert({{8, 8}, {6, 8}});  // real candies: they burst but record no hit
        mgr->m_AppearColor = {c.stageColour};
        RainbowItem* rainbow = PutRainbow({4, 4});
        if (c.withPartner)
            PieceSwap(At(3, 4)->m_item, rainbow);
        else
            abilities->Ability_Rainbow(rainbow->m_Board, Counter());

        // Stops at frame 88, two short of the bursts. The next Run goes on to frame 96, past the
        // completion expected near frame 91.
        Run(kColourBurstFrames - 2);
        EXPECT_TRUE(hits.empty()) << "nothing bursts before 1.5 s";
        Run(8);  // past the completion, before the cascade that follows

        const Cells expected = Takes(c.taken);
        EXPECT_EQ(hits, expected);
        EXPECT_EQ(done, 1);
        EXPECT_NEAR(doneFrame, kColourBurstFrames + 1, 2) << "one frame after the bursts";
        EXPECT_EQ(hitsAtDone, expected) << "every burst is asked for before the completion";
        for (const auto& [cell, at] : burstFrame)
            EXPECT_NEAR(at, kColourBurstFrames, 2) << cell.first << "," << cell.second;
        // The candies leave no hit, so this count is what shows that they burst, and only once.
        // With the red partner the red candy reads 1 and the green one 0; for purple both read 0.
        EXPECT_EQ(greenCandy->rainbowLooks, c.taken == ColorType::GREEN ? 1 : 0);
        EXPECT_EQ(redCandy->rainbowLooks, c.taken == ColorType::RED ? 1 : 0);
        // One comet per target (the marked candies included), all from the rainbow, 0.8 s long.
        ASSERT_EQ(flights.flights.size(), expected.size() + (c.taken == ColorType::PURPLE ? 0 : 1));
        // Red and green each give 23 comets: 22 recorded cells and one candy. They leave near
        // frame 30 and fly for 48 frames, so they land near frame 78, ahead of the bursts at 90.
        // For purple the list is empty and the loop does not run.
        for (const auto& f : flights.flights) {
            EXPECT_EQ(f.from, &rainbow->gameObject());
            EXPECT_FLOAT_EQ(f.time, AbilityManager::RainbowFlightTime);
            EXPECT_NEAR(f.frame, 30, 2) << "the comets leave at 0.5 s";
        }
        EXPECT_EQ(std::count(held.begin(), held.end(), true), 0)
            << "a colour burst does not hold the matching";
    }
}

TEST_F(RainbowAbilityTest, ColourBurstOnACellWithoutARainbowCompletesAtOnceAndBurstsNothing) {
    mgr->m_AppearColor = {ColorType::RED};
    abilities->Ability_Rainbow(At(4, 4), Counter());
    // No frame has run yet, so the completion has to come inside the call itself. The same check
    // after the frames shows that it does not come a second time.
    EXPECT_EQ(done, 1);
    Run(kEnough);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(hits.empty());
}

TEST_F(RainbowAbilityTest, BurstingRainbowKeepsItsCellBusyUntilItsAbilityAnswers) {
    mgr->m_AppearColor = {ColorType::YELLOW};
    RainbowItem* rainbow = PutRainbow({4, 4});
    Board* cell = rainbow->m_Board;
    cell->IsItemBrusting = true;
    rainbow->Brust(Counter());
    std::vector<bool> busy;
    for (int i = 0; i < kColourBurstFrames + 10; ++i) {
        Run(1);
        busy.push_back(cell->IsDropAnim);
    }
    ASSERT_EQ(done, 1);
    // busy[0] is read after frame 1, hence the f - 1. With the completion at frame 91 the cell
    // must be busy after frames 1 to 90 and free after frame 91, so the flag has to drop in the
    // very frame of the completion.
    for (int f = 1; f <= static_cast<int>(busy.size()); ++f)
        EXPECT_EQ(busy[static_cast<size_t>(f - 1)], f < doneFrame) << "frame " << f;
    // The rainbow stands in a yellow column but its own cell records no hit, which leaves 26 of
    // the 27 yellow cells.
    EXPECT_EQ(hits,
              CellsWhere([](int x, int y) { return Stripe(x) == ColorType::YELLOW && !(x == 4 && y == 4); }));
}

struct PartnerCase {
    ItemType partner;
    bool accepts;
    MissionKind pairGoal;  // None: the rainbow counts only its own goal
};

TEST_F(RainbowAbilityTest, RainbowAcceptsItsPartnersAndCountsTheirPairGoal) {
    const std::vector<PartnerCase> cases = {
        {ItemType::Normal, true, MissionKind::None},
        {ItemType::JellyBear, true, MissionKind::None},
        {ItemType::TimeBomb, true, MissionKind::None},
        {ItemType::Mystery, true, MissionKind::None},
        {ItemType::Chameleon, true, MissionKind::None},
        {ItemType::JellyMon, true, MissionKind::None},
        {ItemType::Key, true, MissionKind::None},
        {ItemType::Butterfly, true, MissionKind::None},
        {ItemType::Line_X, true, MissionKind::Rainbow_Line},
        {ItemType::Line_Y, true, MissionKind::Rainbow_Line},
        {ItemType::Line_C, true, MissionKind::Rainbow_Cross},
        {ItemType::Bomb, true, MissionKind::Rainbow_Bomb},
        {ItemType::Rainbow, true, MissionKind::Rainbow_Rainbow},
        {ItemType::None, false, MissionKind::None},
        {ItemType::Donut, false, MissionKind::None},
        {ItemType::Spiral, false, MissionKind::None},
        {ItemType::Ghost, false, MissionKind::None},
        {ItemType::BonusCross, false, MissionKind::None},
        {ItemType::BonusBomb, false, MissionKind::None},
        {ItemType::Misson_Food1, false, MissionKind::None},
    };
    std::vector<MissionKind> goals;
    MissionReport::MissionApply = [&](engine::GameObject*, MissionType type, MissionKind kind) {
        EXPECT_EQ(type, MissionType::OrderS);
        goals.push_back(kind);
    };
    for (const PartnerCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.partner));
        goals.clear();
        // There is no Paint between these cases, so done is reset by hand; the check on a refused
        // partner counts from 0.
        done = 0;
        RainbowItem* rainbow = PutRainbow({4, 4});
        EXPECT_EQ(rainbow->CheckCombine(c.partner), c.accepts);
        if (!c.accepts) {
            // No frame is stepped here, so the refusal has to answer within the call. For an
            // accepted partner the test sets m_Conbinetype itself, which tries the goal count
            // without starting the ability.
            rainbow->CombineBrust(c.partner, Counter());
            EXPECT_EQ(done, 1) << "a partner it does not take ends the burst at once";
        } else {
            rainbow->m_Conbinetype = c.partner;
        }
        rainbow->MissionApply();
        rainbow->MissionApply();  // once only
        // The vectors are compared in order, so the rainbow's own goal has to be reported before
        // the pair goal. Line_C gives Rainbow and then Rainbow_Cross, and the second MissionApply
        // adds nothing to either.
        std::vector<MissionKind> expected{MissionKind::Rainbow};
        if (c.pairGoal != MissionKind::None)
            expected.push_back(c.pairGoal);
        EXPECT_EQ(goals, expected);
    }
}

struct ChangeCase {
    std::string name;
    ItemType partner;
    std::vector<ItemType> madeAs;  // what each target may become
    bool lineYTurnsAnew;           // a red column line already on the board is a target
};

TEST_F(RainbowAbilityTest, ChangeItemTurnsThePartnerColourByChainsThenBurstsThemAll) {
    const std::vector<ChangeCase> cases = {
        {"line: rows and columns at random", ItemType::Line_X, {ItemType::Line_X, ItemType::Line_Y}, true},
        {"cross", ItemType::Line_C, {ItemType::Line_C}, false},
        {"bomb", ItemType::Bomb, {ItemType::Bomb}, false},
        {"butterfly", ItemType::Butterfly, {ItemType::Butterfly}, false},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Paint([](int x, int) { return Stripe(x); });
        skipped.clear();
        // Red, but no target: a jelly monster, a bottle cage, and a red line when the pair is no line.
        At(0, 0)->m_item->m_ItemType = ItemType::JellyMon;
        At(6, 0)->GenPanel(PanelType::Bottle_Cage, 1, 0, "");
        At(0, 8)->m_item->m_ItemType = ItemType::Line_Y;
        skipped.insert({{0, 0}, {6, 0}});
        if (!c.lineYTurnsAnew)
            skipped.insert({0, 8});
        Item* stand = At(3, 4)->m_item;  // a red stand-in of the partner's kind that records its burst
        // Only the kind changes. The piece is still the fake one from the recording maker, so its
        // burst lands in burstFrame, where the timing checks below look for it.
        stand->m_ItemType = c.partner;
        RainbowItem* rainbow = PutRainbow({4, 4});
        PieceSwap(rainbow, stand);
        EXPECT_EQ(done, 0);
        Run(1);
        EXPECT_EQ(done, 1) << "the rainbow ends its own burst a frame later";

        // The red columns hold 27 cells. Without the two skips and the partner, the line pair has
        // 24 targets; the other pairs also pass over the red line at (0, 8) and have 23.
        Cells targets = Takes(ColorType::RED);
        targets.erase({3, 4});
        const int n = static_cast<int>(targets.size());
        const int chains = AbilityManager::RainbowChainCount(n);
        // The longest chain: the rest after n div k for each of the first k - 1.
        const int longest = n - (chains - 1) * (n / chains);
        // For 24 targets there are 2 chains and the longest is 24 - 12 = 12, so the last change
        // falls on frame 12 + 120 = 132. For 23 the chains are 11 and 12, which gives the same
        // frame. A hop of 0.16 s is 9.6 frames and is counted as 10 whole ones.
        const int lastChange = 12 + longest * 10;  // 0.2 s, then 0.16 s a hop
        // One frame has already run, so it is subtracted to stop at frame 142. That lies between
        // the last change at 132 and the first burst near 174, when the new kinds are still
        // standing on the board.
        Run(lastChange + 10 - frame);
        const std::map<Cell, ItemType> kinds = Kinds();
        for (const Cell& t : targets) {
            ASSERT_TRUE(kinds.count(t)) << t.first << "," << t.second;
            EXPECT_NE(std::find(c.madeAs.begin(), c.madeAs.end(), kinds.at(t)), c.madeAs.end())
                << t.first << "," << t.second;
        }
        EXPECT_EQ(kinds.at({1, 0}), ItemType::Normal) << "another colour stays as it is";
        EXPECT_EQ(kinds.at({0, 0}), ItemType::JellyMon);
        EXPECT_TRUE(hits.empty()) << "nothing bursts before the last change and 0.7 s";
        if (c.madeAs.size() == 2) {
            // With 24 independent draws at equal odds, all of them come out alike about once in 8
            // million runs, so a single kind here points to a choice that is not random.
            std::set<ItemType> seen;
            for (const Cell& t : targets)
                seen.insert(kinds.at(t));
            EXPECT_EQ(seen.size(), 2u) << "rows and columns with equal odds";
        }

        Run(kEnough);
        Cells expected = targets;
        expected.insert({3, 4});
        EXPECT_EQ(hits, expected);
        ASSERT_TRUE(burstFrame.count({3, 4}));
        const int first = burstFrame.at({3, 4});
        EXPECT_NEAR(first, lastChange + 42, 3) << "0.7 s after the last change";
        int last = 0;
        for (const auto& [cell, at] : burstFrame) {
            EXPECT_GE(at, first) << "the partner bursts first";
            last = std::max(last, at);
        }
        // The targets follow the partner 3 frames apart, so 24 of them end 72 frames after it.
        EXPECT_NEAR(last - first, n * 3, 2) << "0.05 s apart";
        // Held from the start until the bursts are asked for.
        EXPECT_TRUE(held.front());
        // held[i] is read after frame i + 1, so these two look at two frames before the first
        // burst and two frames after it. The matching is let go while the rest of the bursts are
        // still to come.
        EXPECT_TRUE(held[static_cast<size_t>(first - 3)]);
        EXPECT_FALSE(held[static_cast<size_t>(first + 1)]);
        EXPECT_EQ(mgr->SpecialEffectHolders, 0);
        // One hop per target; each chain leaves from the partner.
        EXPECT_EQ(static_cast<int>(flights.flights.size()), n);
        const auto fromPartner =
            std::count_if(flights.flights.begin(), flights.flights.end(),
                          [&](const auto& f) { return f.from == &At(3, 4)->gameObject(); });
        EXPECT_EQ(fromPartner, chains);
    }
}

struct ChainCase {
    int targets;
    std::vector<int> sizes;
};

TEST_F(RainbowAbilityTest, ChainsAreTargetsOverTenRoundedHalfToEvenHeldBetweenOneAndFive) {
    const std::vector<ChainCase> cases = {
        {0, {0}},
        {3, {3}},
        {9, {9}},
        {14, {14}},
        {15, {7, 8}},
        {16, {8, 8}},
        {24, {12, 12}},
        {25, {12, 13}},
        {26, {8, 8, 10}},
        {34, {11, 11, 12}},
        {35, {8, 8, 8, 11}},
        {45, {11, 11, 11, 12}},
        {46, {9, 9, 9, 9, 10}},
        {51, {10, 10, 10, 10, 11}},
        {79, {15, 15, 15, 15, 19}},
    };
    for (const ChainCase& c : cases) {
        SCOPED_TRACE(c.targets);
        // The slice must not run past the end of m_ListBoard, so a new case cannot ask for more
        // targets than the board has cells.
        std::vector<Board*> targets(mgr->m_ListBoard.begin(), mgr->m_ListBoard.begin() + c.targets);
        // 15 gives 1.5 and rounds to 2, but 25 gives 2.5 and also rounds to 2, while 35 gives 3.5
        // and rounds to 4. No targets still make one empty chain. 79 would round to 8 and is held
        // at 5: four chains of 79 / 5 = 15 and a last one of 79 - 60 = 19.
        EXPECT_EQ(AbilityManager::RainbowChainCount(c.targets), static_cast<int>(c.sizes.size()));
        const std::vector<std::vector<Board*>> chains = AbilityManager::RainbowChains(targets);
        std::vector<int> sizes;
        std::vector<Board*> joined;
        for (const auto& chain : chains) {
            sizes.push_back(static_cast<int>(chain.size()));
            joined.insert(joined.end(), chain.begin(), chain.end());
        }
        EXPECT_EQ(sizes, c.sizes);
        EXPECT_EQ(joined, targets) << "every target once, in order";
    }
}

TEST_F(RainbowAbilityTest, FifteenTargetsBesidesThePartnerHopInChainsOfSevenAndEight) {
    // Sixteen red plain pieces (the partner among them) on a yellow board.
    Paint([](int x, int y) { return y < 2 && x < 8 ? ColorType::RED : ColorType::YELLOW; });
    // The partner is red too but is not one of the targets, so 15 pieces are changed: 15 / 2 = 7
    // for the first chain and the remaining 8 for the second. It does burst with them, which makes
    // the 16 hits at the end.
    Item* partner = At(3, 1)->m_item;
    partner->m_ItemType = ItemType::Line_Y;
    RainbowItem* rainbow = PutRainbow({3, 2});
    PieceSwap(partner, rainbow);
    Run(kEnough);
    // Follow each chain from the partner's cell: every hop leaves from where the last one landed.
    std::vector<int> lengths;
    for (const auto& f : flights.flights) {
        if (f.from != &At(3, 1)->gameObject())
            continue;
        int length = 1;
        // Looks for the hop that leaves from where the last one landed. A target is left at most
        // once, so the first match is the only one, and the walk ends at a target that nothing
        // leaves.
        for (engine::GameObject* at = f.to;;) {
            auto next = std::find_if(flights.flights.begin(), flights.flights.end(),
                                     [at](const auto& g) { return g.from == at; });
            if (next == flights.flights.end())
                break;
            at = next->to;
            ++length;
        }
        lengths.push_back(length);
        EXPECT_FLOAT_EQ(f.time, AbilityManager::RainbowHopTime);
    }
    // Sorted because the order in which the two chains start is not part of the check.
    std::sort(lengths.begin(), lengths.end());
    EXPECT_EQ(lengths, (std::vector<int>{7, 8}));
    EXPECT_EQ(hits.size(), 16u);
}

struct RainbowsCase {
    std::string name;
    Cell a, b;
};

TEST_F(RainbowAbilityTest, TwoRainbowsClearTheWholeBoardAndHoldTheMatchingUntilTheLastRing) {
    const std::vector<RainbowsCase> cases = {
        {"in the middle", {3, 4}, {4, 4}},
        {"in a corner", {1, 0}, {0, 0}},
        {"on the bottom row", {8, 7}, {8, 8}},
    };
    for (const RainbowsCase& c : cases) {
        SCOPED_TRACE(c.name);
        Paint([](int x, int) { return Stripe(x); });
        RainbowItem* a = PutRainbow(c.a);
        RainbowItem* b = PutRainbow(c.b);
        PieceSwap(a, b);
        Run(kEnough);
        // The expected set is 79 cells wherever the pair stands, so in the corner case the rings
        // have to reach the far side of the board as well.
        const Cells all = CellsWhere([&](int x, int y) { return Cell{x, y} != c.a && Cell{x, y} != c.b; });
        EXPECT_EQ(hits, all) << "every cell but the two rainbows, which are consumed";
        EXPECT_EQ(done, 1);
        EXPECT_NEAR(doneFrame, 54, 2) << "0.9 s";
        EXPECT_TRUE(hitsAtDone.empty()) << "the completion comes before the rings";
        EXPECT_FALSE(b->m_Board && b->m_Board->m_item == b) << "the second rainbow is consumed";
        EXPECT_TRUE(held.front());
        // held[99] is the flag after frame 100 and held[105] the one after frame 106, on either
        // side of frame 102, where 1.7 s falls. The completion near frame 54 must not release the
        // matching.
        EXPECT_TRUE(held[99]) << "still held at 1.67 s";
        EXPECT_FALSE(held[105]) << "released after the last ring (1.7 s)";
        EXPECT_EQ(mgr->SpecialEffectHolders, 0);
    }
}

struct RestartCase {
    std::string name;
    ItemType partner;  // None: the rainbow bursts alone
};

TEST_F(RainbowAbilityTest, StageRestartMidAbilityLeavesTheNewBoardUntouched) {
    const std::vector<RestartCase> cases = {
        {"during the chains of a line pair", ItemType::Line_X},
        {"during the change of a bomb pair", ItemType::Bomb},
        {"during the flights of a colour burst", ItemType::None},
        {"during the rings of two rainbows", ItemType::Rainbow},
    };
    for (const RestartCase& c : cases) {
        SCOPED_TRACE(c.name);
        Paint([](int x, int) { return Stripe(x); });
        mgr->m_AppearColor = {ColorType::RED};
        RainbowItem* rainbow = PutRainbow({4, 4});
        if (c.partner == ItemType::None) {
            rainbow->m_Board->IsItemBrusting = true;
            rainbow->Brust(Counter());
        } else if (c.partner == ItemType::Rainbow) {
            PieceSwap(rainbow, PutRainbow({3, 4}));
        } else {
            Item* stand = At(3, 4)->m_item;
            stand->m_ItemType = c.partner;
            PieceSwap(rainbow, stand);
        }
        // Frame 40 is after the first hops of the pairs, which start at frame 12, and amid the
        // comets of the colour burst, which leave near frame 30. Two rainbows need 60, because
        // their rings come only after the completion near frame 54.
        Run(c.partner == ItemType::Rainbow ? 60 : 40);
        abilities->StopAll();
        EXPECT_EQ(mgr->SpecialEffectHolders, 0) << "a stopped ability lets the matching go";
        // Paint has to follow StopAll: it clears what burst before the stop, so a hit or a changed
        // kind found after the next 400 frames can come only from an ability that went on running.
        Paint([](int x, int) { return Stripe(x); });
        Run(kEnough);
        EXPECT_TRUE(hits.empty());
        for (const auto& [cell, kind] : Kinds())
            EXPECT_EQ(kind, ItemType::Normal) << cell.first << "," << cell.second;
        EXPECT_EQ(mgr->SpecialEffectHolders, 0);
    }
}

}  // namespace
