/*
 * Checks the timed blasts of the cake panel, the jelly monster and the ghost by starting one on a
 * prepared 9 x 9 board, stepping frames and reading what was recorded. Paint lays the pieces, an
 * ability or a piece's burst starts with Counter() as its completion, and Run advances the clock;
 * the records then tell which cells burst, when the matching was held and when the burst ended.
 * Times are counted in frames, 18 of them to 0.3 s. GhostTest adds real candies and a ghost at (4,
 * 4) to the same fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "ButterflyTestKit.h"
#include "pieces/items/GhostItem.h"
#include "pieces/items/NormalItem.h"

namespace {

using butterflytest::Cell;
using butterflytest::Cells;

// Its board must not match by itself: a burst from an ordinary match would land in the same
// records as the blast under test.
class BlastAbilityTest : public butterflytest::ButterflyBoard {
  protected:
    // Three colours laid so that no three in a line or square match once the Matching step runs.
    static ColorType NoMatch(int x, int y) { return static_cast<ColorType>(1 + (x + 2 * y) % 3); }

    // Lays a cake as four panels in a 2 x 2 block: i % 2 picks the column and i / 2 the row, so i
    // = 2 puts Cake_C at (x, y + 1). The top-left cell can be at most (7, 7) to keep the block on
    // the board.
    void Cake(Cell topLeft) {
        const auto [x, y] = topLeft;
        const PanelType parts[] = {PanelType::Cake_A, PanelType::Cake_B, PanelType::Cake_C,
                                   PanelType::Cake_D};
        for (int i = 0; i < 4; ++i)
            At(x + i % 2, y + i / 2)->GenPanel(parts[i], 8, 0, "");
    }
    // Has to name the same block as Cake(), since the cake test subtracts these cells from the
    // expected hits.
    Cells CakeCells(Cell topLeft) const {
        const auto [x, y] = topLeft;
        return {{x, y}, {x + 1, y}, {x, y + 1}, {x + 1, y + 1}};
    }
    // Covers the whole board, a cell the test jammed itself included, so the caller has to take
    // that one out before comparing.
    Cells Jammed() const {
        return CellsWhere([this](int x, int y) { return At(x, y)->IsJamBoard; });
    }
    // Steps frames and records, after each, whether cake parts refuse neighbour hits.
    void RunWatching(int n) {
        // One frame per Run call, because the guard is sampled between frames; a single Run(n)
        // would show only its last state.
        for (int i = 0; i < n; ++i) {
            Run(1);
            cakeGuard.push_back(AbilityRunner::CakePanelAbility());
        }
    }
    int FrameOf(int x, int y) { return burstFrame[Cell{x, y}]; }
    // Entry i is the state after i + 1 frames of RunWatching, so cakeGuard[20] belongs to frame
    // 21.
    std::vector<bool> cakeGuard;
};

// The blast starts from the cake at (3, 3), whose block spans 3 to 4, so the rings lie 1, 2, 3 and
// 4 cells outside it. Each ring comes 9 frames after the one before: (2, 2) at 18, (0, 0) at 36,
// (8, 8) at 45. The second cake shows that other cakes are neither hit nor jammed.
TEST_F(BlastAbilityTest, CakeBlastRingsTheWholeBoardBesideTheCakesAndHoldsTheMatching) {
    for (bool jam : {false, true}) {
        SCOPED_TRACE(jam ? "cake on jam" : "plain cake");
        Paint(NoMatch);
        cakeGuard.clear();
        Cake({3, 3});
        Cake({6, 6});
        At(3, 3)->IsJamBoard = jam;
        abilities->Ability_CakePanel(At(3, 3), Counter());
        RunWatching(100);
        Cells expected = CellsWhere([](int, int) { return true; });
        for (Cell c : CakeCells({3, 3}))
            expected.erase(c);
        for (Cell c : CakeCells({6, 6}))
            expected.erase(c);
        EXPECT_EQ(hits, expected) << "every cell but the cakes'";
        EXPECT_EQ(done, 1);
        EXPECT_NEAR(doneFrame, 18, 1) << "0.3 s";
        // Empty although the first ring falls at the same time: the completion runs before the
        // ring is hit.
        EXPECT_TRUE(hitsAtDone.empty());
        EXPECT_NEAR(FrameOf(2, 2), 18, 1) << "the first ring with the completion";
        EXPECT_NEAR(FrameOf(0, 0), 18 + 2 * 9, 1) << "the third ring 0.3 s later";
        EXPECT_NEAR(FrameOf(8, 8), 18 + 3 * 9, 1);
        EXPECT_TRUE(held.front());
        // Index 78 is frame 79, about 1.32 s, and index 83 is frame 84, 1.4 s; the gap lets the
        // end of the hold shift by a few frames.
        EXPECT_TRUE(held[78]) << "held to 1.3 s";
        EXPECT_FALSE(held[83]) << "free by 1.4 s";
        EXPECT_FALSE(cakeGuard.front()) << "cakes take neighbour hits until the completion";
        EXPECT_TRUE(cakeGuard[20]);
        EXPECT_FALSE(cakeGuard.back());
        Cells jammed = Jammed();
        // The test put this jam there itself. Apart from it, the spread has to reach exactly the
        // hit cells.
        jammed.erase({3, 3});
        EXPECT_EQ(jammed, jam ? expected : Cells{});
    }
}

// One landing at (8, 4). With a next piece the completion runs inside the call and the landing
// piece is spared; otherwise that piece bursts and the completion takes 15 frames, 0.25 s.
struct JellyCase {
    std::string name;
    bool haveNext;    // the landing piece turns into a next piece
    bool matching;    // the match already plays its Matching step
    int doneFrame;    // 0: at once
    bool landingHit;  // the landing piece bursts
};

// The landing cell is on the right edge, so only five of its eight neighbours exist. Its own burst
// is checked apart and then erased, which lets one expected ring serve all three cases.
TEST_F(BlastAbilityTest, JellyMonsterLandingBurstsItsRingAndEndsOnTheMatchingStep) {
    const std::vector<JellyCase> cases = {
        {"onto a piece with a next piece", true, false, 0, false},
        {"onto a plain piece, from the Wait step", false, false, 15, true},
        {"onto a plain piece during the Matching step", false, true, 15, true},
    };
    for (const JellyCase& c : cases) {
        SCOPED_TRACE(c.name);
        Paint(NoMatch);
        mgr->SetStep(c.matching ? StepType::Matching : StepType::Wait);
        Board* landing = At(8, 4);
        Item* piece = landing->m_item;
        piece->HaveNextItem = c.haveNext;
        abilities->Ability_JellyMon(landing, 1, Counter());
        EXPECT_EQ(draws.smoke, 1);
        draws.smoke = 0;
        // Checked before a frame has run, which tells a completion made inside the call from one
        // that waits.
        EXPECT_EQ(done, c.doneFrame == 0 ? 1 : 0);
        Run(1);
        EXPECT_EQ(hits.count({8, 4}) > 0, c.landingHit);
        hits.erase({8, 4});
        EXPECT_EQ(hits, (Cells{{7, 3}, {8, 3}, {7, 4}, {7, 5}, {8, 5}})) << "the ring, all in one frame";
        Run(40);
        EXPECT_EQ(done, 1);
        EXPECT_NEAR(doneFrame, c.doneFrame, 1);
        EXPECT_EQ(held.front(), !c.haveNext) << "held while the landing piece bursts";
        // Holds are counted, so one that was not given back would go on blocking the matching.
        EXPECT_EQ(mgr->SpecialEffectHolders, 0);
        EXPECT_EQ(landing->m_NextItemType, ItemType::None);
        if (!c.haveNext) {
            EXPECT_EQ(landing->m_item, piece) << "the burst landing piece stays hidden for the jelly monster";
        }
    }
}

// With no piece to turn, a next kind must not be left on the cell even before the first frame. The
// completion still has to come, here within five frames.
TEST_F(BlastAbilityTest, JellyMonsterOnAnEmptyCellLeavesNoPendingNextKind) {
    At(4, 4)->ItemDestroy();
    abilities->Ability_JellyMon(At(4, 4), 1, Counter());
    EXPECT_EQ(At(4, 4)->m_NextItemType, ItemType::None) << "a later burst there must not keep its piece";
    Run(5);
    EXPECT_EQ(done, 1);
}

// The recording pieces of the painted board are not taken as ghost targets, as the case with no
// plain piece shows, so `plain` decides which cells can become bombs.
class GhostTest : public BlastAbilityTest {
  protected:
    // A board of recording pieces with plain candies at `plain`, and the ghost at (4, 4).
    GhostItem* Setup(const std::vector<Cell>& plain) {
        Paint(NoMatch);
        for (Cell c : plain)
            candies.push_back(PutPiece<NormalItem>(c, ItemType::Normal, ColorType::BLUE));
        // Placed last, so the ghost replaces whatever stood at (4, 4); `plain` should not name
        // that cell.
        return PutPiece<GhostItem>({4, 4}, ItemType::Ghost, ColorType::None);
    }
    // The cells that hold a bomb made by the ghost.
    Cells Bombs() const {
        // Setup puts no bomb down, so a bomb found here came from the ghost. A cell may hold no
        // piece, hence the null check.
        return CellsWhere([this](int x, int y) {
            const Item* i = At(x, y)->m_item;
            return i && i->m_ItemType == ItemType::Bomb;
        });
    }
    std::vector<Item*> candies;
};

// `bombs` is the size of `plain` capped at three.
struct GhostCase {
    std::string name;
    std::vector<Cell> plain;
    size_t bombs;
};

// One clock runs from Brust: targets are drawn at 18 frames, turn into bombs at 66 and go off at
// 84, and the completion comes at 114. Run(70) stops between the second and third, Run(20) gets to
// 90 and Run(30) to 120.
TEST_F(GhostTest, GhostTurnsUpToThreePlainPiecesIntoBombsAndEndsAfter1_9Seconds) {
    const std::vector<GhostCase> cases = {
        {"no plain piece", {}, 0},
        {"two plain pieces", {{0, 0}, {8, 8}}, 2},
        {"five plain pieces", {{0, 0}, {8, 8}, {2, 7}, {6, 1}, {5, 5}}, 3},
    };
    for (const GhostCase& c : cases) {
        SCOPED_TRACE(c.name);
        candies.clear();
        GhostItem* ghost = Setup(c.plain);
        draws.ghosts.clear();
        ghost->m_Board->IsItemBrusting = true;
        ghost->Brust(Counter());
        EXPECT_NEAR(ghost->transform().Position().z, At(4, 4)->transform().Position().z - 2.5f, 1e-4f);
        Run(70);
        ASSERT_EQ(draws.ghosts.size(), c.bombs);
        // A set drops repeats, so its size equals the number of draws only if no piece was chosen
        // twice.
        std::set<engine::GameObject*> targets;
        for (const auto& g : draws.ghosts) {
            EXPECT_EQ(g.start, &ghost->gameObject());
            EXPECT_NEAR(g.frame, 18, 1) << "after the 0.3 s rise";
            targets.insert(g.end);
        }
        EXPECT_EQ(targets.size(), c.bombs) << "distinct pieces";
        // Copied while the bombs still stand, for the check of their burst frames after the next
        // run.
        const Cells bombs = Bombs();
        EXPECT_EQ(bombs.size(), c.bombs) << "made at 1.1 s";
        EXPECT_TRUE(hits.empty()) << "they go off 0.3 s later";
        Run(20);
        for (Cell b : bombs)
            EXPECT_NEAR(burstFrame[b], 84, 1) << "1.4 s";
        EXPECT_EQ(done, 0);
        Run(30);
        EXPECT_EQ(done, 1);
        EXPECT_NEAR(doneFrame, 114, 1) << "1.9 s";
        EXPECT_TRUE(held[112]);
        EXPECT_FALSE(held.back());
    }
}

// The partner bursts inside the call, before a frame has run, while the bombs keep their usual
// delay.
TEST_F(GhostTest, SwappedGhostBurstsItsPartnerAtOnceAndSparesPiecesThatLeft) {
    GhostItem* ghost = Setup({{0, 0}, {8, 8}});
    Item* partner = At(4, 5)->m_item;
    Item::Swap_A = partner;  // the other pressed it: the ghost still combines
    Item::Swap_B = ghost;
    ghost->m_Board->IsItemBrusting = true;
    ghost->CombineBrust(partner->m_ItemType, Counter());
    EXPECT_EQ(hits, (Cells{{4, 5}}));
    // Frame 30 lies between the choice of targets near 18 and their turn into bombs near 66, so
    // (8, 8) is already chosen when its piece is replaced.
    Run(30);
    At(8, 8)->GenItem(ItemType::Normal, ColorType::RED, false, false);  // another piece fell in
    Run(90);
    EXPECT_FALSE(At(8, 8)->m_item && At(8, 8)->m_item->m_ItemType == ItemType::Bomb);
    EXPECT_TRUE(hits.count({0, 0})) << "the piece still there became a bomb and went off";
    EXPECT_EQ(done, 1);
}

// The spread comes 0.8 s after the bombs are made at 1.1 s. Frame 100 is past their blast at 84
// but before 114, so the blast itself must not have brought the jam; frame 120 is past both.
TEST_F(GhostTest, GhostOnJamSpreadsJamOntoEachBomb0_8SecondsLater) {
    Setup({{0, 0}, {8, 8}});
    GhostItem* ghost = static_cast<GhostItem*>(At(4, 4)->m_item);
    At(4, 4)->IsJamBoard = true;
    ghost->m_Board->IsItemBrusting = true;
    ghost->Brust(Counter());
    Run(100);
    EXPECT_FALSE(At(0, 0)->IsJamBoard) << "not before 1.9 s";
    Run(20);
    EXPECT_TRUE(At(0, 0)->IsJamBoard);
    EXPECT_TRUE(At(8, 8)->IsJamBoard);
}

// The hold is a count, so a blast that ends takes back only its own. The ghost holds for 114
// frames even with no targets; the cake starts at 30 and ends 81 frames later, at 111. Frame 113
// falls between the two ends and frame 117 after both. The null completions show that a blast may
// be started without one.
TEST_F(GhostTest, OverlappingLongBlastsHoldTheMatchingUntilTheLastEnds) {
    GhostItem* ghost = Setup({});
    Cake({0, 0});
    ghost->m_Board->IsItemBrusting = true;
    ghost->Brust(nullptr);
    Run(30);
    abilities->Ability_CakePanel(At(0, 0), nullptr);  // 1.35 s from 0.5 s: ends before the ghost
    Run(1);
    EXPECT_EQ(mgr->SpecialEffectHolders, 2);
    Run(82);  // 1.9 s in: the cake is over, the ghost is not
    EXPECT_EQ(mgr->SpecialEffectHolders, 1);
    EXPECT_TRUE(mgr->SpecialEffect());
    Run(4);
    EXPECT_FALSE(mgr->SpecialEffect());
}

// An inactive AbilityManager cannot carry out the timed part, so the completion has to come inside
// the call, before any frame is stepped.
TEST_F(GhostTest, GhostTakesEveryPartnerAndEndsAtOnceWithoutARunner) {
    GhostItem* ghost = Setup({});
    for (ItemType t :
         {ItemType::None, ItemType::Normal, ItemType::Rainbow, ItemType::Butterfly, ItemType::Key})
        EXPECT_TRUE(ghost->CheckCombine(t)) << static_cast<int>(t);
    abilities->gameObject().SetActive(false);
    ghost->Brust(Counter());
    EXPECT_EQ(done, 1) << "a runner that cannot run still ends the burst";
}

// The ghost's targets: up to three distinct cells, also from a list that repeats its cells.
TEST_F(BlastAbilityTest, GhostTargetsAreDistinctAndTheDrawEnds) {
    // The last list has five entries but only two cells, so a draw that kept going until it had
    // three distinct ones would never finish.
    const struct {
        std::vector<Board*> candidates;
        size_t chosen;
    } cases[] = {
        {{At(0, 0), At(1, 0)}, 2},
        {{At(0, 0), At(1, 0), At(2, 0), At(3, 0), At(4, 0)}, 3},
        {{At(0, 0), At(1, 0), At(0, 0), At(1, 0), At(0, 0)}, 2},
    };
    for (const auto& c : cases) {
        const std::vector<Board*> chosen = AbilityManager::GhostTargetBoards(c.candidates);
        ASSERT_EQ(chosen.size(), c.chosen);
        for (size_t i = 0; i < chosen.size(); ++i)
            for (size_t j = i + 1; j < chosen.size(); ++j)
                EXPECT_NE(chosen[i], chosen[j]);
    }
}

}  // namespace
