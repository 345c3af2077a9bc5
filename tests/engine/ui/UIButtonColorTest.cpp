#include <gtest/gtest.h>

#include "ButtonTestScene.h"
#include "engine/ui/UIButtonColor.h"

namespace engine {
namespace {

using testing::ButtonTestScene;

class UIButtonColorTest : public ::testing::Test, protected ButtonTestScene {
  protected:
    void SetUp() override {
        widget = AddButtonWidget();
        auto* go = &widget->gameObject();
        go->AddComponent<BoxCollider>()->size = {200, 100};
        tint = go->AddComponent<UIButtonColor>();
        tint->defaultColor = kRest;
        tint->pressed = kDown;
        tint->disabledColor = kOff;
        eng.Step();
    }
    static constexpr Color kRest{1, 1, 1, 1}, kDown{0.5f, 0.5f, 0.5f, 1}, kOff{0.2f, 0.2f, 0.2f, 1};
    UITexture* widget = nullptr;
    UIButtonColor* tint = nullptr;
};

TEST_F(UIButtonColorTest, FollowsThePressAndTheSwitch) {
    EXPECT_EQ(widget->color, kRest);
    Down({0, 0});
    EXPECT_EQ(widget->color, kDown);
    Move({300, 0});  // off it
    EXPECT_EQ(widget->color, kRest);
    Move({0, 0});
    EXPECT_EQ(widget->color, kDown);
    Up({0, 0});
    EXPECT_EQ(widget->color, kRest);

    tint->SetButtonEnabled(false);
    EXPECT_EQ(widget->color, kOff);
    Tap({0, 0});
    EXPECT_EQ(widget->color, kOff);
    // A new rest colour waits until the button is back at rest.
    tint->SetDefaultColor({0, 1, 0, 1});
    EXPECT_EQ(widget->color, kOff);
    tint->SetButtonEnabled(true);
    EXPECT_EQ(widget->color, (Color{0, 1, 0, 1}));
}

}  // namespace
}  // namespace engine
