/*
 * Checks the prefabs built for the panel kinds in three ways: against the shipped template table,
 * against the defaults when the table is empty, and against the sprites of the generated atlas.
 * The first three tests run on the shared panel fixture: they read a kind's template through the
 * maker, or make a copy on a cell, and compare class, numbers, switches, looks and collider. The
 * atlas test stands apart with an engine of its own, because it changes the resource root and the
 * sprite store, which are static and outlive a test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <typeinfo>

#include "PanelFixture.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resource/Resources.h"
#include "pieces/panels/CreatorEmptyPanel.h"
#include "pieces/panels/CreatorPanel.h"
#include "pieces/panels/DefaultPanel.h"
#include "pieces/panels/EmptyPanel.h"
#include "pieces/panels/FixedPanel.h"
#include "pieces/panels/FoodArvPanel.h"
#include "pieces/panels/MagicColorPanel.h"
#include "pieces/panels/WarpInPanel.h"
#include "pieces/panels/WarpOutPanel.h"

namespace {

using paneltest::PanelFixture;
using paneltest::ShippedTemplates;
using PanelPrefabsTest = PanelFixture;

// The class each kind of this family is made as; the rest start as the base.
bool HasItsClass(PanelType type, const Panel* p) {
    // The values from -28 to -20, both ends included, are settled here as one block of creators,
    // so a kind numbered -24 never reaches the switch. A null p fails in every branch, since
    // dynamic_cast turns null into null.
    const int v = static_cast<int>(type);
    if (v <= -20 && v >= -28)
        return dynamic_cast<const CreatorPanel*>(p) != nullptr;
    switch (type) {
        case PanelType::Default_Full:
            return dynamic_cast<const DefaultPanel*>(p) != nullptr;
        case PanelType::Default_Empty:
            return dynamic_cast<const EmptyPanel*>(p) != nullptr;
        case PanelType::Creator_Empty:
            return dynamic_cast<const CreatorEmptyPanel*>(p) != nullptr;
        case PanelType::Fixed_Block:
            return dynamic_cast<const FixedPanel*>(p) != nullptr;
        case PanelType::FoodArrive:
            return dynamic_cast<const FoodArvPanel*>(p) != nullptr;
        case PanelType::Warp_In:
            return dynamic_cast<const WarpInPanel*>(p) != nullptr;
        case PanelType::Warp_Out:
            return dynamic_cast<const WarpOutPanel*>(p) != nullptr;
        case PanelType::MagicColor:
            return dynamic_cast<const MagicColorPanel*>(p) != nullptr;
        // A kind without a case passes with any panel at all, so a kind that gains its own class
        // needs a case above, or its class goes untested.
        default:
            return p != nullptr;
    }
}

TEST_F(PanelPrefabsTest, EveryKindGetsATemplateWithItsTableRow) {
    const KindTemplates table = ShippedTemplates();
    // Collects the prefab pointers; the size check after the loop fails if two kinds share one
    // prefab.
    std::set<const engine::Prefab*> distinct;
    ASSERT_EQ(maker->List_Panel.size(), EnumTable<PanelType>::kEntries.size());
    for (const auto& [type, name] : EnumTable<PanelType>::kEntries) {
        const engine::Prefab* prefab = prefabs.Get(type);
        ASSERT_NE(prefab, nullptr) << name;
        distinct.insert(prefab);
        const PanelTemplate* row = table.Panel(type);
        ASSERT_NE(row, nullptr) << name;
        const Panel* p = maker->GetPanelInfo(type);
        ASSERT_NE(p, nullptr) << name;
        EXPECT_TRUE(HasItsClass(type, p)) << name;
        EXPECT_EQ(p->m_PanelType, type) << name;
        EXPECT_EQ(p->CreateScore, row->CreateScore) << name;
        EXPECT_EQ(p->DestoryScore, row->DestoryScore) << name;
        EXPECT_EQ(p->Defence, row->Defence) << name;
        const bool got[] = {p->ItemExist,  p->ItemDrop,     p->ItemMatch,   p->ItemSwitch,     p->ItemBrust,
                            p->PanelBrust, p->PanelDestroy, p->ArountBrust, p->TogetherMission};
        // Both arrays must list the nine switches in the same order, as they are compared by
        // position: a failure at switch 5 means PanelBrust.
        const bool want[] = {row->ItemExist,    row->ItemDrop,    row->ItemMatch,
                             row->ItemSwitch,   row->ItemBrust,   row->PanelBrust,
                             row->PanelDestroy, row->ArountBrust, row->TogetherMission};
        for (size_t i = 0; i < std::size(want); ++i)
            EXPECT_EQ(got[i], want[i]) << name << " switch " << i;
        // Looks in Defence order, and a collider exactly where no piece stands.
        const auto names = PanelPrefabs::SpriteNames(type);
        // A length mismatch stops the test here, so the loop below cannot index past the end of
        // List_Sprite.
        ASSERT_EQ(p->List_Sprite.size(), names.size()) << name;
        for (size_t i = 0; i < names.size(); ++i)
            EXPECT_EQ(p->List_Sprite[i], Sprite(names[i])) << name << " entry " << i;
        EXPECT_EQ(p->gameObject().GetComponent<engine::BoxCollider>() != nullptr, !row->ItemExist) << name;
    }
    EXPECT_EQ(distinct.size(), EnumTable<PanelType>::kEntries.size());
    // No template is built for the value 0, and asking for it must give null.
    EXPECT_EQ(prefabs.Get(static_cast<PanelType>(0)), nullptr);
}

TEST_F(PanelPrefabsTest, KindWithoutRowTakesTheDefaults) {
    PanelPrefabs bare = PanelPrefabs::Build(KindTemplates{});
    // Replaces the rows the fixture's maker reads, so GetPanelInfo now answers from prefabs built
    // without a table.
    maker->List_Panel = bare.Rows();
    const Panel* p = maker->GetPanelInfo(PanelType::Bread_Block);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->ItemExist && p->ItemDrop && p->ItemMatch && p->ItemSwitch && p->ItemBrust &&
                p->PanelBrust && p->PanelDestroy && p->ArountBrust && p->TogetherMission);
    EXPECT_EQ(p->Defence, 1);
}

TEST_F(PanelPrefabsTest, CopiesShowTheirFirstLookAndFindTheirDisplay) {
    Panel* creator = Make(PanelType::Creator_Sprial, Cell(0, 0));
    ASSERT_NE(creator, nullptr);
    ASSERT_NE(creator->m_SpriteRender, nullptr);
    EXPECT_EQ(creator->m_SpriteRender->gameObject().Name(), "Sprite");  // not the handle
    EXPECT_EQ(creator->m_SpriteRender->sprite, Sprite("panel_Creator_Sprial"));
    // The cast is not checked at run time and relies on this kind being made as a CreatorPanel.
    EXPECT_EQ(static_cast<CreatorPanel*>(creator)->sr_handle->sprite, Sprite("panel_Creator_Handle"));

    Panel* ring = Make(PanelType::Ring, Cell(1, 0));
    ASSERT_NE(ring, nullptr);
    // Entry 5 is read below, so a shorter list must stop the test here.
    ASSERT_EQ(ring->List_Sprite.size(), 6u);
    EXPECT_EQ(ring->List_Sprite[0], Sprite("panel_Ring_RED"));
    EXPECT_EQ(ring->List_Sprite[5], Sprite("panel_Ring_ORANGE"));
}

// The names the templates ask for against the atlas the build generates.
TEST(PanelPrefabsAtlas, EverySpriteTheTemplatesAskForIsInTheBoardAtlas) {
    engine::Engine eng(std::make_unique<engine::HeadlessBackend>(1080, 1920));
    const std::filesystem::path previous = engine::Resources::Root();
    engine::Resources::SetRoot(THREEMATCH_ASSET_OUT);
    // Sprites left by an earlier test could hide a name that is missing from the atlas.
    engine::SpriteStore::Clear();
    std::string error;
    const bool loaded = engine::SpriteStore::LoadAtlas("Board/Panels", &error);
    // Put back before the assertion, because a failed ASSERT leaves the test at once and later
    // tests would then look for their files under the wrong root.
    engine::Resources::SetRoot(previous);
    ASSERT_TRUE(loaded) << error;
    for (const std::string& name : PanelPrefabs::AllSpriteNames())
        EXPECT_NE(engine::SpriteStore::Find(name), nullptr) << name;
    engine::SpriteStore::Clear();
}

}  // namespace
