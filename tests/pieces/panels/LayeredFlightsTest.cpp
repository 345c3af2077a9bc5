/*
 * Tests panel actions that finish only after a flight: a ring pulling in a piece, and keys sending
 * copies to bottle cages. The starting call books the flight at once, by marking the target cell
 * as bursting or raising its panel burst count. The result appears only after enough frames have
 * run, so the tests check the board both before and after waiting. The cage tests also share the
 * static list of cages, which decides where keys fly and whether any cage is left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LayeredFixture.h"
#include "match/board/Item.h"
#include "pieces/items/obstacles/KeyItem.h"
#include "pieces/panels/layered/BottleCagePanel.h"
#include "pieces/panels/layered/RingPanel.h"

namespace {

using paneltest::Answer;
using paneltest::LayeredFixture;
using paneltest::Record;

// Puts a green ring at (4, 4). The last Stack argument is a colour number here, not a number of
// layers.
class RingTest : public LayeredFixture {
  protected:
    void SetUp() override {
        LayeredFixture::SetUp();
        ring = Stack<RingPanel>(PanelType::Ring, 4, 4, static_cast<int>(ColorType::GREEN));
        ASSERT_NE(ring, nullptr);
    }
    RingPanel* ring = nullptr;
};

// The reply, the emptied source cell and the burst flag are checked before any frame runs. The new
// piece, the score and the removed ring are checked after 62 frames.
TEST_F(RingTest, ARestingPlainPieceOfItsColourIsPulledInAndBecomesALinePiece) {
    Board* cell = At(4, 4);
    Board* source = At(4, 3);
    Piece(ItemType::Normal, ColorType::GREEN, 4, 3);
    EXPECT_EQ(ring->Defence, static_cast<int>(ColorType::GREEN)) << "the ring check reads the colour here";
    // Only the gain is compared, so the starting score does not matter.
    const int score = match->GameScore;
    Answer answer;
    ring->Brust(source, Record(answer));
    EXPECT_EQ(answer.calls, 1);
    EXPECT_TRUE(answer.taken);
    EXPECT_TRUE(cell->IsItemBrusting) << "holds the Matching step open";
    EXPECT_EQ(source->m_item, nullptr);
    Seconds(1);
    ASSERT_NE(cell->m_item, nullptr);
    const ItemType kind = cell->m_item->m_ItemType;
    // Either direction passes, since the test does not fix which line piece comes out.
    EXPECT_TRUE(kind == ItemType::Line_X || kind == ItemType::Line_Y) << EnumName(kind);
    EXPECT_EQ(cell->m_item->m_Color, ColorType::GREEN);
    EXPECT_FALSE(cell->IsItemBrusting);
    EXPECT_TRUE(cell->m_listPanel.empty());
    EXPECT_FALSE(ring->gameObject().ActiveSelf());
    EXPECT_EQ(Variants("ItemChange").size(), 1u);
    EXPECT_EQ(match->GameScore - score, ring->DestoryScore);
    // Compares objects rather than counting reports, so a report for the pulled piece would be
    // allowed.
    for (const auto& r : reports)
        EXPECT_NE(r.obj, &ring->gameObject()) << "a ring counts for no goal";
}

// Each case breaks one condition of the accepted pull: a resting, plain, green piece next to the
// ring.
TEST_F(RingTest, ARingLeavesAnyOtherSourceAlone) {
    struct Case {
        const char* what;
        ItemType type;  // None: no piece
        ColorType color;
        bool bursting;
    };
    const Case cases[] = {
        {"empty", ItemType::None, ColorType::GREEN, false},
        {"other colour", ItemType::Normal, ColorType::RED, false},
        {"special piece", ItemType::Line_X, ColorType::GREEN, false},
        {"bursting", ItemType::Normal, ColorType::GREEN, true},
    };
    Board* source = At(3, 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one cell, so the previous case's piece has to go first.
        source->ItemDestroy();
        if (c.type != ItemType::None)
            Piece(c.type, c.color, 3, 4);
        source->IsItemBrusting = c.bursting;
        // Null in the empty case, so the same comparison later proves both that a piece stayed and
        // that none appeared.
        Item* before = source->m_item;
        Answer answer;
        ring->Brust(source, Record(answer));
        EXPECT_EQ(answer.calls, 1);
        EXPECT_FALSE(answer.taken);
        // An accepted pull empties the source at once, so 20 frames are enough to expose a wrong
        // one.
        Frames(20);
        EXPECT_EQ(source->m_item, before);
        EXPECT_EQ(At(4, 4)->m_item, nullptr);
        EXPECT_TRUE(ring->gameObject().ActiveSelf());
        // Without this, a case added after the bursting one could be refused for the wrong reason.
        source->IsItemBrusting = false;
    }
    Answer none;
    ring->Brust(nullptr, Record(none));  // a burst of the cell itself
    EXPECT_EQ(none.calls, 1);
    EXPECT_FALSE(none.taken);
}

class BottleTest : public LayeredFixture {
  protected:
    // `layers` becomes the cage's Defence, and each arriving key takes one off. The cage is also
    // entered in the static list here, because stacking it through the fixture bypasses the cell's
    // own way of creating panels.
    BottleCagePanel* Cage(int x, int y, int layers) {
        auto* cage = Stack<BottleCagePanel>(PanelType::Bottle_Cage, x, y, layers);
        if (cage)
            Board::ListBottlePanel.push_back(cage);
        return cage;
    }
    // Null when the piece made is not a KeyItem.
    KeyItem* Key(ColorType color, int x, int y) {
        return dynamic_cast<KeyItem*>(Piece(ItemType::Key, color, x, y));
    }
};

// Two keys and two cages make four flights, two per cell. The small cage opens on its first
// arrival, while the big one needs both (2 to 1 to 0), which gives 1 + 2 = 3 reports and effects.
TEST_F(BottleTest, EveryKeyFliesToEveryCageAndTheLastCageTurnsKeysIntoCandy) {
    BottleCagePanel* small = Cage(0, 0, 1);
    BottleCagePanel* big = Cage(8, 8, 2);
    ASSERT_TRUE(small && big);
    KeyItem* red = Key(ColorType::RED, 4, 4);
    KeyItem* blue = Key(ColorType::BLUE, 5, 5);
    ASSERT_TRUE(red && blue);
    Key(ColorType::YELLOW, 2, 6);  // a key still in play when the cages are gone
    red->BottleBrust();
    blue->BottleBrust();
    EXPECT_EQ(At(0, 0)->PanelBrustingCount, 2);
    EXPECT_EQ(At(8, 8)->PanelBrustingCount, 2);
    Seconds(0.4f);
    EXPECT_EQ(big->Defence, 2) << "nothing opens before the key arrives";
    Seconds(1);
    EXPECT_EQ(ReportsOf(MissionKind::Bottle), 3) << "the second flight to the small cage ends without effect";
    EXPECT_EQ(Variants("Bottle").size(), 3u);
    EXPECT_EQ(At(0, 0)->PanelBrustingCount, 0);
    EXPECT_EQ(At(8, 8)->PanelBrustingCount, 0);
    EXPECT_TRUE(At(0, 0)->m_listPanel.empty());
    EXPECT_TRUE(At(8, 8)->m_listPanel.empty());
    EXPECT_TRUE(Board::ListBottlePanel.empty());
    struct Expect {
        int x, y;
        ColorType color;
    };
    // The two burst keys stay on their cells while copies fly, so they are converted in place
    // along with the untouched yellow one. Each keeps its colour.
    for (const Expect& e :
         {Expect{4, 4, ColorType::RED}, Expect{5, 5, ColorType::BLUE}, Expect{2, 6, ColorType::YELLOW}}) {
        ASSERT_NE(At(e.x, e.y)->m_item, nullptr);
        EXPECT_EQ(At(e.x, e.y)->m_item->m_ItemType, ItemType::Normal);
        EXPECT_EQ(At(e.x, e.y)->m_item->m_Color, e.color);
    }
    EXPECT_EQ(ObstacleCounts::KeyCount, 0) << "every flying copy went back to the pool";
}

// One key sends a copy to each cage, and the first cage goes before its copy lands. Only the
// second cage loses a layer (3 to 2), hence the single report.
TEST_F(BottleTest, ACageRemovedMidFlightReleasesItsCellAndKeysStayWhileACageIsLeft) {
    BottleCagePanel* first = Cage(1, 1, 3);
    BottleCagePanel* second = Cage(7, 1, 3);
    KeyItem* key = Key(ColorType::GREEN, 4, 4);
    key->BottleBrust();
    At(4, 4)->ItemDestroy();  // the key is gone while its copies fly
    Seconds(0.3f);
    At(1, 1)->PanelDestroy(first);  // torn down with its flight on the way
    // Checked before another frame runs: the removal itself must release the count, not the later
    // end of the flight.
    EXPECT_EQ(At(1, 1)->PanelBrustingCount, 0);
    Seconds(1);
    EXPECT_EQ(second->Defence, 2);
    EXPECT_EQ(ReportsOf(MissionKind::Bottle), 1);
    EXPECT_EQ(At(7, 1)->PanelBrustingCount, 0);
    EXPECT_EQ(ObstacleCounts::KeyCount, 0);
    Key(ColorType::RED, 3, 3);
    // One cage remains listed, so the new red key must stay a key.
    Board::ListBottlePanel = {second};
    Answer answer;
    second->Brust(nullptr, Record(answer));  // bursts never open it
    EXPECT_EQ(answer.calls, 1);
    EXPECT_FALSE(answer.taken);
    EXPECT_EQ(second->Defence, 2);
    EXPECT_EQ(At(3, 3)->m_item->m_ItemType, ItemType::Key);
}

// The only key is destroyed after launch, so its copy opens the cage but finds nothing to convert.
// The emptied cell must stay empty and the plain blue piece must stay as it is.
TEST_F(BottleTest, TheLastCageOpeningWithNoKeyInPlayConvertsNothing) {
    Cage(0, 0, 1);
    KeyItem* key = Key(ColorType::RED, 4, 4);
    Piece(ItemType::Normal, ColorType::BLUE, 6, 6);
    key->BottleBrust();
    At(4, 4)->ItemDestroy();
    Seconds(1.2f);
    EXPECT_TRUE(Board::ListBottlePanel.empty());
    EXPECT_EQ(At(4, 4)->m_item, nullptr);
    EXPECT_EQ(At(6, 6)->m_item->m_ItemType, ItemType::Normal);
    EXPECT_EQ(ReportsOf(MissionKind::Bottle), 1);
}

}  // namespace

namespace {

// A stage that ends while a key flies: the pool takes everything back and the next stage reuses the
// copies; the old flight must never pull one of them out of the new board.
TEST_F(BottleTest, AFlightCutShortByAStageEndLandsNowhere) {
    BottleCagePanel* cage = Cage(0, 0, 2);
    KeyItem* key = Key(ColorType::RED, 4, 4);
    ASSERT_TRUE(cage && key);
    key->BottleBrust();
    At(4, 4)->ItemDestroy();
    Seconds(0.3f);
    // The attempt number changes before the pool takes its objects back, so the flight already
    // belongs to an earlier attempt when it next runs.
    ++match->m_attempt;  // a stage start: it takes back every piece and panel
    pool->Restore_All();
    // The list holds plain pointers to cages that are now back in the pool.
    Board::ListBottlePanel.clear();
    std::vector<Item*> fresh;
    // Nine new keys from the same pool make it likely that a copy used by the old flight is among
    // them.
    for (int x = 0; x < 9; ++x)
        fresh.push_back(Piece(ItemType::Key, ColorType::BLUE, x, 2));
    // Longer than the flights in the tests above need to land, so a leftover landing would have
    // happened by now.
    Seconds(1.5f);
    for (Item* piece : fresh) {
        ASSERT_NE(piece, nullptr);
        EXPECT_TRUE(piece->gameObject().ActiveSelf()) << "a new piece was pulled back into the pool";
        // Being active is not enough: the piece and its cell must still point at each other.
        EXPECT_EQ(piece->m_Board->m_item, piece);
    }
    EXPECT_EQ(ReportsOf(MissionKind::Bottle), 0);
}

}  // namespace
