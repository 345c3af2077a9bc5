/*
 * Checks how an ItemManager gets its two odds tables and how it hands out pieces made from the
 * kind templates. The first test calls Init three times with different resources mounted, so what
 * one call loaded is the starting state of the next. The second test fills the manager's List_Item
 * through ItemPrefabs, asks CreateItem for pieces and compares them with their template rows.
 * Steps within a test cannot be reordered, because later expectations rest on what earlier calls
 * left in the manager.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/DataFixture.h"
#include "engine/input/BoxCollider.h"
#include "foundation/store/DataManager.h"
#include "foundation/store/ZipManager.h"
#include "items/ItemFixture.h"
#include "pieces/items/NormalItem.h"

namespace {

using datatest::DataFixture;
using datatest::SourceText;
using itemtest::ItemFixture;

class ItemManagerInit : public DataFixture {
  protected:
    // The base SetUp goes first, so the empty asset root and the password are in place before the
    // component exists.
    void SetUp() override {
        DataFixture::SetUp();
        maker = scene.CreateGameObject("ItemManager")->AddComponent<ItemManager>();
    }
    // Replaces both odds tables with `mystery` and the shipped tree-block table.
    static void MountTables(const std::string& mystery) {
        // Drops what an earlier call mounted, so a second call in the same test leaves the new
        // `mystery` as the only table under that name.
        engine::Resources::UnmountAll();
        MountPacked(DataManager::kMysteryResource, mystery);
        MountPacked(DataManager::kTreeResource, SourceText("Data/Stage/Item/S_TreeData.json"));
    }
    ItemManager* maker = nullptr;
};

TEST_F(ItemManagerInit, ItemManagerLoadsTheOddsTablesOnceAndRetriesOnlyWhileMissing) {
    maker->Init();  // nothing mounted yet: stays unloaded, no crash
    EXPECT_FALSE(maker->IsMysteryDataLoaded());
    EXPECT_FALSE(maker->IsS_TreeDataLoaded());
    EXPECT_EQ(maker->m_MysteryData.total, std::vector<int>(10, 0));

    const std::string shipped = SourceText("Data/Stage/Item/MysteryData.json");
    MountTables(shipped);
    maker->Init();
    ASSERT_TRUE(maker->IsMysteryDataLoaded());
    ASSERT_TRUE(maker->IsS_TreeDataLoaded());
    // A copy, because the comparisons after the last Init need the state as it was here.
    const MysteryData first = maker->m_MysteryData;
    for (size_t row = 0; row < first.List_Prob.size(); ++row) {
        int sum = 0;
        for (int w : first.List_Prob[row])
            sum += w;
        EXPECT_EQ(first.total[row], sum) << row;
    }
    EXPECT_GT(maker->m_S_TreeData.total[0], 0);

    // A later stage start keeps the table of the run even when the resource now says otherwise.
    MountTables(nlohmann::json(MysteryData{}).dump());
    // A new MysteryData is all zeros, so a reload here would wipe the shipped weights and break
    // both comparisons.
    maker->Init();
    EXPECT_EQ(maker->m_MysteryData.List_Prob, first.List_Prob);
    EXPECT_EQ(maker->m_MysteryData.total, first.total);
}

TEST_F(ItemFixture, ItemManagerHandsOutPooledPiecesOfTheKindUnderTheGameField) {
    std::string error;
    auto table =
        KindTemplates::Parse(SourceText("Data/Templates/KindTemplates.json"), "KindTemplates.json", &error);
    ASSERT_TRUE(table) << error;
    const ItemPrefabs shipped = ItemPrefabs::Build(*table);
    shipped.Fill(*maker);
    for (const auto& [type, name] : EnumTable<ItemType>::kEntries)
        EXPECT_EQ(shipped.Find(type) != nullptr, KindTemplates::NeedsTemplate(type)) << name;
    // The sizes agree only if Fill leaves nothing in List_Item besides these prefabs.
    EXPECT_EQ(maker->List_Item.size(), shipped.Count());

    Item* candy = maker->CreateItem(ItemType::Normal);
    // Covers a null result too, since dynamic_cast of a null pointer gives null.
    ASSERT_NE(dynamic_cast<NormalItem*>(candy), nullptr);
    EXPECT_EQ(candy->gameObject().Parent(), match->m_gameField);
    EXPECT_TRUE(candy->gameObject().ActiveSelf());
    EXPECT_EQ(candy->DestoryScore, table->Item(ItemType::Normal)->DestoryScore);
    ASSERT_NE(candy->m_SpriteRender, nullptr);
    EXPECT_EQ(candy->m_SpriteRender->gameObject().Name(), "Sprite");
    EXPECT_EQ(candy->List_KindSprite.size(), 6u);
    auto* collider = candy->gameObject().GetComponent<engine::BoxCollider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_FLOAT_EQ(collider->size.x, 0.72f);
    EXPECT_FLOAT_EQ(collider->size.y, 0.72f);

    // Switches come from the kind's row; a kind without its own class yet is a plain piece.
    const ItemTemplate* spiralRow = table->Item(ItemType::Spiral);
    ASSERT_NE(spiralRow, nullptr);
    Item* spiral = maker->CreateItem(ItemType::Spiral);
    ASSERT_NE(spiral, nullptr);
    EXPECT_EQ(spiral->Switch, spiralRow->Switch);
    EXPECT_EQ(spiral->Match, spiralRow->Match);
    EXPECT_EQ(spiral->ArountBrust, spiralRow->ArountBrust);
    EXPECT_EQ(spiral->DestoryScore, spiralRow->DestoryScore);
    EXPECT_TRUE(dynamic_cast<MysteryItem*>(maker->CreateItem(ItemType::Mystery)));

    candy->Destroy();
    // A destroyed piece is reused: the next request for its kind returns the same object, so a
    // pointer kept across Destroy may later denote a live piece again.
    EXPECT_EQ(maker->CreateItem(ItemType::Normal), candy);
    EXPECT_EQ(maker->CreateItem(ItemType::None), nullptr);
    // The reused candy is in play again, so another one would have to come from a prefab; with the
    // list empty the answer is nullptr.
    maker->List_Item.clear();
    EXPECT_EQ(maker->CreateItem(ItemType::Normal), nullptr);
}

}  // namespace
