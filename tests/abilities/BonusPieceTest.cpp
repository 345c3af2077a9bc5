/*
 * Bursts bonus crosses and bonus bombs on a painted board and checks which cells they hit, at
 * which frame, and when the piece reports its burst as done. The table test places a piece through
 * PutBonus, marks its cell as bursting, calls Brust directly and runs 40 frames, after which the
 * recorded hits and effects are compared with the case. The second test runs no frames, since it
 * asks for scores and partners alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ButterflyTestKit.h"
#include "pieces/items/BonusBombItem.h"
#include "pieces/items/BonusCrossItem.h"

namespace {

using butterflytest::Cell;
using butterflytest::Cells;

class BonusPieceTest : public butterflytest::ButterflyBoard {
  protected:
    Item* PutBonus(Cell at, ItemType type) {
        if (type == ItemType::BonusCross)
            return PutPiece<BonusCrossItem>(at, type, ColorType::None);
        return PutPiece<BonusBombItem>(at, type, ColorType::None);
    }
};

struct BonusCase {
    std::string name;
    ItemType type;
    Cell at;
    Cells area;
    int hitFrame;   // when the area bursts
    int doneFrame;  // when the piece ends its burst
    // A cross asks its own cell four times even in a corner, where just one diagonal neighbour is
    // left on the board; a bomb does not ask it at all.
    int ownHits;    // hits its own top panel takes from the ability
};

TEST_F(BonusPieceTest, BonusPiecesBurstTheirCellsAndEndTheirBurstOnTime) {
    const std::vector<BonusCase> cases = {
        {"cross in the middle", ItemType::BonusCross, {4, 4}, {{3, 3}, {5, 3}, {3, 5}, {5, 5}}, 3, 1, 4},
        {"cross in a corner", ItemType::BonusCross, {0, 0}, {{1, 1}}, 3, 1, 4},
        {"bomb in the middle", ItemType::BonusBomb, {4, 4}, {{4, 3}, {4, 5}, {3, 4}, {5, 4}}, 18, 18, 0},
        {"bomb by the left edge", ItemType::BonusBomb, {0, 4}, {{0, 3}, {0, 5}, {1, 4}}, 18, 18, 0},
    };
    for (const BonusCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Neighbours in a row or column differ in colour: (4, 4) gets 1 + 12 % 3 = 1, (5, 4) gets
        // 2 and (4, 5) gets 3, so the painting itself holds no match.
        Paint([](int x, int y) { return static_cast<ColorType>(1 + (x + 2 * y) % 3); });
        draws.bombs.clear();
        draws.bonusCross = 0;
        Board* cell = At(c.at);
        Item* bonus = PutBonus(c.at, c.type);
        panels->switches[PanelType::Bread_Block].arount = false;  // only direct hits count
        cell->GenPanel(PanelType::Bread_Block, 10, 0, "");
        auto* top = static_cast<boardtest::FakePanel*>(cell->m_listPanel.back());
        cell->IsItemBrusting = true;  // the cell's own burst hands the piece over
        bonus->Brust(Counter());
        Run(40);
        EXPECT_EQ(hits, c.area);
        for (Cell hit : c.area)
            EXPECT_NEAR(burstFrame[hit], c.hitFrame, 1);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(doneFrame, c.doneFrame);
        EXPECT_EQ(top->hits, c.ownHits) << "each ask on its own bursting cell hits its panel";
        if (c.type == ItemType::BonusBomb) {
            ASSERT_EQ(draws.bombs.size(), 1u);
            EXPECT_EQ(draws.bombs[0], AbilityManager::BonusBombColor);
        } else {
            EXPECT_EQ(draws.bonusCross, 1);
        }
    }
}

TEST_F(BonusPieceTest, BonusBurstsScoreTheirStageCounterInTheOrderTheyComplete) {
    Item* cross = PutBonus({1, 1}, ItemType::BonusCross);
    Item* bomb = PutBonus({5, 5}, ItemType::BonusBomb);
    cross->DestoryScore = bomb->DestoryScore = 100;
    mgr->BonusComboCnt = 1;
    // Each call multiplies 100 by the counter and then raises the counter by one: 100 at 1, 200 at
    // 2, 300 at 3, which leaves 4.
    EXPECT_EQ(cross->GetDestoryScore(false), 100);
    EXPECT_EQ(bomb->GetDestoryScore(true), 200) << "combo plays no part";
    EXPECT_EQ(cross->GetDestoryScore(false), 300);
    EXPECT_EQ(mgr->BonusComboCnt, 4);
    for (ItemType partner : {ItemType::Normal, ItemType::Bomb, ItemType::Rainbow})
        EXPECT_FALSE(bomb->CheckCombine(partner));
}

}  // namespace
