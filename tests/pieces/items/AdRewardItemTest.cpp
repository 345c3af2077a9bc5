/*
 * Drives AdReward_Item with reward numbers 0 to 4 and with numbers outside that range, then reads
 * the outcome from the cells. Each reward is followed by Settle before the checks, because the
 * changed piece needs frames to reach its cell.
 */
#include <gtest/gtest.h>

#include "ItemFixture.h"

namespace {

using itemtest::ItemFixture;

class AdRewardItemTest : public ItemFixture {
  protected:
    // Long enough for the granted piece's flight to its cell.
    void Settle() { Steps(120); }
};

TEST_F(AdRewardItemTest, EachRewardTurnsThePlainPieceIntoItsKind) {
    const struct {
        int item;
        ItemType type;
        ColorType color;
    } cases[] = {
        {0, ItemType::Line_X, ColorType::GREEN}, {1, ItemType::Line_Y, ColorType::GREEN},
        {2, ItemType::Line_C, ColorType::GREEN}, {3, ItemType::Bomb, ColorType::GREEN},
        {4, ItemType::Rainbow, ColorType::None},
    };
    // The reward number doubles as the column, so each case gets a fresh cell. Reward 2 works on
    // (2, 4) while (0, 4) and (1, 4) already hold line pieces, which leaves one plain candy to be
    // picked.
    for (const auto& c : cases) {
        Board* cell = Cell(c.item, 4);
        Place(ItemType::Normal, ColorType::GREEN, c.item, 4);
        match->AdReward_Item(c.item);
        Settle();
        ASSERT_NE(cell->m_item, nullptr) << c.item;
        EXPECT_EQ(cell->m_item->m_ItemType, c.type) << c.item;
        EXPECT_EQ(cell->m_item->m_Color, c.color) << c.item;
        EXPECT_FALSE(cell->IsItemBrusting || cell->IsDropAnim) << c.item;
    }
}

TEST_F(AdRewardItemTest, NothingChangesForAnUnknownRewardOrWithoutAPlainPiece) {
    Place(ItemType::Normal, ColorType::BLUE, 2, 2);
    Place(ItemType::Bomb, ColorType::RED, 6, 6);
    for (int item : {-1, 5, 40}) {
        match->AdReward_Item(item);
        Settle();
        EXPECT_EQ(Cell(2, 2)->m_item->m_ItemType, ItemType::Normal) << item;
    }

    // With the blue candy gone only the bomb is left, so even the valid reward 0 has no plain
    // piece to turn.
    Cell(2, 2)->ItemDestroy();
    match->AdReward_Item(0);
    Settle();
    EXPECT_EQ(Cell(2, 2)->m_item, nullptr);
    EXPECT_EQ(Cell(6, 6)->m_item->m_ItemType, ItemType::Bomb);
}

}  // namespace
