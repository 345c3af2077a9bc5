/*
 * Covers what the pieces share: taking a colour and its look, turning pointer events into clicks,
 * swaps and drops, and the landing and falling animations. The touch tests call the pointer
 * handlers directly and collect what comes out through the static hooks of Item. The animation
 * tests step the engine frame by frame and read the transform, so their limits are counted in
 * frames of a sixtieth of a second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "ItemFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/PointerEvent.h"
#include "pieces/ToolUseDisplay.h"

namespace {

using itemtest::ItemFixture;

const engine::Sprite* Look(const char* name) {
    return engine::SpriteStore::Find(name);
}

// Rnd must be resolved to one of the stage's colours during Init and never be stored as it is.
// Looks start at the first real colour, hence index colour minus one: green, the third colour,
// takes look 2. Forty draws make it all but certain that both colours turn up.
TEST_F(ItemFixture, ItemInitWithRndTakesAColourOfTheStageAndItsLook) {
    match->m_AppearColor = {ColorType::GREEN, ColorType::PURPLE};
    Item* item = Place(ItemType::Normal, ColorType::RED, 0, 0);
    ASSERT_NE(item, nullptr);
    std::set<ColorType> seen;
    for (int i = 0; i < 40; ++i) {
        item->Init(Cell(0, 0), ItemType::Normal, ColorType::Rnd);
        ASSERT_TRUE(item->m_Color == ColorType::GREEN || item->m_Color == ColorType::PURPLE)
            << static_cast<int>(item->m_Color);
        EXPECT_EQ(item->m_SpriteRender->sprite,
                  item->List_KindSprite[static_cast<size_t>(item->m_Color) - 1]);
        seen.insert(item->m_Color);
    }
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(ItemFixture, ItemSpriteStaysForNoColourAndForAnIndexPastTheLooks) {
    Item* item = Place(ItemType::Normal, ColorType::BLUE, 0, 0);
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(item->m_SpriteRender->sprite, Look("item_Normal_BLUE"));
    // None would give look index -1. The colour is stored all the same, while the renderer keeps
    // the blue look it had.
    item->SetColor(ColorType::None);
    EXPECT_EQ(item->m_Color, ColorType::None);
    EXPECT_EQ(item->m_SpriteRender->sprite, Look("item_Normal_BLUE"));
    // The plain candy has six looks, 0 to 5, so 6 is the first index past the end. A refused index
    // leaves the old look in place.
    for (int index : {6, 99, -1}) {
        item->SetSprite(index);
        EXPECT_EQ(item->m_SpriteRender->sprite, Look("item_Normal_BLUE")) << index;
    }
    item->SetSprite(2);
    EXPECT_EQ(item->m_SpriteRender->sprite, Look("item_Normal_GREEN"));
}

TEST_F(ItemFixture, ItemOtherColourIsAnotherStageColourAndEndsOnASingleColourStage) {
    Item* item = Place(ItemType::Normal, ColorType::RED, 0, 0);
    ASSERT_NE(item, nullptr);
    match->m_AppearColor = {ColorType::RED, ColorType::ORANGE};
    for (int i = 0; i < 10; ++i) {
        // The round before left the piece orange, so it is set back to red each time. Ten rounds
        // are used because a draw that could return the piece's own colour might pass a single one
        // by chance.
        item->SetColor(ColorType::RED);
        item->SetColorRandomOther();
        EXPECT_EQ(item->m_Color, ColorType::ORANGE);
    }
    match->m_AppearColor = {ColorType::RED};
    item->SetColor(ColorType::RED);
    item->SetColorRandomOther();  // must return: there is no other colour to take
    EXPECT_EQ(item->m_Color, ColorType::RED);
}

// Presses and drags as the input system delivers them to the pieces' colliders.
class ItemTouch : public ItemFixture {
  protected:
    // The pressed piece stands at (4, 4), with one neighbour to its side at (5, 4) and one
    // touching only at the corner at (5, 5). The hooks are static and capture this fixture. The
    // base fixture calls Item::ResetStatics before and after each test.
    void SetUp() override {
        ItemFixture::SetUp();
        pressed = Place(ItemType::Normal, ColorType::RED, 4, 4);
        diagonal = Place(ItemType::Normal, ColorType::BLUE, 5, 5);
        side = Place(ItemType::Normal, ColorType::GREEN, 5, 4);
        Item::OnSwitching = [this](Item* a, Item* b) { swaps.emplace_back(a, b); };
        Item::OnClickItem.push_back([this](Item* item) { clicks.push_back(item); });
        Item::JellyMonDrop = [this](Board* cell) { drops.push_back(cell); };
    }
    // An empty event will do, since the tests vary only which piece gets which call and in what
    // order.
    static void Down(Item* i) { i->OnPointerDown(engine::PointerEvent{}); }
    static void Enter(Item* i) { i->OnPointerEnter(engine::PointerEvent{}); }
    static void Up(Item* i) { i->OnPointerUp(engine::PointerEvent{}); }

    Item* pressed = nullptr;
    Item* diagonal = nullptr;
    Item* side = nullptr;
    ToolUseDisplay display;
    std::vector<std::pair<Item*, Item*>> swaps;
    std::vector<Item*> clicks;
    std::vector<Board*> drops;
};

// The drag crosses the corner piece first, which must neither swap nor end the gesture, and then
// the side piece, which does both. The pair is reported as pressed piece first, entered piece
// second.
TEST_F(ItemTouch, ItemDragPassesADiagonalAndSwapsOnTheSideNeighbourOnce) {
    Down(pressed);
    EXPECT_EQ(clicks, std::vector<Item*>{pressed});
    EXPECT_TRUE(Item::SwitchStart);
    Enter(diagonal);
    EXPECT_TRUE(swaps.empty());
    EXPECT_TRUE(Item::SwitchStart);  // the gesture stays open
    Enter(side);
    ASSERT_EQ(swaps.size(), 1u);
    EXPECT_EQ(swaps[0], std::make_pair(pressed, side));
    EXPECT_EQ(Item::Swap_A, pressed);
    EXPECT_EQ(Item::Swap_B, side);
    EXPECT_FALSE(Item::SwitchStart);
    EXPECT_TRUE(Item::SwitchingTouch);
    // Lifting afterwards and moving on start nothing more.
    Up(pressed);
    // The new piece at (4, 5) is also a side neighbour of the pressed one, so it could be swapped
    // with it. Only the finished gesture prevents a second swap.
    Enter(Place(ItemType::Normal, ColorType::RED, 4, 5));
    EXPECT_EQ(swaps.size(), 1u);
}

// In this touch mode the click is still reported, but the press ends with the cell in the
// display's list. As SwitchStart stays false, entering the neighbour afterwards finds no gesture
// to continue.
TEST_F(ItemTouch, ItemToolPressHandsTheCellOverWithoutASwapGesture) {
    match->m_TouchState = TouchState::CashItemUse;
    Down(pressed);
    EXPECT_EQ(clicks, std::vector<Item*>{pressed});
    EXPECT_EQ(display.used, std::vector<Board*>{Cell(4, 4)});
    EXPECT_FALSE(Item::SwitchStart);
    EXPECT_EQ(Item::Swap_A, nullptr);
    Enter(side);
    EXPECT_TRUE(swaps.empty());
}

// Here Swap_B follows the piece being hovered, wherever it lies, and SwitchingTouch tells a drag
// from a tap.
TEST_F(ItemTouch, ItemJellyMonsterDropGoesToTheReleasedPiecesCell) {
    match->m_TouchState = TouchState::JellyMonDrop;
    Down(pressed);
    EXPECT_FALSE(Item::SwitchingTouch);
    Enter(pressed);  // back onto the pressed piece: still a tap
    EXPECT_EQ(Item::Swap_B, nullptr);
    EXPECT_FALSE(Item::SwitchingTouch);
    Enter(diagonal);  // any piece, not only a neighbour
    EXPECT_EQ(Item::Swap_B, diagonal);
    EXPECT_TRUE(Item::SwitchingTouch);
    // The release is delivered to the pressed piece, so the drop names its cell (4, 4) and not the
    // hovered (5, 5).
    Up(pressed);
    EXPECT_EQ(drops, std::vector<Board*>{Cell(4, 4)});
    EXPECT_TRUE(swaps.empty());
}

TEST_F(ItemTouch, ItemTouchDoesNothingUnlessPlayingAndWaiting) {
    // Each pair is wrong in just one half: the first two have the right step in the wrong match
    // state, the last two the reverse. A check of only one of the values would let some of them
    // through.
    const std::vector<std::pair<MatchState, StepType>> closed{{MatchState::PrepareGame, StepType::Wait},
                                                              {MatchState::BonusTime, StepType::Wait},
                                                              {MatchState::Playing, StepType::Matching},
                                                              {MatchState::Playing, StepType::Mission}};
    for (auto [state, step] : closed) {
        // Every touch mode has its own output, such as a swap, a used cell or a drop, so all three
        // are tried: twelve full gestures that must leave each list empty.
        for (TouchState touch : {TouchState::Switching, TouchState::CashItemUse, TouchState::JellyMonDrop}) {
            match->m_MatchState = state;
            match->m_StepType = step;
            match->m_TouchState = touch;
            Down(pressed);
            Enter(side);
            Up(pressed);
        }
    }
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(swaps.empty());
    EXPECT_TRUE(drops.empty());
    EXPECT_TRUE(display.used.empty());
    EXPECT_EQ(Item::Swap_A, nullptr);
    EXPECT_EQ(Item::Swap_B, nullptr);
}

// Pieces falling up or down get wide and flat first, those moving sideways narrow and tall, and
// then the proportions swap over. Both directions of an axis share the same scales.
TEST_F(ItemFixture, ItemLandingSquashesAlongTheFallAndEndsAtExactlyOne) {
    struct Case {
        DROP_DIR dir;
        engine::Vec3 squash, stretch;
    };
    const std::vector<Case> cases{{DROP_DIR::U, {1.1f, 0.8f, 1}, {0.9f, 1.1f, 1}},
                                  {DROP_DIR::D, {1.1f, 0.8f, 1}, {0.9f, 1.1f, 1}},
                                  {DROP_DIR::L, {0.8f, 1.1f, 1}, {1.1f, 0.9f, 1}},
                                  {DROP_DIR::R, {0.8f, 1.1f, 1}, {1.1f, 0.9f, 1}}};
    Item* item = Place(ItemType::Normal, ColorType::RED, 2, 2);
    ASSERT_NE(item, nullptr);
    // Returns the index of the frame whose scale lies nearest to the wanted one. Frames rarely
    // fall exactly on the peak of the animation, so the test looks for the best match and then
    // allows it a distance of 0.02.
    auto closest = [](const std::vector<engine::Vec3>& seen, engine::Vec3 want) {
        return std::min_element(seen.begin(), seen.end(),
                                [want](engine::Vec3 a, engine::Vec3 b) {
                                    return (a - want).Length() < (b - want).Length();
                                }) -
               seen.begin();
    };
    for (const Case& c : cases) {
        item->ListDropAnim(c.dir);
        std::vector<engine::Vec3> seen;
        for (int frame = 0; frame < 17; ++frame) {  // up to 0.283 s: still moving
            eng.Step();
            seen.push_back(item->transform().LocalScale());
        }
        const auto squashAt = closest(seen, c.squash);
        const auto stretchAt = closest(seen, c.stretch);
        EXPECT_LT((seen[static_cast<size_t>(squashAt)] - c.squash).Length(), 0.02f);
        EXPECT_LT((seen[static_cast<size_t>(stretchAt)] - c.stretch).Length(), 0.02f);
        EXPECT_LT(squashAt, stretchAt);
        // Index 0 is the state after the first step, so indices 5 to 7 are 0.1 to 0.133 seconds
        // into the animation. The stretch at 11 to 13 follows 0.1 seconds later.
        EXPECT_NEAR(squashAt, 6, 1);  // about 0.1 s in
        EXPECT_NEAR(stretchAt, 12, 1);
        Steps(3);
        const engine::Vec3 end = item->transform().LocalScale();
        // Compared exactly and not with a tolerance: after 20 frames the scale must be 1 itself,
        // or small errors would add up over many landings. The next direction also starts from
        // here.
        EXPECT_EQ(end.x, 1.0f);
        EXPECT_EQ(end.y, 1.0f);
        EXPECT_EQ(end.z, 1.0f);
    }
}

// A drop asked for while m_CreateAnim is set has to wait, and starts by itself once the flag is
// cleared. The completion callback runs at the end of the fall, not at the start.
TEST_F(ItemFixture, ItemDropWaitsForTheScaleInAndDropsNothingOnceHidden) {
    Item* item = Place(ItemType::Normal, ColorType::RED, 1, 1);
    ASSERT_NE(item, nullptr);
    int completed = 0;
    const engine::Vec3 des = Cell(1, 2)->GetBoardPos();
    item->m_CreateAnim = true;
    item->DropAnim(
        des, true, false, Cell(1, 2), [&completed] { ++completed; }, DROP_DIR::U);
    Steps(3);
    EXPECT_EQ(completed, 0);
    EXPECT_NE(item->transform().Position().y, des.y);
    item->m_CreateAnim = false;
    Steps(1);
    EXPECT_EQ(completed, 0);  // falling now, one cell takes several frames
    EXPECT_LT(item->transform().Position().y, Cell(1, 1)->GetBoardPos().y);
    Steps(30);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(item->transform().Position().y, des.y);

    // The same drop is asked for again, but the piece goes back to the pool during the wait.
    // Clearing the flag afterwards would start the fall if the wait were still alive, so the count
    // must stay at 1.
    item->m_CreateAnim = true;
    item->DropAnim(
        des, true, false, Cell(1, 2), [&completed] { ++completed; }, DROP_DIR::U);
    item->Destroy();  // back to the pool while it waits
    item->m_CreateAnim = false;
    Steps(3);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(item->gameObject().ActiveSelf());
}

}  // namespace
