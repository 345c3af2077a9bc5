#include <gtest/gtest.h>

#include "engine/input/PointerTestScene.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UITexture.h"

namespace engine {
namespace {

using testing::PointerTestScene;

// UI root scaled so that one UI unit is two screen pixels.
class UIAnchorTest : public ::testing::Test, protected PointerTestScene {
  protected:
    void SetUp() override {
        camera = AddCamera("ui", 0);
        root = scene.CreateGameObject("root");
        root->transform().SetLocalScale({2, 2, 1});
    }
    UITexture* AddAnchored(GameObject* parent, UIAnchor*& anchor) {
        auto* go = scene.CreateGameObject("anchored", parent);
        auto* w = go->AddComponent<UITexture>();
        anchor = go->AddComponent<UIAnchor>();
        return w;
    }
    // The camera keeps one world unit per pixel whatever the screen size.
    void ResizeScreen(int w, int h) {
        backend->Resize(w, h);
        camera->orthographicSize = static_cast<float>(h) / 2;
        eng.Step();
    }
    Camera* camera = nullptr;
    GameObject* root = nullptr;
};

TEST_F(UIAnchorTest, StretchedToTheScreenFollowsAResize) {
    UIAnchor* anchor = nullptr;
    UITexture* w = AddAnchored(root, anchor);
    anchor->target = UIAnchor::Target::Screen;
    anchor->StretchToTarget(10, 20, 30, 40);
    eng.Step();
    // The screen is 540 x 960 UI units around the origin.
    EXPECT_FLOAT_EQ(w->Width(), 540 - 40);
    EXPECT_FLOAT_EQ(w->Height(), 960 - 60);
    auto corners = w->WorldCorners();
    EXPECT_NEAR(corners[0].x, -540 + 20, 1e-3f) << "left edge 10 units = 20 px in";
    EXPECT_NEAR(corners[0].y, -960 + 40, 1e-3f);
    EXPECT_NEAR(corners[2].x, 540 - 60, 1e-3f);
    EXPECT_NEAR(corners[2].y, 960 - 80, 1e-3f);

    int sizeEvents = 0;
    w->onSizeChanged.push_back([&sizeEvents](UIWidget&) { ++sizeEvents; });
    ResizeScreen(1920, 1080);
    EXPECT_FLOAT_EQ(w->Width(), 960 - 40);
    EXPECT_FLOAT_EQ(w->Height(), 540 - 60);
    corners = w->WorldCorners();
    EXPECT_NEAR(corners[2].x, 960 - 60, 1e-3f);
    EXPECT_EQ(sizeEvents, 1);
    eng.Step();
    EXPECT_EQ(sizeEvents, 1) << "no change, no notification";
}

TEST_F(UIAnchorTest, PinnedToACornerStaysThereWithoutResizing) {
    UIAnchor* anchor = nullptr;
    UITexture* w = AddAnchored(root, anchor);
    w->pivot = UIPivot::TopRight;
    w->SetSize({50, 20});
    anchor->target = UIAnchor::Target::Screen;
    anchor->PinTo(UIPivot::TopRight, {-5, -5});
    eng.Step();
    EXPECT_EQ(w->transform().LocalPosition().xy(), Vec2(270 - 5, 480 - 5));
    ResizeScreen(1920, 1080);
    EXPECT_EQ(w->transform().LocalPosition().xy(), Vec2(480 - 5, 270 - 5));
    EXPECT_EQ(w->Size(), Vec2(50, 20));
}

TEST_F(UIAnchorTest, OneEdgeMovesTheWidgetAndKeepsItsSize) {
    UIAnchor* anchor = nullptr;
    UITexture* w = AddAnchored(root, anchor);
    w->SetSize({100, 40});
    anchor->target = UIAnchor::Target::Screen;
    anchor->bottom = {true, 0, 12};  // sits 12 units above the bottom edge
    anchor->right = {true, 1, -8};
    const struct {
        UIPivot pivot;
        Vec2 position;
    } cases[] = {
        {UIPivot::Center, {270 - 8 - 50, -480 + 12 + 20}},
        {UIPivot::BottomLeft, {270 - 8 - 100, -480 + 12}},
        {UIPivot::TopRight, {270 - 8, -480 + 12 + 40}},
    };
    for (const auto& c : cases) {
        w->pivot = c.pivot;
        eng.Step();
        EXPECT_EQ(w->Size(), Vec2(100, 40));
        EXPECT_EQ(w->transform().LocalPosition().xy(), c.position) << "pivot " << static_cast<int>(c.pivot);
    }
}

TEST_F(UIAnchorTest, ParentWidgetTargetTracksTheParentsSize) {
    auto* parentGo = scene.CreateGameObject("frame", root);
    auto* frame = parentGo->AddComponent<UITexture>();
    frame->pivot = UIPivot::BottomLeft;
    frame->SetSize({300, 200});
    UIAnchor* anchor = nullptr;
    UITexture* w = AddAnchored(parentGo, anchor);
    w->pivot = UIPivot::BottomLeft;
    anchor->StretchToTarget(10, 10, 10, 10);
    anchor->Apply();
    EXPECT_EQ(w->Size(), Vec2(280, 180));
    EXPECT_EQ(w->transform().LocalPosition().xy(), Vec2(10, 10));
    frame->SetSize({500, 100});
    eng.Step();
    EXPECT_EQ(w->Size(), Vec2(480, 80));
}

TEST_F(UIAnchorTest, NoTargetLeavesTheWidgetAlone) {
    UIAnchor* anchor = nullptr;
    UITexture* w = AddAnchored(root, anchor);  // the root has no widget
    w->SetSize({70, 30});
    anchor->StretchToTarget(0, 0, 0, 0);
    eng.Step();
    EXPECT_EQ(w->Size(), Vec2(70, 30));
    camera->gameObject().SetActive(false);
    anchor->target = UIAnchor::Target::Screen;
    eng.Step();
    EXPECT_EQ(w->Size(), Vec2(70, 30)) << "no camera sees it";
}

TEST(UIRootMath, UnitsPerPixelFromCameraAndScreen) {
    EXPECT_FLOAT_EQ(UIRoot::WorldUnitsPerPixel(5, 1000), 0.01f);
    EXPECT_FLOAT_EQ(UIRoot::UnitsPerPixel(5, 1000, 10.0f / 1136), 1136.0f / 1000);
    EXPECT_FLOAT_EQ(UIRoot::ScaleForHeight(5, 1136), 10.0f / 1136);
    EXPECT_EQ(UIRoot::UnitsPerPixel(5, 0), 0) << "no screen yet";
    EXPECT_EQ(UIRoot::UnitsPerPixel(5, 1000, 0), 0);
}

}  // namespace
}  // namespace engine
