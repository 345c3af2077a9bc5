#include <gtest/gtest.h>

#include <vector>

#include "engine/input/PointerTestScene.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITexture.h"

namespace engine {
namespace {

using testing::PointerTestScene;

// Widgets are told apart in the frame by their texture ids.
class UIPanelOrder : public ::testing::Test, protected PointerTestScene {
  protected:
    void SetUp() override { AddCamera("ui", 0); }
    UIPanel* AddPanel(const char* name, int depth, GameObject* parent = nullptr) {
        auto* p = scene.CreateGameObject(name, parent)->AddComponent<UIPanel>();
        p->depth = depth;
        return p;
    }
    UITexture* AddWidget(UIPanel* panel, TextureId id, int depth) {
        auto* w = scene.CreateGameObject("w", &panel->gameObject())->AddComponent<UITexture>();
        w->texture = id;
        w->depth = depth;
        return w;
    }
    std::vector<TextureId> DrawnTextures() {
        eng.Step();
        std::vector<TextureId> ids;
        for (const DrawCommand& c : eng.render().LastFrame().commands)
            ids.push_back(c.texture);
        return ids;
    }
};

TEST_F(UIPanelOrder, PanelDepthThenWidgetDepthThenCreationOrder) {
    UIPanel* high = AddPanel("high", 2);
    UIPanel* low = AddPanel("low", 1);
    AddWidget(high, 1, 0);
    AddWidget(low, 2, 50);
    AddWidget(low, 3, 10);
    AddWidget(low, 4, 10);  // same depth as 3: made later, drawn later
    EXPECT_EQ(DrawnTextures(), (std::vector<TextureId>{3, 4, 2, 1}));
}

TEST_F(UIPanelOrder, ExplicitSortingOrderBeatsPanelDepth) {
    UIPanel* deep = AddPanel("deep", 100);
    UIPanel* sorted = AddPanel("sorted", 0);
    AddWidget(deep, 1, 0);
    AddWidget(sorted, 2, 0);
    EXPECT_EQ(DrawnTextures(), (std::vector<TextureId>{2, 1})) << "by depth alone the deep panel is on top";
    sorted->sortingOrder = 1;
    EXPECT_EQ(DrawnTextures(), (std::vector<TextureId>{2, 1})) << "sorting order ignored unless explicit";
    sorted->useExplicitSorting = true;
    EXPECT_EQ(DrawnTextures(), (std::vector<TextureId>{1, 2}));
}

TEST_F(UIPanelOrder, WidgetsBelongToTheNearestPanelAbove) {
    UIPanel* outer = AddPanel("outer", 5);
    UIPanel* inner = AddPanel("inner", 1, &outer->gameObject());
    AddWidget(inner, 1, 0);
    AddWidget(outer, 2, 0);
    EXPECT_EQ(DrawnTextures(), (std::vector<TextureId>{1, 2})) << "the inner panel's depth counts";
}

TEST_F(UIPanelOrder, ShiftDepthMovesAWindowWithItsNestedPanelsAboveAnother) {
    UIPanel* windowA = AddPanel("a", 10);
    UIPanel* nestedA = AddPanel("a/list", 11, &windowA->gameObject());
    UIPanel* windowB = AddPanel("b", 20);
    AddWidget(windowA, 1, 0);
    AddWidget(nestedA, 2, 0);
    AddWidget(windowB, 3, 0);
    nestedA->gameObject().SetActive(false);
    UIPanel::ShiftDepth(windowA->gameObject(), 20);
    EXPECT_EQ(windowA->depth, 30);
    EXPECT_EQ(nestedA->depth, 31) << "inactive panels move too";
    EXPECT_EQ(windowB->depth, 20);
    nestedA->gameObject().SetActive(true);
    EXPECT_EQ(DrawnTextures(), (std::vector<TextureId>{3, 1, 2}));
}

TEST_F(UIPanelOrder, PanelAlphaMultipliesAndClipRectReachesTheFrame) {
    UIPanel* panel = AddPanel("p", 0);
    panel->alpha = 0.5f;
    panel->clipping = true;
    panel->clipRect = {-10, -20, 40, 30};  // local units = pixels here
    UITexture* w = AddWidget(panel, 1, 0);
    w->alpha = 0.5f;
    eng.Step();
    const DrawList& frame = eng.render().LastFrame();
    ASSERT_EQ(frame.commands.size(), 1u);
    EXPECT_FLOAT_EQ(frame.vertices[0].color.a, 0.25f);
    ASSERT_TRUE(frame.commands[0].clipped);
    const Rect clip = frame.commands[0].clip;
    EXPECT_FLOAT_EQ(clip.x, kWidth / 2 - 10);
    EXPECT_FLOAT_EQ(clip.y, kHeight / 2 - 10) << "top-left origin: the clip's top is at local y = 10";
    EXPECT_FLOAT_EQ(clip.width, 40);
    EXPECT_FLOAT_EQ(clip.height, 30);

    panel->alpha = 0;
    eng.Step();
    EXPECT_TRUE(eng.render().LastFrame().commands.empty()) << "a transparent panel draws nothing";
}

}  // namespace
}  // namespace engine
