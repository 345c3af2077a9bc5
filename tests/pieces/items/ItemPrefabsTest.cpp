/*
 * Loads the board's item atlas and checks how many looks KindSprites finds for each kind that
 * needs a template: six for a coloured kind, one for the others, none for ItemType::None. The
 * resource root and the sprite store are shared by the whole process, so the test clears the store
 * and puts the old root back at its end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/resource/Resources.h"
#include "pieces/data/KindTemplates.h"
#include "pieces/templates/ItemPrefabs.h"

namespace {

// Kept by hand so that the expected count does not come from the code under test. A new coloured
// kind has to be added here, or the test expects a single look for it.
bool Coloured(ItemType type) {
    switch (type) {
        case ItemType::Normal:
        case ItemType::Butterfly:
        case ItemType::Line_X:
        case ItemType::Line_Y:
        case ItemType::Line_C:
        case ItemType::Bomb:
        case ItemType::JellyBear:
        case ItemType::TimeBomb:
        case ItemType::Mystery:
        case ItemType::Chameleon:
        case ItemType::JellyMon:
        case ItemType::Key:
            return true;
        default:
            return false;
    }
}

// The board art as the build draws it: every kind that is a piece has its look, six for coloured kinds.
TEST(ItemPrefabsArt, ItemPrefabsFindALookForEveryKindInTheBoardArt) {
    engine::Engine eng(std::make_unique<engine::HeadlessBackend>(1080, 1920));
    const auto previousRoot = engine::Resources::Root();
    engine::Resources::SetRoot(THREEMATCH_ASSET_OUT);
    std::string error;
    ASSERT_TRUE(engine::SpriteStore::LoadAtlas("Board/Items", &error)) << error;
    for (const auto& [type, name] : EnumTable<ItemType>::kEntries) {
        if (!KindTemplates::NeedsTemplate(type))
            continue;
        const auto looks = ItemPrefabs::KindSprites(type);
        ASSERT_EQ(looks.size(), Coloured(type) ? 6u : 1u) << name;
        if (Coloured(type)) {
            // Looks are ordered by colour with blue at index 3, so for a bomb this must be
            // item_Bomb_BLUE. It checks the order as well as the count.
            EXPECT_EQ(looks[3]->name, "item_" + std::string(name) + "_BLUE");
        }
    }
    EXPECT_TRUE(ItemPrefabs::KindSprites(ItemType::None).empty());
    engine::SpriteStore::Clear();
    engine::Resources::SetRoot(previousRoot);
}

}  // namespace
