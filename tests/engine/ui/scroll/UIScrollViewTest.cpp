#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/input/PointerTestScene.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIButtonColor.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/scroll/UIDragScrollView.h"
#include "engine/ui/scroll/UIScrollView.h"
#include "engine/ui/scroll/UISpringPanel.h"

namespace engine {
namespace {

using testing::PointerTestScene;

// A vertical list seen through a 400 x 600 window centred on the world origin: rows of 400 x 100, the
// first one filling the top of the window, and a background behind the window that drags the list.
// The panel may scroll between y 0 (first row at the top) and y rows * 100 - 600.
class UIScrollViewTest : public ::testing::Test, protected PointerTestScene {
  protected:
    void Build(int rows) {
        AddCamera("ui", 0);
        auto* root = scene.CreateGameObject("root");
        root->AddComponent<UIPanel>();
        auto* back = AddBox("background", {0, 0, 0}, {400, 600}, root);
        auto* listGo = scene.CreateGameObject("list", root);
        panel = listGo->AddComponent<UIPanel>();
        panel->depth = 1;
        panel->clipping = true;
        panel->clipRect = {-200, -300, 400, 600};
        sv = listGo->AddComponent<UIScrollView>();
        back->gameObject().AddComponent<UIDragScrollView>()->scrollView = sv;
        for (int i = 0; i < rows; ++i) {
            auto* row = scene.CreateGameObject("row" + std::to_string(i), listGo);
            row->transform().SetLocalPosition({0, 250.0f - 100.0f * static_cast<float>(i), 0});
            row->AddComponent<UITexture>()->SetSize({400, 100});
        }
        // The second row (y 100..200 in the world) is a button.
        button = listGo->transform().GetChild(1)->gameObject().AddComponent<UIButton>();
        button->onClick.push_back([this] { ++clicks; });
        tint = button->gameObject().AddComponent<UIButtonColor>();
        sv->onStoppedMoving.push_back([this] { ++stops; });
        eng.Step();
    }

    // Removes what Build made, for the next case of a table.
    void TearDownList() {
        scene.Destroy(scene.Find("root"));
        scene.Destroy(scene.Find("ui"));
        eng.Step();
        clicks = stops = 0;
    }

    float Y() const { return sv->transform().LocalPosition().y; }
    // The clip window in world units; it must never move while the list scrolls.
    Rect ClipInWorld() const {
        const Vec3 lo = panel->transform().TransformPoint({panel->clipRect.x, panel->clipRect.y, 0});
        return {lo.x, lo.y, panel->clipRect.width, panel->clipRect.height};
    }
    // Scrolling adds up small float steps: a thousandth of a unit is as good as exact.
    static void ExpectSameRect(const Rect& a, const Rect& b) {
        EXPECT_NEAR(a.x, b.x, 1e-3f);
        EXPECT_NEAR(a.y, b.y, 1e-3f);
        EXPECT_NEAR(a.width, b.width, 1e-3f);
        EXPECT_NEAR(a.height, b.height, 1e-3f);
    }
    // Press, move in `steps` even frames, release.
    void Drag(Vec2 from, Vec2 to, int steps) {
        Down(from);
        for (int i = 1; i <= steps; ++i)
            Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        Up(to);
    }
    // Runs frames until the list rests (false past `limit`); the distance to `target` must never grow.
    bool SettleTowards(float target, int limit) {
        float gap = std::abs(Y() - target);
        for (int frame = 0; frame < limit && sv->IsMoving(); ++frame) {
            eng.Step();
            const float now = std::abs(Y() - target);
            EXPECT_LE(now, gap + 1e-3f) << "frame " << frame;
            gap = now;
        }
        return !sv->IsMoving();
    }
    void Wheel(Vec2 at, int notches) {
        Inject(BackendEvent::Type::PointerMove, ScreenOf(at));
        BackendEvent e;
        e.type = BackendEvent::Type::MouseWheel;
        e.wheel = notches;
        backend->Inject(e);
        eng.Step();
    }

