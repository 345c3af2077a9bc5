/*
 * Checks which collider a pointer hits when several overlap: the one drawn on top should win. Each
 * test builds a small scene with cameras, panels and boxes, then asks Input::HitTest about a world
 * point converted to screen coordinates. The deciding keys are tested from the outside in: camera
 * depth, explicit panel sorting, panel depth, widget depth and creation order, with sorting order
 * and z for world objects. The last tests cover colliders that must be skipped and boxes that are
 * rotated or scaled.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/PointerTestScene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITexture.h"

namespace engine {
namespace {

using testing::PointerTestScene;

class ColliderHitTest : public ::testing::Test, protected PointerTestScene {
  protected:
    // A widget with a collider of the same size under a panel.
    BoxCollider* AddWidgetBox(const std::string& name, GameObject* panel, Vec3 pos, int depth) {
        BoxCollider* box = AddBox(name, pos, {200, 200}, panel);
        auto* w = box->gameObject().AddComponent<UITexture>();
        w->SetSize({200, 200});
        w->depth = depth;
        return box;
    }
    // Returns null when nothing is hit. The point goes through the screen, so camera order and
    // culling masks take part in the result.
    GameObject* Hit(Vec2 world) {
        const PointerHit hit = Input::HitTest(scene, ScreenOf(world));
        return hit ? &hit.collider->gameObject() : nullptr;
    }
};

TEST_F(ColliderHitTest, HigherWidgetDepthWinsWhicheverWasMadeFirst) {
    AddCamera("ui", 0);
    // Both creation orders are tried, so that neither the first nor the last collider made can win
    // by position in a list.
    for (bool deepFirst : {true, false}) {
        SCOPED_TRACE(deepFirst ? "deep widget made first" : "deep widget made last");
        auto* panelGo = scene.CreateGameObject("panel");
        panelGo->AddComponent<UIPanel>();
        BoxCollider* top = nullptr;
        BoxCollider* low = nullptr;
        if (deepFirst) {
            top = AddWidgetBox("top", panelGo, {0, 0, 0}, 5);
            low = AddWidgetBox("low", panelGo, {50, 0, 0}, 1);
        } else {
            low = AddWidgetBox("low", panelGo, {50, 0, 0}, 1);
            top = AddWidgetBox("top", panelGo, {0, 0, 0}, 5);
        }
        // The top box spans x from -100 to 100 and the low one from -50 to 150: 60 is in both, 140
        // only in the low one, and 400 in neither.
        EXPECT_EQ(Hit({60, 0}), &top->gameObject()) << "overlap: the deeper widget draws on top";
        EXPECT_EQ(Hit({140, 0}), &low->gameObject()) << "only the lower widget is there";
        EXPECT_EQ(Hit({400, 0}), nullptr);
        // Removed at once, so the boxes of the first pass cannot be hit in the second.
        scene.DestroyImmediate(panelGo);
    }
}

TEST_F(ColliderHitTest, EqualDrawKeysGoToTheOneDrawnLater) {
    AddCamera("ui", 0);
    auto* panelGo = scene.CreateGameObject("panel");
    panelGo->AddComponent<UIPanel>();
    AddWidgetBox("first", panelGo, {0, 0, 0}, 3);
    BoxCollider* second = AddWidgetBox("second", panelGo, {0, 0, 0}, 3);
    EXPECT_EQ(Hit({0, 0}), &second->gameObject()) << "same panel and depth: creation order, as drawn";
}

TEST_F(ColliderHitTest, PanelOrderBeatsWidgetDepthAndExplicitSortingBeatsPanelDepth) {
    AddCamera("ui", 0);
    auto* back = scene.CreateGameObject("back");
    auto* backPanel = back->AddComponent<UIPanel>();
    backPanel->depth = 10;
    auto* front = scene.CreateGameObject("front");
    auto* frontPanel = front->AddComponent<UIPanel>();
    frontPanel->depth = 20;
    // The widget depths are set against the panel depths: 100 in the panel at 10 and 0 in the
    // panel at 20. Comparing widgets first would pick the wrong box.
    BoxCollider* a = AddWidgetBox("a", back, {0, 0, 0}, 100);
    BoxCollider* b = AddWidgetBox("b", front, {0, 0, 0}, 0);
    EXPECT_EQ(Hit({0, 0}), &b->gameObject()) << "panel depth decides before widget depth";

    // Only the back panel changes, so it overtakes a front panel that still has the greater depth.
    backPanel->useExplicitSorting = true;
    backPanel->sortingOrder = 1;
    EXPECT_EQ(Hit({0, 0}), &a->gameObject()) << "explicit sorting order comes before panel depth";
}

TEST_F(ColliderHitTest, WidgetOnTheUiCameraCoversTheWorldSpriteUnderIt) {
    constexpr int kUiLayer = 5;
    // The two masks share no layer, so each box is seen by just one camera: the tile by the world
    // camera, the button by the UI camera.
    Camera* world = AddCamera("world", 0, 1u << 0);
    Camera* ui = AddCamera("ui", 1, 1u << kUiLayer);

    BoxCollider* tile = AddBox("tile", {0, 0, 0}, {300, 300});
    auto* sr = tile->gameObject().AddComponent<SpriteRenderer>();
    sr->sortingOrder = 1000;  // high in its camera, which still draws before the UI camera
    auto* panel = scene.CreateGameObject("hud");
    panel->SetLayer(kUiLayer);
    panel->AddComponent<UIPanel>();
    // Spans x from 0 to 200 and the tile from -150 to 150, so 100 lies in both and -100 only in
    // the tile.
    BoxCollider* button = AddWidgetBox("button", panel, {100, 0, 0}, 0);
    button->gameObject().SetLayer(kUiLayer);

    EXPECT_EQ(Hit({100, 0}), &button->gameObject());
    EXPECT_EQ(Hit({-100, 0}), &tile->gameObject()) << "outside the widget the world is reachable";

    const PointerHit hit = Input::HitTest(scene, ScreenOf({-100, 0}));
    EXPECT_EQ(hit.camera, world);
    EXPECT_NEAR(hit.worldPosition.x, -100, 1e-3f);
    EXPECT_NEAR(hit.worldPosition.y, 0, 1e-3f);

    ui->depth = -1;  // now drawn first: the world sprite covers it
    EXPECT_EQ(Hit({100, 0}), &tile->gameObject());

    // Puts the UI camera back on top first, so that the empty mask alone explains why the button
    // is missed.
    ui->depth = 1;
    ui->cullingMask = 0;  // a layer no camera sees cannot be hit
    EXPECT_EQ(Hit({100, 0}), &tile->gameObject());
}

TEST_F(ColliderHitTest, WorldObjectsOrderBySortingOrderThenNearerZ) {
    AddCamera("world", 0);
    BoxCollider* far = AddBox("far", {0, 0, 5}, {100, 100});
    BoxCollider* near = AddBox("near", {0, 0, 1}, {100, 100});
    EXPECT_EQ(Hit({0, 0}), &near->gameObject()) << "no renderer: the smaller z is nearer";
    // The box named near has no renderer, and the sorting order of 2 beats it although its z is
    // smaller.
    far->gameObject().AddComponent<SpriteRenderer>()->sortingOrder = 2;
    EXPECT_EQ(Hit({0, 0}), &far->gameObject()) << "sorting order decides before z";
}

TEST_F(ColliderHitTest, DisabledDeactivatedAndClippedCollidersAreSkipped) {
    AddCamera("ui", 0);
    auto* panelGo = scene.CreateGameObject("panel");
    auto* panel = panelGo->AddComponent<UIPanel>();
    BoxCollider* under = AddWidgetBox("under", panelGo, {0, 0, 0}, 0);
    BoxCollider* over = AddWidgetBox("over", panelGo, {0, 0, 0}, 1);
    // Sets the baseline: the upper box wins until something takes it out, so each later switch to
    // the lower one has a single cause.
    ASSERT_EQ(Hit({0, 0}), &over->gameObject());

    over->gameObject().SetActive(false);
    EXPECT_EQ(Hit({0, 0}), &under->gameObject());
    over->gameObject().SetActive(true);
    // Unlike the deactivation above, this turns off the collider alone and leaves its object and
    // widget active.
    over->SetEnabled(false);
    EXPECT_EQ(Hit({0, 0}), &under->gameObject());
    over->SetEnabled(true);

    panel->clipping = true;
    // The rectangle is a corner and a size, so it spans -50 to 50 on both axes. The point at x =
    // 80 is inside both boxes, which reach 100, but outside the clip.
    panel->clipRect = {-50, -50, 100, 100};
    EXPECT_EQ(Hit({0, 0}), &over->gameObject());
    EXPECT_EQ(Hit({80, 0}), nullptr) << "outside the panel's clip nothing of it is hit";
}

TEST_F(ColliderHitTest, BoxFollowsRotationAndScaleOfItsObject) {
    AddCamera("world", 0);
    BoxCollider* box = AddBox("bar", {0, 0, 0}, {100, 10});
    // Before the transform the bar covers x from 0 to 100 and y from -5 to 5. Doubled and turned
    // by 90 degrees it covers x from -10 to 10 and y from 0 to 200, so (0, 150) is inside and
    // (150, 0) is not.
    box->center = {50, 0};
    box->transform().SetLocalEulerAngles({0, 0, 90});  // the bar now points up
    box->transform().SetLocalScale({2, 2, 1});
    EXPECT_EQ(Hit({0, 150}), &box->gameObject());
    EXPECT_EQ(Hit({150, 0}), nullptr);
    // A zero scale cannot be inverted to bring the point into the box's own space. The expected
    // answer is no hit, even at the object's origin.
    box->transform().SetLocalScale({0, 2, 1});
    EXPECT_EQ(Hit({0, 0}), nullptr) << "a box scaled flat covers nothing";
}

}  // namespace
}  // namespace engine
