/*
 * Drives a small state machine and checks which state it is in, what pose it shows and which
 * events it fires. Each state wraps a clip; transitions react to bools, triggers or the end of a
 * clip, and Play switches directly. The fixture adds the states idle, open and close, and tests
 * move time on by engine frames of 1/60 s. Raising the animator's speed lets one frame cover a
 * long stretch of a clip, which is how tests put several events, or several loop passes, into a
 * single update.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

using Names = std::vector<std::string>;

// A window's animator: idle loops; open and close play once; events are logged in firing order.
class AnimatorTest : public ::testing::Test {
  protected:
    // The order of the AddState calls matters, because the first state added is the one entered by
    // default. The events of "open" are spread at 0.1, 0.2, 0.3 and 0.5 so tests can stop between
    // them.
    AnimatorTest() {
        AnimationClip idle("idle", 1, true);
        idle.AddTrack(AnimatedProperty::RotationZ).Key(0, 0).Key(1, 90);
        AnimationClip open("open", 0.5f);
        open.AddTrack(AnimatedProperty::Scale).Key(0, 0).Key(0.5f, 1);
        open.AddEvent(0.1f, "a").AddEvent(0.2f, "b").AddEvent(0.3f, "c").AddEvent(0.5f, "opened");
        std::string error;
        auto close = AnimationClip::FromJson(R"({"name": "close", "length": 0.4,
            "tracks": [{"property": "scale", "keys": [[0, 1], [0.4, 0]]}],
            "events": [{"time": 0.4, "name": "Popup_pop"}]})",
                                             &error);
        EXPECT_TRUE(close) << error;
        animator->AddState("idle", std::move(idle))
            .AddState("open", std::move(open))
            .AddState("close", std::move(*close));
        animator->onEvent = [this](const std::string& e) { fired.push_back(e); };
    }
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i)
            eng.Step();
    }
    // One frame passes `seconds` of animation.
    void FrameSpans(float seconds) { animator->speed = seconds * 60; }

    Names fired;
    Engine eng{std::make_unique<HeadlessBackend>(1080, 1920)};
    Scene& scene = eng.CreateEmptyScene("t");
    GameObject* go = scene.CreateGameObject("window");
    Animator* animator = go->AddComponent<Animator>();
};

TEST_F(AnimatorTest, BoolParametersMoveBetweenStates) {
    animator->AddTransition("idle", "open", "isOpen", true).AddTransition("open", "idle", "isOpen", false);
    // No state is entered until the first update, so the name is empty here.
    EXPECT_TRUE(animator->CurrentStateName().empty());
    Steps(1);
    EXPECT_EQ(animator->CurrentStateName(), "idle") << "the first state is the default";
    animator->SetBool("unrelated", true);
    Steps(1);
    EXPECT_EQ(animator->CurrentStateName(), "idle");
    animator->SetBool("isOpen", true);
    EXPECT_TRUE(animator->GetBool("isOpen"));
    Steps(1);
    EXPECT_EQ(animator->CurrentStateName(), "open");
    Steps(1);
    EXPECT_EQ(animator->CurrentStateName(), "open") << "no transition while the bool keeps its value";
    animator->SetBool("isOpen", false);
    Steps(1);
    EXPECT_EQ(animator->CurrentStateName(), "idle");
    EXPECT_FALSE(animator->GetBool("never set"));
}

TEST_F(AnimatorTest, EventsFireOnceEachInTimeOrderWhenOneFramePassesSeveral) {
    animator->Play("open");
    FrameSpans(0.35f);
    Steps(1);
    EXPECT_EQ(fired, (Names{"a", "b", "c"}));
    // Five more frames of 0.35 s run far past the end at 0.5. The end event must neither be lost
    // to the clamp at the end nor fire again on later frames.
    Steps(5);
    EXPECT_EQ(fired, (Names{"a", "b", "c", "opened"})) << "the event at the very end fires too, once";
}

TEST_F(AnimatorTest, LoopingStateFiresItsEventsOncePerPassEvenAcrossPassesInOneFrame) {
    AnimationClip pulse("pulse", 0.25f, true);
    // Events at both 0 and the length mark the two edges of a pass. At each wrap "end" of the old
    // pass must come before "start" of the new one.
    pulse.AddEvent(0, "start").AddEvent(0.25f, "end");
    animator->AddState("pulse", std::move(pulse));
    animator->Play("pulse");
    FrameSpans(0.625f);  // two and a half passes
    Steps(1);
    EXPECT_EQ(fired, (Names{"start", "end", "start", "end", "start"}));
    // For a looping state the normalized time keeps counting passes, 0.625 / 0.25 = 2.5, instead
    // of wrapping to 0.5.
    EXPECT_NEAR(animator->CurrentNormalizedTime(), 2.5f, 1e-4f);
    EXPECT_TRUE(animator->IsPlaying());
}

TEST_F(AnimatorTest, NonLoopingStateEndsStopsPlayingAndItsEndEventClosesTheWindow) {
    int pops = 0;
    // The handler destroys the object that owns the animator while that animator is still
    // delivering the event, so the update must cope with its own object going away.
    animator->AddEventListener("Popup_pop", [&] {
        ++pops;
        scene.Destroy(go);  // what a window's close handler does
    });
    Steps(1);
    animator->Play("close");
    EXPECT_FLOAT_EQ(animator->CurrentStateLength(), 0.4f);
    // 23 frames are 0.383 s, just short of the event at 0.4. Two more reach 0.417 s.
    Steps(23);
    EXPECT_TRUE(animator->IsPlaying());
    EXPECT_EQ(pops, 0);
    // Taken while the window still exists; it reads as false once the object is destroyed, where
    // the raw pointer could not be tested.
    const Ref<GameObject> window(go);
    Steps(2);  // past 0.4 s
    EXPECT_EQ(pops, 1);
    EXPECT_FALSE(window) << "the handler's destroy went through";
}

TEST_F(AnimatorTest, FinishedStateReportsItsEndWithoutRepeatingTheEvent) {
    animator->Play("close");
    // 30 frames are 0.5 s, past the end at 0.4. A finished one-shot state stays current with its
    // time held at 1, unlike a looping one, whose time goes on past 1.
    Steps(30);
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_FLOAT_EQ(animator->CurrentNormalizedTime(), 1.0f);
    EXPECT_FLOAT_EQ(go->transform().LocalScale().x, 0.0f);
    EXPECT_EQ(animator->CurrentStateName(), "close");
    Steps(30);
    EXPECT_EQ(fired, Names{"Popup_pop"});
}

TEST_F(AnimatorTest, SpeedZeroFreezesTimePoseAndEvents) {
    animator->Play("open");
    // Three frames are 0.05 s, before the first event at 0.1, so the log must still be empty after
    // the freeze.
    Steps(3);
    const float frozenAt = animator->CurrentNormalizedTime();
    const float scale = go->transform().LocalScale().x;
    animator->speed = 0;
    Steps(60);
    EXPECT_FLOAT_EQ(animator->CurrentNormalizedTime(), frozenAt);
    EXPECT_FLOAT_EQ(go->transform().LocalScale().x, scale);
    EXPECT_TRUE(fired.empty());
    // Speed zero is a pause, not a stop: the state counts as playing and goes on from the same
    // time once speed returns.
    EXPECT_TRUE(animator->IsPlaying());
    animator->speed = 1;
    Steps(30);
    EXPECT_EQ(fired, (Names{"a", "b", "c", "opened"}));
}

TEST_F(AnimatorTest, ExitTimeWaitsForTheEndOfTheClip) {
    // The brace form gives from, to, parameter, wanted value and exit time. 29 frames are 0.483 s,
    // short of the clip's 0.5, and 31 are just past it.
    animator->AddTransition({"open", "idle", "", true, /*hasExitTime=*/true});
    animator->AddTransition({"idle", "close", "shut", true, /*hasExitTime=*/true});
    animator->Play("open");
    Steps(29);
    EXPECT_EQ(animator->CurrentStateName(), "open");
    Steps(2);
    EXPECT_EQ(animator->CurrentStateName(), "idle") << "left as the non-looping clip ended";
    EXPECT_TRUE(animator->IsPlaying());

    // The bool is true from here on, yet idle must first complete its 1 s pass. After 30 frames it
    // is about half way; 65 frames take it past the end.
    animator->SetBool("shut", true);  // a looping state leaves only as it passes its exit time
    Steps(30);
    EXPECT_EQ(animator->CurrentStateName(), "idle");
    Steps(35);
    EXPECT_EQ(animator->CurrentStateName(), "close");
}

