/*
 * Checks how PanelManager turns rows of kind and prefab into panels and how it works with the
 * object pool. CreatePanel takes a copy from the pool and puts it under the cell, while
 * GetPanelInfo returns one inactive sample per kind that stays outside the pool. Rows are matched
 * in order, and a row without a prefab yields nothing. A re-used copy keeps its old state until
 * Init runs, so callers must call Init after each CreatePanel.
 */
#include <gtest/gtest.h>

#include <memory>

#include "PanelFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "match/board/PanelMaker.h"

namespace {

using paneltest::PanelFixture;

// Counts the creation hook, so a re-used copy shows whether it ran again.
class CountingPanel : public Panel {
  public:
    int created = 0;
    void OnCreate() override {
        ++created;
        Panel::OnCreate();
    }
};

// Builds a prefab whose panels carry the given score, which tells a test which row a panel came
// from. The score is captured by value because the builder runs after this function has returned.
engine::Prefab CountingPrefab(const char* name, int score) {
    return {name, [score](engine::GameObject& root) {
                auto* panel = root.AddComponent<CountingPanel>();
                panel->DestoryScore = score;
                panel->List_Sprite = {engine::SpriteStore::Find("panel_Bread_Block_1"),
                                      engine::SpriteStore::Find("panel_Bread_Block_2")};
                root.scene().CreateGameObject("Sprite", &root)->AddComponent<engine::SpriteRenderer>();
            }};
}

class PanelManagerTest : public PanelFixture {
  protected:
    engine::Prefab first = CountingPrefab("first", 1);
    engine::Prefab second = CountingPrefab("second", 2);
    // Two rows share one kind to test the order, and Ice_Cage has a row with no prefab. Call it
    // before asking the maker for panels.
    void UseRows() {
        maker->List_Panel = {{PanelType::Bread_Block, &first},
                             {PanelType::Bread_Block, &second},
                             {PanelType::Ice_Cage, nullptr}};
    }
};

TEST_F(PanelManagerTest, RegistersAsTheBoardsPanelMakerWhileItLives) {
    EXPECT_EQ(PanelMaker::Current(), maker);
    EXPECT_EQ(PanelManager::Instance(), maker);
    // Destroying the object has to clear both static pointers, or the board would reach a maker
    // that is gone.
    scene.DestroyImmediate(&maker->gameObject());
    EXPECT_EQ(PanelMaker::Current(), nullptr);
    EXPECT_EQ(PanelManager::Instance(), nullptr);
}

TEST_F(PanelManagerTest, FirstRowOfAKindWinsForCreateAndInfo) {
    UseRows();
    Board* cell = Cell(2, 3);
    Panel* panel = maker->CreatePanel(PanelType::Bread_Block, cell);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->DestoryScore, 1);
    EXPECT_EQ(panel->transform().Parent(), &cell->transform());
    EXPECT_TRUE(panel->gameObject().ActiveInHierarchy());
    // The pool holds one copy of the first prefab and does not know the second, so the later row
    // was not touched at all.
    EXPECT_EQ(pool->Copies(&first).size(), 1u);
    EXPECT_FALSE(pool->IsPooled(&second));

    const Panel* info = maker->GetPanelInfo(PanelType::Bread_Block);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->DestoryScore, 1);
    EXPECT_NE(info, panel);
    EXPECT_EQ(maker->GetPanelInfo(PanelType::Bread_Block), info);  // one sample, asked again
    // The sample is no pooled copy and never woke.
    EXPECT_EQ(pool->Copies(&first).size(), 1u);
    EXPECT_FALSE(info->gameObject().ActiveInHierarchy());
    // The creation hook has not run on the sample, so what can be read from it is what the prefab
    // builder set, such as DestoryScore.
    EXPECT_EQ(static_cast<const CountingPanel*>(info)->created, 0);

    // Three rows lead to a single entry: the second Bread_Block row adds nothing and the row
    // without a prefab is left out. The entry is the sample already handed out, not a new one.
    maker->FillPanelInfo();
    ASSERT_EQ(maker->Dic_PanelInfo.size(), 1u);
    EXPECT_EQ(maker->Dic_PanelInfo.at(PanelType::Bread_Block), info);
}

TEST_F(PanelManagerTest, KindWithoutUsableRowGivesNothing) {
    UseRows();
    Board* cell = Cell(0, 0);
    // Lolly_Cage has no row and Ice_Cage has one without a prefab; both must give null and leave
    // no child under the cell.
    for (PanelType type : {PanelType::Lolly_Cage, PanelType::Ice_Cage}) {
        EXPECT_EQ(maker->CreatePanel(type, cell), nullptr) << EnumName(type);
        EXPECT_EQ(maker->GetPanelInfo(type), nullptr) << EnumName(type);
    }
    EXPECT_EQ(cell->transform().ChildCount(), 0);
}

// Panels are taken from the pool, so without one CreatePanel returns null even for a kind that has
// a shipped row.
TEST_F(PanelManagerTest, NoPoolGivesNoPanel) {
    scene.DestroyImmediate(&pool->gameObject());
    EXPECT_EQ(maker->CreatePanel(PanelType::Default_Full, Cell(0, 0)), nullptr);
}

TEST_F(PanelManagerTest, ReusedCopyKeepsItsDisplayAndIsResetOnlyByInit) {
    UseRows();
    Board* a = Cell(0, 0);
    Board* b = Cell(1, 0);
    auto* panel = static_cast<CountingPanel*>(maker->CreatePanel(PanelType::Bread_Block, a));
    ASSERT_NE(panel, nullptr);
    panel->Init(a, PanelType::Bread_Block, 2, 0, "");
    engine::SpriteRenderer* display = panel->m_SpriteRender;
    ASSERT_NE(display, nullptr);
    // Leaves clear marks of use before the copy goes back: the second look, no layers and a hidden
    // display. Each is looked for again after the copy is re-used.
    panel->SetSprite(2);
    panel->Defence = 0;
    panel->SetVisible(false);
    pool->Restore(&panel->gameObject());

    auto* again = static_cast<CountingPanel*>(maker->CreatePanel(PanelType::Bread_Block, b));
    // The pool hands out the returned copy instead of building another, so the creation hook stays
    // at one run and the display found earlier is still in place.
    ASSERT_EQ(again, panel);
    EXPECT_EQ(again->created, 1);
    EXPECT_EQ(again->m_SpriteRender, display);
    // Taking it from the pool changes nothing of the panel's own state...
    EXPECT_EQ(again->m_Board, a);
    EXPECT_EQ(again->Defence, 0);
    EXPECT_FALSE(display->gameObject().ActiveSelf());
    // ...Init does.
    again->Init(b, PanelType::Bread_Block, 3, 7, "");
    EXPECT_EQ(again->m_Board, b);
    EXPECT_EQ(again->Defence, 3);
    EXPECT_EQ(again->Value, 7);
    EXPECT_TRUE(display->gameObject().ActiveSelf());
    EXPECT_EQ(display->sprite, Sprite("panel_Bread_Block_2"));  // Init of the base leaves the look
}

}  // namespace
