#include <gtest/gtest.h>

#include <vector>

#include "ButtonTestScene.h"
#include "engine/ui/UIButton.h"

namespace engine {
namespace {

using testing::ButtonTestScene;

// A 200 x 100 button centred on the world origin.
class UIButtonTest : public ::testing::Test, protected ButtonTestScene {
  protected:
    void SetUp() override {
        widget = AddButtonWidget();
        button = widget->gameObject().AddComponent<UIButton>();
        button->onClick.push_back([this] { ++clicks; });
    }
    UITexture* widget = nullptr;
    UIButton* button = nullptr;
    int clicks = 0;
};

enum class Step { Down, Move, Up };
struct Gesture {
    const char* name;
    std::vector<std::pair<Step, Vec2>> steps;
    int clicks;
};

TEST_F(UIButtonTest, ClicksOnlyWhenPressedAndReleasedOnIt) {
    constexpr Vec2 on{50, 20}, onEdge{99, 49}, off{300, 0};
    const Gesture gestures[] = {
        {"tap", {{Step::Down, on}, {Step::Up, on}}, 1},
        {"tap on the edge", {{Step::Down, onEdge}, {Step::Up, onEdge}}, 1},
        {"slide off and release", {{Step::Down, on}, {Step::Move, off}, {Step::Up, off}}, 0},
        {"slide off and back", {{Step::Down, on}, {Step::Move, off}, {Step::Move, on}, {Step::Up, on}}, 1},
        {"press elsewhere, release on it", {{Step::Down, off}, {Step::Move, on}, {Step::Up, on}}, 0},
        {"release outside the moved-on point", {{Step::Down, on}, {Step::Up, off}}, 0},
    };
    for (const Gesture& g : gestures) {
        SCOPED_TRACE(g.name);
        clicks = 0;
        for (const auto& [step, at] : g.steps) {
            if (step == Step::Down)
                Down(at);
            else if (step == Step::Move)
                Move(at);
            else
                Up(at);
        }
        EXPECT_EQ(clicks, g.clicks);
        EXPECT_FALSE(button->IsPressed());
    }
}

TEST_F(UIButtonTest, DisabledButtonNeitherClicksNorReacts) {
    button->pressedScale = 1.2f;
    button->isEnabled = false;
    Down({0, 0});
    EXPECT_EQ(button->transform().LocalScale(), Vec3::One());
    Up({0, 0});
    EXPECT_EQ(clicks, 0);

    // Enabled between press and release: the press did not count, so neither does the release.
    Down({0, 0});
    button->isEnabled = true;
    Up({0, 0});
    EXPECT_EQ(clicks, 0);
}

TEST_F(UIButtonTest, PressFeedbackScalesAndTintsUntilReleaseOrSlideOff) {
    button->pressedScale = 1.1f;
    button->tintWhenPressed = true;
    button->pressedColor = {0.5f, 0.5f, 0.5f, 1};
    widget->color = {1, 0.8f, 0.6f, 1};

    Down({0, 0});
    EXPECT_NEAR(button->transform().LocalScale().x, 1.1f, 1e-6f);
    EXPECT_NEAR(widget->color.g, 0.4f, 1e-6f);
    Move({300, 0});
    EXPECT_EQ(button->transform().LocalScale(), Vec3::One()) << "off the button it looks released";
    EXPECT_FLOAT_EQ(widget->color.g, 0.8f);
    Move({0, 0});
    EXPECT_NEAR(button->transform().LocalScale().x, 1.1f, 1e-6f) << "back on it looks pressed again";
    Up({0, 0});
    EXPECT_EQ(button->transform().LocalScale(), Vec3::One());
    EXPECT_EQ(widget->color, Color(1, 0.8f, 0.6f, 1));
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIButtonTest, DeactivatedWhilePressedRestoresItsLook) {
    button->pressedScale = 1.5f;
    Down({0, 0});
    button->gameObject().SetActive(false);
    EXPECT_EQ(button->transform().LocalScale(), Vec3::One());
    button->gameObject().SetActive(true);
    Up({0, 0});
    EXPECT_EQ(clicks, 0) << "the press ended when the button went away";
}

TEST_F(UIButtonTest, AddedColliderFollowsTheWidgetSize) {
    auto* box = button->gameObject().GetComponent<BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->size, Vec2(200, 100));
    Tap({150, 0});
    EXPECT_EQ(clicks, 0);
    widget->SetSize({400, 100});
    Tap({150, 0});
    EXPECT_EQ(clicks, 1);
    widget->pivot = UIPivot::Left;  // not a size change: the collider keeps its place until the next one
    widget->SetSize({100, 100});
    EXPECT_EQ(box->center, Vec2(50, 0));
}

TEST_F(UIButtonTest, HandlerMayRemoveItselfAndDestroyTheButton) {
    button->onClick.push_back([this] {
        button->onClick.clear();
        scene.Destroy(&button->gameObject());
    });
    Tap({0, 0});
    EXPECT_EQ(clicks, 1) << "the first handler ran before the list was cleared";
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine
