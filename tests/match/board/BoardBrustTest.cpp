/*
 * Drives bursts on single board cells and checks what they leave behind: pieces, panels, score and
 * delayed work. A test puts a fake piece or a panel on a cell, starts Brust, PanelBrust or Take,
 * then steps frames so that the delayed parts can run. A fake piece reports the end of its burst
 * through a callback, which tests replace to answer twice, late or never. Board::PendingWork()
 * covers the whole board and must be back at 0 once everything has ended or been cut short.
 */
#include "BoardTestKit.h"
#include "match/data/MysteryData.h"

namespace {

using namespace boardtest;

// In frames, so Frames(kSecond) runs one second of game time.
constexpr int kSecond = 60;

class BoardBrustTest : public BoardTest {
  public:
    BoardBrustTest() {
        Frames(1);               // managers started
        mgr->m_DicStep.clear();  // steps only recorded, so the cell's own effects stay visible
    }
};

TEST_F(BoardBrustTest, ABurstEndsOnceEvenWhenThePieceAnswersTwiceAndFreesTheCell) {
    Board* b = At(3, 3);
    FakeItem* piece = Put(3, 3, ColorType::RED);
    piece->DestoryScore = 40;
    piece->m_BrustArround = false;
    // The second answer must have no effect: the score below stays at 40 and the mission and
    // destroy counts at 1.
    piece->onBrust = [](FakeItem&, Item::Complete c) {
        c();
        c();
    };
    b->Brust(false, 0, true, true);
    // The cell is busy and its work counted as soon as Brust returns, so a settle check in the
    // same frame cannot miss it.
    EXPECT_TRUE(b->IsItemBrusting);
    EXPECT_GT(Board::PendingWork(), 0);
    Frames(kSecond);
    EXPECT_EQ(piece->brustCalls, 1);
    EXPECT_EQ(piece->missionCalls, 1);
    EXPECT_EQ(piece->destroyCalls, 1);
    EXPECT_EQ(b->m_item, nullptr);
    EXPECT_FALSE(b->IsItemBrusting);
    EXPECT_FALSE(b->m_ScoreShowing);
    EXPECT_EQ(mgr->GameScore, 40);
    EXPECT_EQ(Board::PendingWork(), 0);
    EXPECT_EQ(mgr->m_StepType, StepType::Matching);
}

// Every kind of delayed work keeps the board unsettled until it has ended, though no busy flag
// shows it for the delays.
TEST_F(BoardBrustTest, TheBoardIsNotSettledWhileADelayedBurstHitOrFallIsPending) {
    const struct {
        const char* name;
        std::function<void(BoardBrustTest&)> start;
    } cases[] = {
        {"range burst waiting", [](BoardBrustTest& t) { t.At(2, 2)->Brust(true, 0.5f, false, false); }},
        {"panel hit waiting",
         [](BoardBrustTest& t) {
             // With the piece gone, the delayed burst has only the panel to hit.
             t.At(2, 2)->ItemDestroy();
             t.At(2, 2)->GenPanel(PanelType::Bread_Block, 2, 0, "");
             t.At(2, 2)->Brust(false, 0.5f, false, false);
         }},
        {"piece slow to answer",
         [](BoardBrustTest& t) {
             t.At(2, 2)->m_item->m_BrustArround = false;
             // Answers after 0.5 s, or 30 frames, so it is still open at the check after 20.
             static_cast<FakeItem*>(t.At(2, 2)->m_item)->onBrust = [](FakeItem& self, Item::Complete c) {
                 self.Invoke([c] { c(); }, 0.5f);
             };
             t.At(2, 2)->Brust(false, 0, false, false);
         }},
        {"fall", [](BoardBrustTest& t) { t.At(2, 8)->ItemDrop(t.At(2, 0), false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from a fresh board. The piece at (2, 0) is the one that falls to (2,
        // 8), and the one at (2, 2) is there for the bursts.
        InitAll();
        Put(2, 0, ColorType::BLUE);
        Put(2, 2, ColorType::BLUE);
        c.start(*this);
        Frames(20);  // a third of a second: every case still runs
        EXPECT_GT(Board::PendingWork(), 0);
        Frames(2 * kSecond);
        EXPECT_EQ(Board::PendingWork(), 0);
        for (Board* cell : mgr->m_ListBoard) {
            EXPECT_FALSE(cell->IsItemBrusting);
            EXPECT_EQ(cell->PanelBrustingCount, 0);
            EXPECT_FALSE(cell->IsDropAnim);
        }
    }
}

TEST_F(BoardBrustTest, WorkCutShortByThePoolOrARestartIsNoLongerPending) {
    FakeItem* piece = Put(5, 5, ColorType::GREEN);
    // The callback is dropped, so the burst stays open until something else ends it.
    piece->onBrust = [](FakeItem&, Item::Complete) {};  // never answers
    At(5, 5)->Brust(false, 0, false, false);
    Frames(2);
    // Taking the piece away has to close the burst too, or the cell would stay busy waiting for an
    // answer that cannot come.
    At(5, 5)->ItemDestroy();  // an ability consumed it mid-burst
    Frames(2);
    EXPECT_FALSE(At(5, 5)->IsItemBrusting);
    EXPECT_EQ(Board::PendingWork(), 0);

    Put(6, 6, ColorType::GREEN);
    At(6, 6)->Brust(true, 5, false, false);
    // No frame runs between these two starts and the restart, so neither can end by itself.
    // InitAll has to drop both from the count.
    At(6, 5)->ItemDrop(At(6, 6), false);
    EXPECT_GT(Board::PendingWork(), 0);
    InitAll();
    EXPECT_EQ(Board::PendingWork(), 0);
}

TEST_F(BoardBrustTest, APieceThatNeverAnswersIsGivenUpAfterTheLimit) {
    FakeItem* piece = Put(1, 1, ColorType::GREEN);
    piece->onBrust = [](FakeItem&, Item::Complete) {};
    At(1, 1)->Brust(false, 0, false, false);
    // Still waiting after 5 s and given up by 11 s in total: the test places the limit between the
    // two without fixing its exact value.
    Frames(5 * kSecond);
    EXPECT_TRUE(At(1, 1)->IsItemBrusting);
    Frames(6 * kSecond);
    EXPECT_FALSE(At(1, 1)->IsItemBrusting);
    EXPECT_EQ(Board::PendingWork(), 0);
}

TEST_F(BoardBrustTest, ABurstLeavesTheNextPieceInTheBurstColour) {
    // The new piece takes the colour of the burst one, except a rainbow, which has none.
    const struct {
        ItemType next;
        ColorType color;
    } cases[] = {{ItemType::Line_C, ColorType::PURPLE}, {ItemType::Rainbow, ColorType::None}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.next));
        Put(4, 4, ColorType::PURPLE)->m_BrustArround = false;
        At(4, 4)->m_NextItemType = c.next;
        At(4, 4)->Brust(false, 0, false, true);
        Frames(kSecond);
        ASSERT_NE(At(4, 4)->m_item, nullptr);
        EXPECT_EQ(At(4, 4)->m_item->m_ItemType, c.next);
        EXPECT_EQ(At(4, 4)->m_item->m_Color, c.color);
        // The request is used up with the piece it made, so a later burst of this cell does not
        // make another.
        EXPECT_EQ(At(4, 4)->m_NextItemType, ItemType::None);
    }
}

TEST_F(BoardBrustTest, PanelHitsFollowTheStackRules) {
    // Rules shown by the rows: a jam on top does not shield the cracker, and a neighbour's hit
    // needs the panel's own switch. A piece that takes neighbour hits itself shields a cracker
    // under it from a direct hit, but not an ice cage.
    const struct {
        const char* name;
        std::vector<PanelType> stack;  // bottom first
        bool aroundPanelSwitch;        // ArountBrust of the Cracker
        bool byNeighbour;
        bool pieceHitByNeighbours;
        bool hit;
    } cases[] = {
        {"direct hit passes jam", {PanelType::Cracker, PanelType::Jam}, false, false, false, true},
        {"neighbour hit needs the switch", {PanelType::Cracker, PanelType::Jam}, false, true, false, false},
        {"neighbour hit with the switch", {PanelType::Cracker, PanelType::Jam}, true, true, false, true},
        {"floor under a piece hit by neighbours", {PanelType::Cracker}, true, false, true, false},
        {"cage on a piece hit by neighbours", {PanelType::Ice_Cage}, true, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InitAll();
        panels->switches[PanelType::Cracker].arount = c.aroundPanelSwitch;
        Board* b = At(3, 6);
        // One point of defence, so a single hit is enough to remove the panel.
        for (PanelType t : c.stack)
            b->GenPanel(t, 1, 0, "");
        // The front of the list is the bottom panel, the one every row asks about. It is fetched
        // before the hit because a hit takes it off the list.
        auto* target = static_cast<FakePanel*>(b->m_listPanel.front());
        if (c.pieceHitByNeighbours)
            Put(3, 6, ColorType::RED, ItemSw{.arount = true});
        // Passing the neighbour's cell marks the hit as coming from the side; null means a direct
        // hit.
        b->PanelBrust(c.byNeighbour ? At(3, 5) : nullptr);
        EXPECT_EQ(target->hits, c.hit ? 1 : 0);
        Frames(kSecond);
        EXPECT_EQ(b->PanelBrustingCount, 0);
        EXPECT_EQ(Board::PendingWork(), 0);
        // A hit that takes the last defence removes the panel and counts it once.
        EXPECT_EQ(std::count(b->m_listPanel.begin(), b->m_listPanel.end(), target), c.hit ? 0 : 1);
        EXPECT_EQ(target->missionCalls, c.hit ? 1 : 0);
    }
}

TEST_F(BoardBrustTest, ADestroyedPanelIsHiddenAtOnceAndRemovedAQuarterSecondLater) {
    Board* b = At(0, 8);
    b->GenPanel(PanelType::Bread_Block, 1, 0, "");
    Panel* bread = b->m_listPanel.back();
    bread->DestoryScore = 70;
    b->Brust(false, 0, false, false);
    // The defence drops within the call, but the panel stays listed and counted as bursting until
    // its removal.
    EXPECT_EQ(bread->Defence, 0);
    EXPECT_EQ(b->PanelBrustingCount, 1);
    Frames(12);  // 0.2 s
    EXPECT_FALSE(b->m_listPanel.empty());
    // 18 frames in all, or 0.3 s. The checks at 0.2 s and 0.3 s lie on either side of the quarter
    // second.
    Frames(6);
    EXPECT_TRUE(b->m_listPanel.empty());
    EXPECT_EQ(b->PanelBrustingCount, 0);
    EXPECT_EQ(mgr->GameScore, 70);
}

TEST_F(BoardBrustTest, ANeighbourBurstHitsSidePiecesThatAskForIt) {
    FakeItem* centre = Put(4, 4, ColorType::RED);
    centre->m_BrustArround = true;
    FakeItem* asks = Put(4, 3, ColorType::BLUE, ItemSw{.arount = true});
    // Keeps this piece from passing the burst on, so the hits seen below come from the centre
    // alone.
    asks->m_BrustArround = false;
    asks->DestoryScore = 5;
    FakeItem* plain = Put(4, 5, ColorType::BLUE);
    At(3, 4)->GenPanel(PanelType::Bread_Block, 2, 0, "");
    At(4, 4)->Brust(false, 0, false, false);
    Frames(kSecond);
    EXPECT_EQ(asks->brustCalls, 1);
    EXPECT_EQ(At(4, 3)->m_item, nullptr);
    EXPECT_EQ(plain->brustCalls, 0);
    EXPECT_EQ(At(4, 5)->m_item, plain);
    // A panel beside the burst loses one point, from 2 to 1, though the cell was not burst itself.
    EXPECT_EQ(At(3, 4)->m_listPanel.back()->Defence, 1);
    EXPECT_EQ(Board::PendingWork(), 0);
}

TEST_F(BoardBrustTest, TheMysteryOutcomeFollowsItsOddsRow) {
    const auto col = [](MysteryItemType t) { return static_cast<size_t>(t); };
    // Each row leaves only one outcome possible. In the first belt row bread and ice cream hold
    // 2000 of the 2001 weight, so getting a spiral every time shows that they are left out of the
    // draw and not just unlucky.
    const struct {
        const char* name;
        std::vector<std::pair<MysteryItemType, int>> weights;
        bool belt;
        ItemType piece;   // None: the cell is left empty
        PanelType panel;  // Default_Full: no panel added
        int defence;
    } cases[] = {
        {"all zero gives a plain piece", {}, false, ItemType::Normal, PanelType::Default_Full, 0},
        {"bread of three", {{MysteryItemType::Bread3, 5}}, false, ItemType::None, PanelType::Bread_Block, 3},
        {"caged bomb", {{MysteryItemType::Bomb_Ice, 5}}, false, ItemType::Bomb, PanelType::Ice_Cage, 1},
        {"belt passes over caps",
         {{MysteryItemType::Bread1, 1000}, {MysteryItemType::IceCream, 1000}, {MysteryItemType::Spiral, 1}},
         true,
         ItemType::Spiral,
         PanelType::Default_Full,
         0},
        {"belt with only caps gives a plain piece",
         {{MysteryItemType::Normal_Lolly, 9}},
         true,
         ItemType::Normal,
         PanelType::Default_Full,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InitAll();
        MysteryData table;
        for (const auto& [t, w] : c.weights)
            table.List_Prob[static_cast<size_t>(stage.Mystery_SettingType)][col(t)] = w;
        // The weights go in first, then the totals are set up, and only then is the table handed
        // over.
        table.InitTotal();
        items->mystery = table;
        // The outcome is drawn at random, so it is repeated to catch a draw that goes wrong only
        // now and then.
        for (int round = 0; round < 8; ++round) {
            Board* b = At(7, 2);
            b->IsConveyerBeltBoard = c.belt;
            auto* mystery =
                static_cast<FakeItem*>(b->GenItem(ItemType::Mystery, ColorType::GREEN, false, false));
            mystery->m_BrustArround = false;
            // Cleared so that the count covers this burst alone, whatever happened to the piece
            // before.
            mystery->missionCalls = 0;
            b->Brust(false, 0, false, false);
            Frames(kSecond / 2);
            // A mystery that turns into a bare panel leaves the cell without a piece and does not
            // count for the mission; one that turns into a piece counts once.
            if (c.piece == ItemType::None) {
                EXPECT_EQ(b->m_item, nullptr);
                EXPECT_EQ(mystery->missionCalls, 0);
            } else {
                ASSERT_NE(b->m_item, nullptr);
                EXPECT_EQ(b->m_item->m_ItemType, c.piece);
                // The new piece keeps the mystery's green, except the spiral, which has no colour.
                EXPECT_EQ(b->m_item->m_Color,
                          c.piece == ItemType::Spiral ? ColorType::None : ColorType::GREEN);
                EXPECT_EQ(mystery->missionCalls, 1);
            }
            if (c.panel == PanelType::Default_Full) {
                EXPECT_TRUE(b->m_listPanel.empty());
            } else {
                ASSERT_EQ(b->m_listPanel.size(), 1u);
                EXPECT_EQ(b->m_listPanel.back()->m_PanelType, c.panel);
                EXPECT_EQ(b->m_listPanel.back()->Defence, c.defence);
            }
            EXPECT_TRUE(b->IsMatchingCheck);
            EXPECT_FALSE(b->IsItemBrusting);
            // The next round uses the same cell, where a panel left over would break the check for
            // exactly one.
            b->PanelDestroy();
            b->ItemDestroy();
        }
    }
}

TEST_F(BoardBrustTest, ATakenPieceScoresAtOnceAndHitsNoPanel) {
    FakeItem* food = Put(2, 8, ColorType::RED);
    food->DestoryScore = 300;
    At(2, 8)->GenPanel(PanelType::Bread_Block, 1, 0, "");
    // Set to a step other than Matching, so the last checks can tell that Take leaves the step
    // alone.
    mgr->m_StepType = StepType::Mission;
    At(2, 8)->Take();
    // Read before any frame has run: the score does not wait for the piece to disappear.
    EXPECT_EQ(mgr->GameScore, 300);
    EXPECT_EQ(food->missionCalls, 1);
    Frames(kSecond);
    EXPECT_EQ(At(2, 8)->m_item, nullptr);
    // The bread has one point of defence, so a single hit would have removed it.
    EXPECT_EQ(At(2, 8)->m_listPanel.size(), 1u);
    EXPECT_EQ(mgr->m_StepType, StepType::Mission);
    EXPECT_EQ(Board::PendingWork(), 0);
}

}  // namespace
