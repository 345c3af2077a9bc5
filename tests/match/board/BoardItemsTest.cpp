/*
 * Follows a single piece through its life on a cell: made by GenItem or CreateItem, grown from a
 * fifth of its size, replaced, destroyed and handed out again. GenItem puts the piece into the
 * cell, and its two flags choose between growing in place and starting one cell away, where
 * m_CreateAnim stays up until the piece is full size. CreateItem leaves the cell's own piece
 * alone. Time passes through Frames, so the frame counts decide what the checks see.
 */
#include "BoardTestKit.h"

namespace {

using namespace boardtest;

// 0.2 s are 12 frames; one more makes sure the scale-in has ended.
constexpr int kGrowFrames = 13;  // a little over the 0.2 s scale-in at 60 frames per second

TEST_F(BoardTest, ANewPieceScalesInOnItsCell) {
    Frames(1);
    Board* b = At(3, 4);
    Item* item = b->GenItem(ItemType::Bomb, ColorType::GREEN, false, true);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(b->m_item, item);
    EXPECT_EQ(item->m_Board, b);
    EXPECT_EQ(item->m_ItemType, ItemType::Bomb);
    EXPECT_EQ(item->m_Color, ColorType::GREEN);
    ExpectNear(item->transform().Position(), b->GetBoardPos());
    ExpectNear(item->transform().LocalScale(), {0.2f, 0.2f, 0.2f});
    EXPECT_FALSE(item->m_CreateAnim);
    Frames(6);
    EXPECT_GT(item->transform().LocalScale().x, 0.2f);
    EXPECT_LT(item->transform().LocalScale().x, 1.f);
    Frames(kGrowFrames - 6);
    ExpectNear(item->transform().LocalScale(), {1, 1, 1});
}

TEST_F(BoardTest, AFallingNewPieceStartsOneCellTowardsItsSourceAndHoldsItsFallUntilGrown) {
    // The direction names the side the piece comes from, so U starts it 0.72, one cell, above the
    // target.
    const std::pair<DROP_DIR, engine::Vec3> cases[] = {
        {DROP_DIR::U, {0, 0.72f, 0}},
        {DROP_DIR::D, {0, -0.72f, 0}},
        {DROP_DIR::L, {-0.72f, 0, 0}},
        {DROP_DIR::R, {0.72f, 0, 0}},
    };
    Frames(1);
    for (const auto& [dir, offset] : cases) {
        SCOPED_TRACE(static_cast<int>(dir));
        stage.DropDirs[MatchDefine::Index(4, 4)] = {dir};
        Board* b = At(4, 4);
        // Init picks up the changed direction for this one cell; the other cells are not set up
        // again.
        b->Init(4, 4, &stage);
        Item* item = b->GenItem(ItemType::Normal, ColorType::RED, true, false);
        ASSERT_NE(item, nullptr);
        ExpectNear(item->transform().Position(), b->GetBoardPos() + offset);
        EXPECT_TRUE(item->m_CreateAnim);
        // Ten frames are about 0.17 s, still inside the scale-in, so the fall is held; three more
        // go past its end.
        Frames(kGrowFrames - 3);
        EXPECT_TRUE(item->m_CreateAnim);
        Frames(3);
        EXPECT_FALSE(item->m_CreateAnim);
        ExpectNear(item->transform().LocalScale(), {1, 1, 1});
    }
}

TEST_F(BoardTest, AReplacedPieceReportsItsGoalExceptABearTurnedPlain) {
    const struct {
        ItemType old, next;
        int missions;
    } cases[] = {
        {ItemType::Normal, ItemType::Bomb, 1},
        {ItemType::JellyBear, ItemType::Normal, 0},
        {ItemType::JellyBear, ItemType::Line_X, 1},
        {ItemType::Mystery, ItemType::Normal, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.old));
        Board* b = At(2, 7);
        auto* old = static_cast<FakeItem*>(b->GenItem(c.old, ColorType::BLUE, false, false));
        ASSERT_NE(old, nullptr);
        // Pieces are reused, so an object may bring counts from an earlier case; both start again
        // from 0 here.
        old->missionCalls = old->destroyCalls = 0;
        // Raised on purpose: the replacement has to lower it, or the new piece would be taken for
        // one still falling.
        b->IsDropAnim = true;
        Item* next = b->GenItem(c.next, ColorType::BLUE, false, false);
        EXPECT_EQ(old->missionCalls, c.missions);
        EXPECT_EQ(old->destroyCalls, 1);
        EXPECT_EQ(b->m_item, next);
        EXPECT_EQ(next->m_ItemType, c.next);
        EXPECT_FALSE(b->IsDropAnim);
    }
}

