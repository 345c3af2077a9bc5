/*
 * Tests the jewel tree, one panel that stands on a 2 x 2 block and grows a jewel for a hit instead
 * of losing a layer. The fixture builds it from its four part kinds and keeps the one panel they
 * share; Grow hits a cell and runs time until the panel answers. Three hits bring JewelCnt to 3,
 * and the fourth empties it and changes plain pieces elsewhere on the board. A hit that comes
 * while a jewel grows is refused, so the tests have to run time between hits.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "MultiCellFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "match/board/Item.h"
#include "pieces/panels/multi/JewelTreePanel.h"

namespace {

using paneltest::Answer;
using paneltest::Record;

class JewelTreePanelTest : public paneltest::MultiCellFixture {
  protected:
    void SetUp() override {
        // Comes first, because Gen and At need the board that the base fixtures set up.
        MultiCellFixture::SetUp();
        const PanelType parts[] = {PanelType::JewelTree_A, PanelType::JewelTree_B, PanelType::JewelTree_C,
                                   PanelType::JewelTree_D};
        // The parts go down row by row: q = 0 at (1, 1), 1 at (2, 1), 2 at (1, 2) and 3 at (2, 2).
        for (int q = 0; q < 4; ++q)
            Gen(parts[q], 1 + q % 2, 1 + q / 2, 1);
        tree = At(1, 1)->GetPanel<JewelTreePanel>();
    }
    // Indexes of the jewels now active. Inside the tests this member hides the free function of
    // the same name, which is why that one is called as paneltest::Shown.
    std::set<size_t> Shown() const {
        std::set<size_t> shown;
        for (size_t i = 0; i < tree->m_ListJewel.size(); ++i)
            if (tree->m_ListJewel[i]->gameObject().ActiveSelf())
                shown.insert(i);
        return shown;
    }
    // A hit on one of the tree's cells, run until the tree has answered.
    Answer Grow(int x, int y, float seconds) {
        // The callback writes into this local, so the seconds given must cover the tree's answer;
        // a shorter run would hand back a copy with no calls in it.
        Answer answer;
        At(x, y)->GetPanel<JewelTreePanel>()->Brust(nullptr, Record(answer));
        Seconds(seconds);
        return answer;
    }
    JewelTreePanel* tree = nullptr;
};

TEST_F(JewelTreePanelTest, EveryHitGrowsADistinctJewelAndNeverBreaksTheTree) {
    ASSERT_NE(tree, nullptr);
    // The four part kinds end up as one panel, so a hit on any of these cells reaches the same
    // tree.
    for (int q = 0; q < 4; ++q)
        EXPECT_EQ(At(1 + q % 2, 1 + q / 2)->GetPanel<JewelTreePanel>(), tree);
    ASSERT_GE(tree->m_ListJewel.size(), 4u);
    EXPECT_EQ(paneltest::Shown(*tree), Sprite("panel_JewelTree_A"));
    EXPECT_EQ(tree->m_ListJewel.front()->sprite, Sprite("panel_JewelTree_Jewel"));
    EXPECT_TRUE(Shown().empty());
    // The three cells besides the anchor, to show that each of them passes its hit on to the
    // shared count.
    const int cells[3][2] = {{2, 1}, {1, 2}, {2, 2}};
    for (int hit = 1; hit <= 3; ++hit) {
        SCOPED_TRACE(hit);
        const Answer answer = Grow(cells[hit - 1][0], cells[hit - 1][1], 0.4f);
        EXPECT_EQ(answer.calls, 1);
        // The answer is false although a jewel grew, as no layer is gone: Defence stays at 1.
        EXPECT_FALSE(answer.taken);
        EXPECT_EQ(tree->JewelCnt, hit);
        // Growing a jewel that is already out would raise JewelCnt but not this number.
        EXPECT_EQ(Shown().size(), static_cast<size_t>(hit));
        EXPECT_EQ(tree->Defence, 1);
    }
    // The list holds every recorded kind of effect, so 3 after three hits leaves no room for an
    // extra one.
    EXPECT_EQ(multi->calls.size(), 3u);
    EXPECT_TRUE(reports.empty());
}

TEST_F(JewelTreePanelTest, AHitWhileGrowingIsRefusedAtOnce) {
    Answer first;
    tree->Brust(nullptr, Record(first));
    Answer second;
    tree->Brust(nullptr, Record(second));
    // No frame has run since the first hit, so that one is still growing and unanswered, while the
    // second got its refusal within its own call.
    EXPECT_EQ(second.calls, 1);
    EXPECT_FALSE(second.taken);
    EXPECT_EQ(first.calls, 0);
    Seconds(0.4f);
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(tree->JewelCnt, 1);
}

// The fourth hit hides the jewels and turns plain pieces into the stage's four tree pieces; with fewer
// plain pieces it changes as many as there are.
TEST_F(JewelTreePanelTest, TheFourthHitSendsTheStagesPiecesOntoPlainPieces) {
    // Four different kinds, so the full case can check that each was used exactly once.
    stage.JewelTreeItem = {ItemType::Bomb, ItemType::Line_X, ItemType::Line_Y, ItemType::Line_C};
    stage.JewelTreeItemColor = {ColorType::RED, ColorType::BLUE, ColorType::GREEN, ColorType::YELLOW};
    struct Case {
        int plain;
        size_t changed;
    };
    for (const Case c : {Case{6, 4}, Case{2, 2}, Case{0, 0}}) {
        SCOPED_TRACE(c.plain);
        std::vector<Board*> plain;
        for (int i = 0; i < c.plain; ++i) {
            Piece(ItemType::Normal, ColorType::PURPLE, i, 6);
            plain.push_back(At(i, 6));
        }
        // Three hits fill the tree at 0.4 s each. The fourth gets 1.6 s, since the pieces must
        // have changed before the cells are read.
        for (int hit = 0; hit < 3; ++hit)
            Grow(1, 1, 0.4f);
        const Answer release = Grow(2, 2, 1.6f);
        EXPECT_EQ(release.calls, 1);
        EXPECT_FALSE(release.taken);
        // The next case uses this same tree, so it has to end as it began: no jewels out and
        // nothing in process.
        EXPECT_EQ(tree->JewelCnt, 0);
        EXPECT_TRUE(Shown().empty());
        EXPECT_FALSE(tree->IsProcess);
        std::multiset<ItemType> made;
        for (Board* cell : plain) {
            ASSERT_NE(cell->m_item, nullptr);
            EXPECT_FALSE(cell->IsItemBrusting);
            EXPECT_FALSE(cell->IsDropAnim);
            if (cell->m_item->m_ItemType != ItemType::Normal)
                made.insert(cell->m_item->m_ItemType);
        }
        EXPECT_EQ(made.size(), c.changed);
        // With only two plain pieces the count alone is checked, not which of the four kinds they
        // became.
        if (c.changed == 4) {
            EXPECT_EQ(made, (std::multiset<ItemType>{ItemType::Bomb, ItemType::Line_X, ItemType::Line_Y,
                                                     ItemType::Line_C}));
        }
        // Pieces left in the row would be extra targets for the next case: 6 pieces with 4 changed
        // leave 2 plain.
        for (Board* cell : plain)
            cell->ItemDestroy();
    }
}

}  // namespace