    UIPanel* panel = nullptr;
    UIScrollView* sv = nullptr;
    UIButton* button = nullptr;
    UIButtonColor* tint = nullptr;
    int clicks = 0;
    int stops = 0;
};

TEST_F(UIScrollViewTest, DragMovesTheContentOnceItPassesTheThreshold) {
    Build(10);
    const Rect clip = ClipInWorld();
    Down({0, -100});
    Move({0, -95});  // 5 px: still a press
    EXPECT_FLOAT_EQ(Y(), 0);
    EXPECT_FALSE(sv->IsDragging());
    Move({0, 0});
    // The whole way from the press point counts once it is a drag.
    EXPECT_FLOAT_EQ(Y(), 100);
    EXPECT_TRUE(sv->IsDragging());
    Move({80, 50});  // only the vertical part scrolls a vertical list
    EXPECT_FLOAT_EQ(Y(), 150);
    EXPECT_FLOAT_EQ(sv->transform().LocalPosition().x, 0);
    ExpectSameRect(ClipInWorld(), clip);
    Up({80, 50});
}

TEST_F(UIScrollViewTest, TheListsOwnColliderStaysOverTheWindow) {
    Build(10);
    auto* surface = sv->gameObject().AddComponent<BoxCollider>();
    surface->size = {400, 600};
    scene.Destroy(scene.Find("background"));
    eng.Step();
    // Far enough that a collider moving with the content would have left the lower part of the window.
    sv->MoveRelative({0, 350, 0});
    Down({0, -280});
    Move({0, -230});
    EXPECT_NEAR(Y(), 400, 1e-3f);
    Up({0, -230});
}

TEST_F(UIScrollViewTest, ReleasedPastAnEdgeSpringsBackInBoundedTime) {
    struct Case {
        const char* name;
        int rows;
        float dragY;  // finger movement, from y -250
        float restY;
    };
    const Case cases[] = {
        {"pulled down past the top", 10, -200, 0},
        {"pushed up past the bottom", 10, 800, 400},
        {"short list pushed up", 3, 150, 0},
        {"short list pulled down", 3, -150, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(c.rows);
        const Rect clip = ClipInWorld();
        Drag({0, -250}, {0, -250 + c.dragY}, 8);
        // Past the edge the list follows the finger only partly.
        const float pulled = Y() - c.restY;
        EXPECT_GT(std::abs(pulled), 10.0f);
        EXPECT_LT(std::abs(pulled), std::abs(c.dragY));
        EXPECT_TRUE(SettleTowards(c.restY, 120));  // two seconds at most, never overshooting
        EXPECT_NEAR(Y(), c.restY, 1e-3f);
        ExpectSameRect(ClipInWorld(), clip);
        EXPECT_EQ(stops, 1);
        TearDownList();
    }
}

TEST_F(UIScrollViewTest, AFlickCoastsThenStopsInsideTheBounds) {
    Build(10);
    Down({0, -250});
    for (float y : {-230.0f, -190.0f, -150.0f})
        Move({0, y});
    Up({0, -150});
    // The finger moved it 100; coasting already began in the frame it lifted.
    const float released = Y();
    EXPECT_GT(released, 100);
    EXPECT_GT(sv->CurrentMomentum().y, 0);
    eng.Step();
    EXPECT_GT(Y(), released);
    EXPECT_TRUE(SettleTowards(400, 180));
    EXPECT_GT(Y(), released + 20);
    EXPECT_LE(Y(), 400);
    EXPECT_EQ(sv->CurrentMomentum().y, 0);
    EXPECT_EQ(stops, 1);

    // A finger that stops before lifting leaves (almost) nothing to coast on.
    Down({0, -250});
    Move({0, -220});
    for (int i = 0; i < 20; ++i)
        Move({0, -220});
    Up({0, -220});
    const float held = Y();
    EXPECT_TRUE(SettleTowards(held, 30));
    EXPECT_NEAR(Y(), held, 1.0f);
}

TEST_F(UIScrollViewTest, DraggingOverAButtonNeverClicksItButATapDoes) {
    struct Case {
        const char* name;
        std::vector<Vec2> path;  // press, moves, release at the last point
        int clicks;
    };
    const Case cases[] = {
        {"tap", {{0, 150}, {0, 150}}, 1},
        {"a wobble below the threshold", {{0, 150}, {4, 153}, {0, 150}}, 1},
        {"a drag off the list's button", {{0, 150}, {0, 170}, {0, 250}}, 0},
        // The list came back under the finger: the same button, the same collider, still no click.
        {"a drag away and back", {{0, 150}, {0, 250}, {0, 150}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(10);
        Down(c.path.front());
        EXPECT_EQ(tint->GetState(), UIButtonColor::State::Pressed);
        for (size_t i = 1; i + 1 < c.path.size(); ++i)
            Move(c.path[i]);
        if (c.clicks == 0) {
            EXPECT_FALSE(button->IsPressed());
            EXPECT_EQ(tint->GetState(), UIButtonColor::State::Normal);
        }
        Up(c.path.back());
        EXPECT_EQ(clicks, c.clicks);
        TearDownList();
    }
}

TEST_F(UIScrollViewTest, ARowDestroyedMidDragDoesNotHoldTheListForEver) {
    Build(10);
    Down({0, 150});
    Move({0, 200});
    scene.Destroy(&button->gameObject());
    eng.Step();
    Up({0, 200});  // reaches no one
    EXPECT_FALSE(sv->IsDragging());
    for (int frame = 0; frame < 120 && sv->IsMoving(); ++frame)
        eng.Step();
    EXPECT_FALSE(sv->IsMoving());

    const float before = Y();
    Down({0, -250});
    Move({0, -150});
    EXPECT_NEAR(Y(), before + 100, 1e-3f);
    Up({0, -150});
}

TEST_F(UIScrollViewTest, WheelScrollsOnlyTheListUnderThePointer) {
    Build(10);
    Wheel({0, 0}, -2);  // down two notches: the content moves up
    EXPECT_FLOAT_EQ(Y(), 2 * sv->wheelStep);
    Wheel({450, 0}, -1);  // beside the window
    EXPECT_FLOAT_EQ(Y(), 2 * sv->wheelStep);

    // A window over the list takes the wheel.
    auto* window = scene.CreateGameObject("window");
    window->AddComponent<UIPanel>()->depth = 50;
    auto* cover = scene.CreateGameObject("cover", window);
    cover->AddComponent<UITexture>()->SetSize({400, 600});
    cover->AddComponent<BoxCollider>()->size = {400, 600};
    Wheel({0, 0}, -1);
    EXPECT_FLOAT_EQ(Y(), 2 * sv->wheelStep);
    window->SetActive(false);

    // Past the top it springs back.
    Wheel({0, 0}, 5);
    EXPECT_TRUE(SettleTowards(0, 120));
    EXPECT_NEAR(Y(), 0, 1e-3f);
}

TEST_F(UIScrollViewTest, SpringToArrivesAndReportsOnce) {
    Build(10);
    const Rect clip = ClipInWorld();
    int arrived = 0;
    sv->SpringTo({0, 300, 0}, 10, [&arrived] { ++arrived; });
    EXPECT_TRUE(SettleTowards(300, 120));
    EXPECT_FLOAT_EQ(Y(), 300);
    ExpectSameRect(ClipInWorld(), clip);
    for (int i = 0; i < 10; ++i)
        eng.Step();
    EXPECT_EQ(arrived, 1);

    // A press stops a running spring where it is, without reporting it.
    sv->SpringTo({0, 0, 0}, 2, [&arrived] { ++arrived; });
    eng.Step();
    Down({0, -250});
    const float caught = Y();
    for (int i = 0; i < 10; ++i)
        eng.Step();
    EXPECT_FLOAT_EQ(Y(), caught);
    Up({0, -250});
    EXPECT_EQ(arrived, 1);

    sv->ResetPosition();
    EXPECT_NEAR(Y(), 0, 1e-3f);
    ExpectSameRect(ClipInWorld(), clip);
}

}  // namespace
}  // namespace engine