TEST_F(AnimatorTest, AnyStateTriggerIsConsumedAndDoesNotRestartItsTarget) {
    animator->AddAnyStateTransition("close", "shut");
    Steps(1);
    animator->SetTrigger("shut");
    Steps(1);
    EXPECT_EQ(animator->CurrentStateName(), "close");
    EXPECT_FALSE(animator->GetBool("shut")) << "taking the transition used the trigger up";
    // Set again while "close" is already current. A restart would put the time back to the start,
    // so a rising time shows that the state simply ran on.
    animator->SetTrigger("shut");
    const float before = animator->CurrentNormalizedTime();
    Steps(1);
    EXPECT_GT(animator->CurrentNormalizedTime(), before) << "no transition into the state it is in";
    animator->ResetTrigger("shut");
    EXPECT_FALSE(animator->GetBool("shut"));
}

TEST_F(AnimatorTest, HandlerThatPlaysAnotherStateDropsTheRestOfThePass) {
    // Runs in the middle of a frame that also covers "b" and "c" of the old state. Those must not
    // fire once the state has changed.
    animator->AddEventListener("a", [this] { animator->Play("close"); });
    animator->Play("open");
    FrameSpans(0.35f);
    Steps(1);
    EXPECT_EQ(fired, Names{"a"});
    EXPECT_EQ(animator->CurrentStateName(), "close");
    // The rest of the frame is not spent on the new state either: 0.35 s into "close" would give a
    // scale of 0.125, not 1.
    EXPECT_FLOAT_EQ(go->transform().LocalScale().x, 1.0f) << "the new state's first pose";
}