TEST_F(BoardTest, NoPieceIsMadeForNoneOrWithoutATemplateOrMaker) {
    Board* b = At(0, 0);
    Item* plain = Put(0, 0, ColorType::RED);
    EXPECT_EQ(b->GenItem(ItemType::None, ColorType::RED, false, false), nullptr);
    // None is refused without touching the piece on the cell.
    EXPECT_EQ(b->m_item, plain);
    items->missing = {ItemType::Key};
    EXPECT_EQ(b->GenItem(ItemType::Key, ColorType::None, true, false), nullptr);
    EXPECT_EQ(b->CreateItem(ItemType::Key, ColorType::None), nullptr);
    items.reset();
    EXPECT_EQ(At(1, 1)->GenItem(ItemType::Normal, ColorType::RED, false, false), nullptr);
    EXPECT_EQ(At(1, 1)->m_item, nullptr);
}

TEST_F(BoardTest, CreateItemMakesAPieceForTheCellWithoutPuttingItThere) {
    Board* b = At(8, 1);
    Item* onCell = Put(8, 1, ColorType::YELLOW);
    Item* flight = b->CreateItem(ItemType::Rainbow, ColorType::None);
    ASSERT_NE(flight, nullptr);
    EXPECT_NE(flight, onCell);
    EXPECT_EQ(b->m_item, onCell);
    EXPECT_EQ(flight->m_Board, b);
    EXPECT_EQ(flight->m_ItemType, ItemType::Rainbow);
    ExpectNear(flight->transform().Position(), b->GetBoardPos());
}

TEST_F(BoardTest, ItemDestroyEmptiesTheCellOnce) {
    Board* b = At(5, 2);
    FakeItem* item = Put(5, 2, ColorType::PURPLE);
    b->IsDropAnim = true;
    b->ItemDestroy();
    b->ItemDestroy();
    EXPECT_EQ(b->m_item, nullptr);
    EXPECT_FALSE(b->IsDropAnim);
    // The object is switched off and kept for reuse, so its counter can still be read after the
    // cell let go of it.
    EXPECT_EQ(item->destroyCalls, 1);
    EXPECT_FALSE(item->gameObject().ActiveSelf());
}

TEST_F(BoardTest, AReusedPieceDropsTheScaleInOfItsEarlierLife) {
    Frames(1);
    Item* first = At(1, 1)->GenItem(ItemType::Normal, ColorType::RED, true, false);
    Frames(6);
    At(1, 1)->ItemDestroy();
    Item* again = At(6, 6)->GenItem(ItemType::Normal, ColorType::GREEN, true, false);
    ASSERT_EQ(again, first);  // the maker handed out the idle object again
    // The earlier scale-in would have ended here and let the piece fall while still small.
    Frames(kGrowFrames - 6);
    // Seven more frames make 13 since the first piece was made but 7 since the second, so the
    // growth must still be running.
    EXPECT_TRUE(again->m_CreateAnim);
    EXPECT_LT(again->transform().LocalScale().x, 1.f);
    Frames(6);
    EXPECT_FALSE(again->m_CreateAnim);
    ExpectNear(again->transform().LocalScale(), {1, 1, 1});
}

}  // namespace
