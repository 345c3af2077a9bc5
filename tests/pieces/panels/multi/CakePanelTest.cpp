/*
 * Builds cakes of four quarters on 2 x 2 blocks of cells and checks how hits wear them down, when
 * the shared count sets off the blast and when a hit is refused. Hits go through the cell in the
 * first two tests and straight into the quarter's Brust in the last. The fixture's CakeRunner
 * takes the blast request and keeps its completion, so the first test can look at the spent cake
 * before it lets the blast finish.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MultiCellFixture.h"
#include "pieces/panels/multi/CakePanel.h"

namespace {

using paneltest::Answer;
using paneltest::Record;
using CakePanelTest = paneltest::MultiCellFixture;

constexpr PanelType kQuarters[] = {PanelType::Cake_A, PanelType::Cake_B, PanelType::Cake_C,
                                   PanelType::Cake_D};
// Offsets by quarter number, in step with kQuarters: 0 is top left, 1 top right, 2 bottom left, 3
// bottom right.
constexpr int kDx[] = {0, 1, 0, 1};
constexpr int kDy[] = {0, 0, 1, 1};

// Each quarter hit through its cell until it takes no more: what it keeps, what the cell keeps and
// whether the whole cake blows up.
TEST_F(CakePanelTest, QuartersTakeTheirLayersAndTheEighthHitStartsOneBlast) {
    struct Case {
        int defence;
        int takenPerQuarter;
        int defenceAfter;  // -1 spent and still shown, 0 removed by its cell
        bool blasts;
    };
    // Defence 3 takes two hits a quarter, 3 to 2 to -1, so four quarters give the 8 hits that
    // start a blast. Defence 2 goes to -1 on its first hit and defence 1 to 0, so those cakes stop
    // at 4.
    const Case cases[] = {{3, 2, -1, true}, {2, 1, -1, false}, {1, 1, 0, false}};
    int x0 = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE("defence " + std::to_string(c.defence));
        // The three cakes share the same recorders, so old entries must go before the counts below
        // can speak for one cake alone.
        runner->cakeBlasts.clear();
        runner->cakeDone.clear();
        multi->calls.clear();
        std::vector<CakePanel*> cake;
        for (int q = 0; q < 4; ++q) {
            Gen(kQuarters[q], x0 + kDx[q], kDy[q], c.defence);
            cake.push_back(At(x0 + kDx[q], kDy[q])->GetPanel<CakePanel>());
            ASSERT_NE(cake.back(), nullptr);
            EXPECT_TRUE(At(x0 + kDx[q], kDy[q])->IsCakeBoard);
            // The top-left quarter points at itself too; the cake's hit count is read from it
            // further down.
            EXPECT_EQ(cake.back()->CakePanel_A, cake.front());
        }
        for (int q = 0; q < 4; ++q)
            for (int hit = 0; hit < 3; ++hit)  // one more than any quarter takes
                HitCell(x0 + kDx[q], kDy[q]);
        // A hit that is taken shows one effect and a refused one shows none: 4 x 2 = 8 for defence
        // 3, 4 x 1 = 4 for the others.
        EXPECT_EQ(static_cast<int>(MultiVariants("Cake").size()), 4 * c.takenPerQuarter);
        EXPECT_EQ(reports.size(), static_cast<size_t>(0)) << "a cake quarter is no goal of its own";
        reports.clear();
        for (int q = 0; q < 4; ++q) {
            Board* cell = At(x0 + kDx[q], kDy[q]);
            EXPECT_EQ(Lists(cell, cake[static_cast<size_t>(q)]), c.defenceAfter != 0);
            EXPECT_EQ(cake[static_cast<size_t>(q)]->Defence, c.defenceAfter);
        }
        ASSERT_EQ(runner->cakeBlasts.size(), c.blasts ? 1u : 0u);
        if (c.blasts) {
            EXPECT_EQ(runner->cakeBlasts.front(), At(x0, 0));
            EXPECT_EQ(cake.front()->CakeBrustCnt, CakePanel::kHitsToBlast);
            // Finishes the blast by hand, as the runner only stored the completion. Until now the
            // cells still listed their spent quarters; this call is what clears them.
            runner->cakeDone.front()();
            for (int q = 0; q < 4; ++q) {
                EXPECT_EQ(At(x0 + kDx[q], kDy[q])->GetPanel<CakePanel>(), nullptr);
                EXPECT_FALSE(At(x0 + kDx[q], kDy[q])->IsCakeBoard);
                EXPECT_FALSE(cake[static_cast<size_t>(q)]->gameObject().ActiveSelf());
            }
        }
        // Moves past this cake's two columns and leaves one free: the cakes start at x = 0, 3 and
        // 6.
        x0 += 3;
    }
}

// The top-left quarter eaten first still lets the other quarters count towards the blast.
TEST_F(CakePanelTest, TheCountOutlivesAnEatenTopLeftQuarter) {
    // With defence 1 this quarter leaves its cell on the first hit, while the other three can take
    // two hits each.
    Gen(PanelType::Cake_A, 4, 4, 1);
    for (int q = 1; q < 4; ++q)
        Gen(kQuarters[q], 4 + kDx[q], 4 + kDy[q], 3);
    HitCell(4, 4);
    ASSERT_EQ(At(4, 4)->GetPanel<CakePanel>(), nullptr);
    for (int q = 1; q < 4; ++q)
        for (int hit = 0; hit < 2; ++hit)
            HitCell(4 + kDx[q], 4 + kDy[q]);
    // 1 + 3 x 2 hits: one short of the blast.
    EXPECT_TRUE(runner->cakeBlasts.empty());
}

TEST_F(CakePanelTest, ASideHitIsRefusedOnlyWhileACakeBlastRuns) {
    for (int q = 0; q < 4; ++q)
        Gen(kQuarters[q], 2 + kDx[q], 2 + kDy[q], 3);
    auto* quarter = At(2, 2)->GetPanel<CakePanel>();
    struct Case {
        bool guard;
        Board* from;
        bool taken;
    };
    // Only a raised guard together with a neighbour cell refuses the hit; with either one missing
    // it is taken.
    const Case cases[] = {{true, At(1, 2), false}, {true, nullptr, true}, {false, At(1, 2), true}};
    int defence = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.guard) + " side " + std::to_string(c.from != nullptr));
        if (defence < 2) {
            quarter->Init(At(2, 2), PanelType::Cake_A, 3, 0, "");
            defence = 3;
        }
        paneltest::CakeRunner::HoldGuard(c.guard);
        Answer answer;
        quarter->Brust(c.from, Record(answer));
        // No frame runs between the hit and this check, so Brust must answer before it returns,
        // whether it takes the hit or not.
        EXPECT_EQ(answer.calls, 1);
        EXPECT_EQ(answer.taken, c.taken);
        defence -= c.taken ? 1 : 0;
        // The local count's 1 is the panel's -1: after the three rows the count is 3, 2 and 1, and
        // the panel shows 3, 2 and -1.
        EXPECT_EQ(quarter->Defence, defence == 1 ? -1 : defence);
        if (defence == 1)
            defence = 0;
    }
    paneltest::CakeRunner::HoldGuard(false);
    // The quarter is at -1 by now. A spent quarter refuses the hit but still answers once, so a
    // caller waiting for the answer is not left hanging.
    Answer spent;
    quarter->Brust(nullptr, Record(spent));
    EXPECT_EQ(spent.calls, 1);
    EXPECT_FALSE(spent.taken);
}

}  // namespace