TEST_F(AnimatorTest, PlayAtNormalizedTimeAndStateSpeed) {
    // Half of the 0.5 s clip is 0.25 s, where the scale is already 0.5. Six frames lead to 0.35 s,
    // passing "c" at 0.3 while "a" and "b" lie before the start.
    animator->Play("open", 0.5f);
    EXPECT_FLOAT_EQ(go->transform().LocalScale().x, 0.5f);
    Steps(6);
    EXPECT_EQ(fired, Names{"c"}) << "events before the start are skipped";
    EXPECT_FALSE(animator->Play("missing"));
    EXPECT_EQ(animator->CurrentStateName(), "open");

    AnimationClip second("second", 1);
    // State speed 2 halves the 1 s clip to 0.5 s, and the state length reports that shortened
    // time. 15 frames are 0.25 s, half of it.
    animator->AddState("fast", std::move(second), 2);
    animator->Play("fast");
    EXPECT_FLOAT_EQ(animator->CurrentStateLength(), 0.5f);
    Steps(15);
    EXPECT_NEAR(animator->CurrentNormalizedTime(), 0.5f, 1e-4f);
}

TEST_F(AnimatorTest, DisableResetsStateAndParameters) {
    animator->AddTransition("idle", "open", "isOpen", true);
    animator->SetBool("isOpen", true);
    Steps(2);
    EXPECT_EQ(animator->CurrentStateName(), "open");
    go->SetActive(false);
    // Parameters go back to their defaults on disable; otherwise the leftover bool would send the
    // animator from idle to open again after it is enabled.
    EXPECT_FALSE(animator->GetBool("isOpen"));
    EXPECT_FALSE(animator->IsPlaying());
    go->SetActive(true);
    Steps(1);
    EXPECT_EQ(animator->CurrentStateName(), "idle");
}

}  // namespace
}  // namespace engine
