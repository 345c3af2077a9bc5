/*
 * Runs tweens in a headless engine for a counted number of frames and compares the values they
 * write to their objects with ones worked out by hand. MakeMove builds the position tween that
 * most tests vary, Run advances the time, and X reads the result. Handlers added by MakeMove add
 * to one counter, so a test can tell how often tweens reported their end. The last test starts the
 * other kinds through Begin and runs them side by side.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/tweens/TweenAlpha.h"
#include "engine/ui/tweens/TweenColor.h"
#include "engine/ui/tweens/TweenPosition.h"
#include "engine/ui/tweens/TweenRotation.h"
#include "engine/ui/tweens/TweenScale.h"

namespace engine {
namespace {

// Run turns seconds into frames at this rate, so the expected values hold only while one Step
// advances the tween by 1/60 second.
constexpr int kFps = 60;

class UITweenerTest : public ::testing::Test {
  protected:
    // x runs 0 -> 100 over one second unless a case changes it.
    TweenPosition* MakeMove(UITweener::Style style) {
        auto* go = s.CreateGameObject("moving");
        auto* t = go->AddComponent<TweenPosition>();
        t->from = {0, 0, 0};
        t->to = {100, 0, 0};
        t->style = style;
        // The counter is shared by all tweens a test makes, and the handler holds the fixture's
        // pointer, so the fixture must outlive the tween.
        t->onFinished.push_back([this] { ++finished; });
        return t;
    }
    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest frame. A product that lands just under a whole number
        // would otherwise be cut down and lose a frame.
        const int frames = static_cast<int>(seconds * kFps + 0.5f);
        for (int i = 0; i < frames; ++i)
            eng.Step();
    }
    static float X(const UITweener& t) { return t.transform().LocalPosition().x; }

    // Must stay above the scene reference, since members are initialised in the order they are
    // declared.
    Engine eng{std::make_unique<HeadlessBackend>(1080, 1920)};
    Scene& s = eng.CreateEmptyScene("t");
    int finished = 0;
};

TEST_F(UITweenerTest, StylesGiveTheValueAtEachTime) {
    using S = UITweener::Style;
    struct Case {
        const char* name;
        S style;
        float delay;
        float at;  // seconds since the tween was enabled
        float x;
        bool running;
    };
    // A ping-pong round trip takes two seconds: at 1.25 it is a quarter of the way back, 100 - 25
    // = 75, and at 2.25 a quarter out again, 25. With a delay of 0.5, time 0.75 leaves 0.25 of
    // movement, so x is 25.
    const Case cases[] = {
        {"once, a quarter in", S::Once, 0, 0.25f, 25, true},
        {"once, past the end stays at the end", S::Once, 0, 1.5f, 100, false},
        {"loop starts over", S::Loop, 0, 1.25f, 25, true},
        {"loop, third pass", S::Loop, 0, 2.5f, 50, true},
        {"ping-pong comes back", S::PingPong, 0, 1.25f, 75, true},
        {"ping-pong goes out again", S::PingPong, 0, 2.25f, 25, true},
        {"delay holds the start value", S::Once, 0.5f, 0.4f, 0, true},
        {"after the delay time counts from its end", S::Once, 0.5f, 0.75f, 25, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TweenPosition* t = MakeMove(c.style);
        t->delay = c.delay;
        Run(c.at);
        EXPECT_NEAR(X(*t), c.x, 0.01f);
        // A Once tween switches itself off at its end, while the repeating styles stay enabled.
        EXPECT_EQ(t->Enabled(), c.running);
        s.Destroy(&t->gameObject());
        eng.Step();
    }
}

TEST_F(UITweenerTest, OnceFinishesExactlyOnceInEitherDirection) {
    TweenPosition* t = MakeMove(UITweener::Style::Once);
    Run(3);
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(X(*t), 100);

    // Back from the end: the value falls and the end is reported once more.
    t->PlayReverse();
    // The finished tween had disabled itself, so PlayReverse also has to set it running again. A
    // quarter of a second back from 100 gives 75.
    Run(0.25f);
    EXPECT_NEAR(X(*t), 75, 0.01f);
    EXPECT_EQ(finished, 1);
    Run(3);
    EXPECT_EQ(finished, 2);
    EXPECT_FLOAT_EQ(X(*t), 0);
    EXPECT_FALSE(t->Enabled());
}

TEST_F(UITweenerTest, RepeatingStylesNeverFinish) {
    for (UITweener::Style style : {UITweener::Style::Loop, UITweener::Style::PingPong}) {
        TweenPosition* t = MakeMove(style);
        // Long enough to pass the end of five passes, none of which may call the finish handler.
        Run(5.1f);
        EXPECT_TRUE(t->Enabled());
        s.Destroy(&t->gameObject());
    }
    EXPECT_EQ(finished, 0);
}

TEST_F(UITweenerTest, ResetToBeginningShowsTheStartAndReplaysTheDelay) {
    TweenPosition* t = MakeMove(UITweener::Style::Once);
    t->delay = 0.5f;
    Run(2);
    // The start value must show at once, without a step in between.
    t->ResetToBeginning();
    EXPECT_FLOAT_EQ(X(*t), 0);
    t->PlayForward();
    Run(0.25f);
    EXPECT_FLOAT_EQ(X(*t), 0);  // still in the delay
    // The first 0.25 s uses up the rest of the delay and the other 0.25 s moves x to 25.
    Run(0.5f);
    EXPECT_NEAR(X(*t), 25, 0.01f);

    // Reset while reversed starts from the far end.
    t->PlayReverse();
    t->ResetToBeginning();
    EXPECT_FLOAT_EQ(X(*t), 100);
}

TEST_F(UITweenerTest, DisablingPausesAndAFinishHandlerMayRestart) {
    TweenPosition* t = MakeMove(UITweener::Style::Once);
    Run(0.5f);
    t->SetEnabled(false);
    Run(1);
    EXPECT_NEAR(X(*t), 50, 0.01f);
    // A handler that rewinds and replays: the second run also ends, and reports once more.
    t->onFinished.push_back([t] {
        // The factor is 1 only at the forward end, so the handler restarts the tween just for that
        // case.
        if (t->TweenFactor() == 1) {
            t->ResetToBeginning();
            t->PlayForward();
        }
    });
    t->SetEnabled(true);
    Run(0.6f);  // ends after 0.5 s, then runs 0.1 s again
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(t->Enabled());
    EXPECT_NEAR(X(*t), 10, 1.7f);  // within a frame
}

TEST_F(UITweenerTest, EaseShapesTheValue) {
    TweenPosition* t = MakeMove(UITweener::Style::Once);
    t->ease = Ease::OutQuad;
    Run(0.5f);
    EXPECT_NEAR(X(*t), 75, 0.01f);  // 1 - (1 - 0.5)^2
}

TEST_F(UITweenerTest, ZeroDurationJumpsToTheEnd) {
    TweenPosition* t = MakeMove(UITweener::Style::Once);
    // A single step must be enough to reach the end, report it once and switch the tween off.
    t->duration = 0;
    eng.Step();
    EXPECT_FLOAT_EQ(X(*t), 100);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(t->Enabled());
}

TEST_F(UITweenerTest, EachKindDrivesItsOwnValue) {
    auto* panelGo = s.CreateGameObject("panel");
    auto* panel = panelGo->AddComponent<UIPanel>();
    auto* widgetGo = s.CreateGameObject("widget", panelGo);
    auto* widget = widgetGo->AddComponent<UITexture>();

    // Each Begin takes the current value as its start. Halfway, scale 1 to 2 gives 1.5, red 1 to 0
    // gives 0.5 and the panel's alpha 1 to 0.5 gives 0.75. Tint and fade can share the widget
    // because its alpha is a field apart from its color.
    TweenScale* scale = TweenScale::Begin(*widgetGo, 1, Vec3{2, 2, 1});
    TweenRotation* spin = TweenRotation::Begin(*widgetGo, 1, Vec3{0, 0, 720});
    TweenColor* tint = TweenColor::Begin(*widgetGo, 1, Color{0, 0, 1, 1});
    TweenAlpha* widgetFade = TweenAlpha::Begin(*widgetGo, 1, 0.0f);
    // On an object with a panel the panel's alpha is the one that fades.
    TweenAlpha* panelFade = TweenAlpha::Begin(*panelGo, 1, 0.5f);
    Run(0.5f);
    EXPECT_NEAR(widget->transform().LocalScale().x, 1.5f, 1e-3f);
    EXPECT_NEAR(widget->transform().LocalEulerAngles().z, 360, 1e-2f);  // whole turns are kept
    EXPECT_NEAR(widget->color.r, 0.5f, 1e-3f);
    EXPECT_NEAR(widget->color.b, 1, 1e-3f);
    EXPECT_NEAR(widget->alpha, 0.5f, 1e-3f);
    EXPECT_NEAR(panel->alpha, 0.75f, 1e-3f);

    // Begin again from wherever it stands.
    scale = TweenScale::Begin(*widgetGo, 1, Vec3{1, 1, 1});
    EXPECT_NEAR(scale->from.x, 1.5f, 1e-3f);
    // Covers the whole second of the restarted scale and the half second the other four-way mix
    // still has to run.
    Run(1.1f);
    EXPECT_FLOAT_EQ(widget->transform().LocalScale().x, 1);
    EXPECT_FALSE(spin->Enabled() || tint->Enabled() || widgetFade->Enabled() || panelFade->Enabled());
}

}  // namespace
}  // namespace engine
