#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "MultiCellFixture.h"
#include "match/board/Item.h"
#include "pieces/panels/multi/S_TreePanel.h"

namespace {

using S_TreePanelTest = paneltest::MultiCellFixture;

std::vector<int> Row(std::map<int, int> weights) {
    std::vector<int> row(S_TreeData::kColumnCount, 0);
    for (const auto& [column, weight] : weights)
        row[static_cast<size_t>(column)] = weight;
    return row;
}

// A block of two layers hit through its cell: one goal report per layer, then a piece drawn from the
// stage's row of the odds table where the block stood.
TEST_F(S_TreePanelTest, ABrokenBlockLeavesAPieceFromItsStagesRow) {
    struct Case {
        S_TreeSettingType setting;
        std::map<int, int> weights;  // column -> weight, in that row
        std::vector<ItemType> allowed;
    };
    const Case cases[] = {
        {S_TreeSettingType::Easy, {{1, 5}, {2, 5}}, {ItemType::Line_X, ItemType::Line_Y}},
        {S_TreeSettingType::Hard, {{4, 1}}, {ItemType::Bomb}},
        {S_TreeSettingType::Normal, {}, {ItemType::Normal}},  // an empty row gives a plain piece
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.setting)));
        std::map<ItemType, int> seen;
        for (int round = 0; round < 12; ++round) {
            items->m_S_TreeData = S_TreeData();
            items->m_S_TreeData.List_Prob[static_cast<size_t>(c.setting)] = Row(c.weights);
            items->m_S_TreeData.InitTotal();
            stage.S_Tree_SettingType = c.setting;
            reports.clear();
            multi->calls.clear();
            Board* cell = At(4, 4);
            cell->ItemDestroy();
            Gen(PanelType::S_Tree, 4, 4, 2);
            HitCell(4, 4);
            EXPECT_EQ(cell->m_item, nullptr);
            HitCell(4, 4);
            EXPECT_EQ(cell->GetPanel<S_TreePanel>(), nullptr);
            EXPECT_EQ(MultiVariants("S_Tree"), (std::vector<int>{1, 0}));
            EXPECT_EQ(ReportsOf(MissionKind::S_Tree), 2);
            ASSERT_NE(cell->m_item, nullptr);
            seen[cell->m_item->m_ItemType] += 1;
        }
        for (const auto& [type, n] : seen)
            EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), type), c.allowed.end()) << EnumName(type);
        EXPECT_EQ(seen.size(), c.allowed.size()) << "every outcome of the row shows up in 12 draws";
    }
}

}  // namespace
