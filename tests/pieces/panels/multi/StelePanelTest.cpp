#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MultiCellFixture.h"
#include "match/stage/enums/SteleType.h"
#include "pieces/panels/multi/SharedPanel.h"
#include "pieces/panels/multi/SteleHidePanel.h"
#include "pieces/panels/multi/StelePanel.h"

namespace {

using paneltest::Answer;
using paneltest::Record;
using StelePanelTest = paneltest::MultiCellFixture;

struct XY {
    int x, y;
};
// The 3 x 2 footprint anchored at (2, 2), in SetSteleBoards order.
const std::vector<XY> kFootprint = {{2, 2}, {3, 2}, {4, 2}, {2, 3}, {3, 3}, {4, 3}};

// A 3 x 2 stele under covers of mixed layers, the covers broken in several orders: the stele is found
// exactly once, when the last cover breaks, and leaves all six cells.
TEST_F(StelePanelTest, AStripedSteleIsFoundOnceWhenItsLastCoverBreaks) {
    const std::vector<int> layers = {1, 2, 1, 3, 1, 2};
    const std::vector<std::vector<int>> orders = {{0, 1, 2, 3, 4, 5}, {5, 4, 3, 2, 1, 0}, {3, 0, 5, 1, 4, 2}};
    for (const auto& order : orders) {
        SCOPED_TRACE(::testing::PrintToString(order));
        reports.clear();
        multi->calls.clear();
        const int anchor = 2 + 9 * 2;
        for (size_t i = 0; i < kFootprint.size(); ++i) {
            Gen(PanelType::Stele, kFootprint[i].x, kFootprint[i].y, static_cast<int>(SteleType::Stele_3X2),
                anchor);
            Gen(PanelType::Stele_Hide, kFootprint[i].x, kFootprint[i].y, layers[i]);
        }
        auto* stele = At(2, 2)->GetPanel<StelePanel>();
        ASSERT_NE(stele, nullptr);
        ASSERT_EQ(stele->m_ListSteleBoard.size(), 6u);
        for (size_t i = 0; i < kFootprint.size(); ++i)
            EXPECT_EQ(At(kFootprint[i].x, kFootprint[i].y)->GetPanel<StelePanel>(), stele);
        EXPECT_EQ(stele->m_SpriteRender->transform().LocalPosition(), StelePanel::GetCorrectPos(4));

        int hitsLeft = 0;
        for (int l : layers)
            hitsLeft += l;
        for (size_t k = 0; k < order.size(); ++k) {
            const XY c = kFootprint[static_cast<size_t>(order[k])];
            for (int l = 0; l < layers[static_cast<size_t>(order[k])]; ++l) {
                EXPECT_EQ(stele->IsFound(), false);
                HitCell(c.x, c.y);
                --hitsLeft;
            }
            EXPECT_EQ(At(c.x, c.y)->GetPanel(PanelType::Stele_Hide), nullptr);
        }
        EXPECT_EQ(hitsLeft, 0);
        EXPECT_TRUE(stele->IsFound());
        int found = 0;
        for (const auto& r : reports)
            found += r.kind == MissionKind::Stele ? 1 : 0;
        EXPECT_EQ(found, 1);
        EXPECT_EQ(static_cast<int>(MultiVariants("SteleHide").size()), 10);
        for (const XY& c : kFootprint)
            EXPECT_EQ(At(c.x, c.y)->GetPanel<StelePanel>(), nullptr);
        EXPECT_FALSE(stele->gameObject().ActiveSelf());
    }
}

TEST_F(StelePanelTest, ShapesCoverTheirFootprintAndAnswerEveryHit) {
    struct Case {
        SteleType shape;
        std::vector<XY> cells;  // from the anchor at (4, 4)
    };
    const Case cases[] = {
        {SteleType::Stele_2X1, {{4, 4}, {5, 4}}},
        {SteleType::Stele_1X2, {{4, 4}, {4, 5}}},
        {SteleType::Stele_2X2, {{4, 4}, {5, 4}, {4, 5}, {5, 5}}},
        {SteleType::Stele_2X3, {{4, 4}, {4, 5}, {4, 6}, {5, 4}, {5, 5}, {5, 6}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.shape)));
        for (const XY& cell : c.cells)
            Gen(PanelType::Stele, cell.x, cell.y, static_cast<int>(c.shape), 4 + 9 * 4);
        auto* stele = At(4, 4)->GetPanel<StelePanel>();
        ASSERT_NE(stele, nullptr);
        ASSERT_EQ(stele->m_ListSteleBoard.size(), c.cells.size());
        for (size_t i = 0; i < c.cells.size(); ++i)
            EXPECT_EQ(stele->m_ListSteleBoard[i], At(c.cells[i].x, c.cells[i].y));
        // Nothing covers it: the first look finds it; a second look finds nothing more.
        Answer first, second;
        stele->Brust(nullptr, Record(first));
        stele->Brust(nullptr, Record(second));
        EXPECT_EQ(first.calls, 1);
        EXPECT_EQ(second.calls, 1);
        EXPECT_FALSE(first.taken);
        EXPECT_TRUE(stele->IsFound());
        for (const XY& cell : c.cells)
            EXPECT_EQ(At(cell.x, cell.y)->GetPanel<StelePanel>(), nullptr);
    }
}

// A shared panel goes back to the pool only when its last cell lets go, and a cell that gives it back
// on its own (a stage restart walks cell by cell) leaves no other cell listing it.
TEST_F(StelePanelTest, ASharedPanelReturnsToThePoolOnlyWithItsLastCell) {
    // By the panel itself, and by a cell dropping it as it drops any spent panel.
    for (const bool byCell : {false, true}) {
        SCOPED_TRACE(byCell ? "cell" : "panel");
        for (const XY& c : kFootprint)
            Gen(PanelType::Stele, c.x, c.y, static_cast<int>(SteleType::Stele_3X2), 2 + 9 * 2);
        auto* stele = At(2, 2)->GetPanel<StelePanel>();
        ASSERT_NE(stele, nullptr);
        const std::vector<Board*> cells = stele->m_ListSteleBoard;
        auto letGo = [&](Board* cell) {
            if (byCell)
                cell->PanelDestroy(stele);
            else
                sharedpanel::LetGo(*stele, cell, cells);
        };
        for (size_t i = 0; i + 1 < cells.size(); ++i) {
            letGo(cells[i]);
            EXPECT_FALSE(Lists(cells[i], stele));
            EXPECT_TRUE(stele->gameObject().ActiveSelf()) << "given back with " << i + 1 << " cells gone";
        }
        letGo(cells.back());
        EXPECT_FALSE(stele->gameObject().ActiveSelf());
    }

    for (const XY& c : kFootprint)
        Gen(PanelType::Stele, c.x, c.y, static_cast<int>(SteleType::Stele_3X2), 2 + 9 * 2);
    auto* again = At(2, 2)->GetPanel<StelePanel>();
    ASSERT_NE(again, nullptr);
    At(3, 3)->PanelDestroy();
    EXPECT_FALSE(again->gameObject().ActiveSelf());
    for (const XY& c : kFootprint)
        EXPECT_FALSE(Lists(At(c.x, c.y), again)) << c.x << "," << c.y;
}

}  // namespace
