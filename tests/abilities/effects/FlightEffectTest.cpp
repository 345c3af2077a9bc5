/*
 * Flies comets and ghosts between two scene objects and follows them from `SetInfo` to their
 * return to the pool. Arrival is seen through the callback, which comes while the engine steps and
 * not inside `SetInfo`; the return is seen through `Idle`. Time is counted in steps of 1/60 s, so
 * a duration turns into a frame number.
 */
#include <gtest/gtest.h>

#include "EffectFixture.h"
#include "abilities/effects/GhostEffect.h"
#include "abilities/effects/RainbowConvertEffect.h"
#include "engine/fx/ParticleSystem.h"

namespace effecttest {
namespace {

class FlightEffectTest : public EffectTest {
  protected:
    // The ends differ in both x and y, so a landing point with swapped or dropped axes would be
    // noticed.
    FlightEffectTest() {
        from = scene.CreateGameObject("From");
        from->transform().SetPosition({0, 0, 0});
        to = scene.CreateGameObject("To");
        to->transform().SetPosition({2.16f, -1.44f, 0});
    }
    RainbowConvertEffect* Comet() { return effects->GetRainbowConvertEffect(); }

    engine::GameObject* from = nullptr;
    engine::GameObject* to = nullptr;
};

// Frames until the flight reports, and until it is back in the pool, for several lengths.
TEST_F(FlightEffectTest, ArrivesOnceAtItsTimeAndReturnsAFifthOfASecondLater) {
    // The frame is the time times 60, rounded up: 0.16 s gives 9.6, so frame 10. A flight of zero
    // length still reports on the first frame.
    struct Case {
        float time;
        int arriveFrame;  // the first frame at which the flight time has passed
    } cases[] = {{0.16f, 10}, {0.4f, 24}, {0.8f, 48}, {0, 1}};
    for (const Case& c : cases) {
        RainbowConvertEffect* comet = Comet();
        ASSERT_NE(comet, nullptr);
        // -1 stands for "not seen yet", so only the first arrival and the first idle frame are
        // recorded.
        int arrivals = 0, arrivedAt = -1, backAt = -1;
        // The callback holds references to this iteration's locals. The 120 frames below outlast
        // the longest case, which is back after about 48 + 18 = 66 frames, so it is not called
        // once they are gone.
        comet->SetInfo(from, to, c.time, ItemType::Normal, ColorType::RED, {}, [&] {
            ++arrivals;
            if (arrivedAt < 0)
                arrivedAt = frame;
        });
        EXPECT_EQ(arrivals, 0) << "reported inside SetInfo, time " << c.time;
        for (frame = 1; frame <= 120; ++frame) {
            eng.Step();
            if (backAt < 0 && Idle(comet->gameObject()))
                backAt = frame;
        }
        EXPECT_EQ(arrivals, 1) << c.time;
        EXPECT_NEAR(arrivedAt, c.arriveFrame, 1) << c.time;
        EXPECT_NEAR(backAt, c.arriveFrame + 18, 1) << c.time;  // 0.3 s after arriving
    }
}

TEST_F(FlightEffectTest, LandsWhereTheTargetWasHalfAUnitInFront) {
    RainbowConvertEffect* comet = Comet();
    bool arrived = false;
    // The position is copied inside the callback, at the moment of arrival, because the comet goes
    // on to be returned to the pool.
    engine::Vec3 landed;
    comet->SetInfo(from, to, 0.4f, ItemType::Normal, ColorType::BLUE, {}, [&] {
        arrived = true;
        landed = comet->transform().Position();
    });
    EXPECT_NEAR(comet->transform().Position().z, -0.15f, 1e-5);
    to->transform().SetPosition({-3, 3, 0});  // moves away during the flight: not followed
    Run(0.5f);
    ASSERT_TRUE(arrived);
    EXPECT_NEAR(landed.x, 2.16f, 1e-4);
    EXPECT_NEAR(landed.y, -1.44f, 1e-4);
    EXPECT_NEAR(landed.z, -0.5f, 1e-4);
    EXPECT_FLOAT_EQ(to->transform().Position().x, -3);  // nothing shook it, so nothing puts it back
}

TEST_F(FlightEffectTest, ColourPicksTheCometFrameAndShortFlightsLowerTheSwellForGood) {
    RainbowConvertEffect* comet = Comet();
    // Turned on by hand so that `SetInfo` has a sheet to choose from. GREEN has index 2 of six
    // colours, hence 2/6.
    comet->WorldModule->textureSheetAnimation.enabled = true;
    comet->SetInfo(from, to, 0.4f, ItemType::Normal, ColorType::GREEN);
    EXPECT_FLOAT_EQ(comet->WorldModule->textureSheetAnimation.frameOverTime.min, 2.0f / 6);
    EXPECT_FLOAT_EQ(comet->VibrationTime, 0.4f);
    Run(0.8f);
    ASSERT_TRUE(Idle(comet->gameObject()));
    RainbowConvertEffect* again = Comet();
    ASSERT_EQ(again, comet);  // the same copy, reused
    again->SetInfo(from, to, 0.8f, ItemType::Normal, ColorType::Rnd);
    // The 0.4 s flight cut `VibrationTime` down to its own length, and the value stays on the
    // pooled copy: the 0.8 s flight does not raise it again.
    EXPECT_FLOAT_EQ(again->VibrationTime, 0.4f);
    // A random colour may give any frame, so only the 0 to 1 range of a sheet position can be
    // checked.
    const float f = again->WorldModule->textureSheetAnimation.frameOverTime.min;
    EXPECT_GE(f, 0);
    EXPECT_LE(f, 1);
}

TEST_F(FlightEffectTest, MissingEndsAndNoCallbackStillFlyAndGoBack) {
    struct Case {
        bool start, end, callback;
    } cases[] = {{true, true, false}, {false, true, true}, {true, false, true}, {false, false, true}};
    for (const Case& c : cases) {
        RainbowConvertEffect* comet = Comet();
        int arrivals = 0;
        comet->SetInfo(c.start ? from : nullptr, c.end ? to : nullptr, 0.2f, ItemType::Normal, ColorType::RED,
                       {}, c.callback ? std::function<void()>([&] { ++arrivals; }) : nullptr);
        // Covers the 0.2 s flight and the 0.3 s after it, even with one or both ends missing.
        Run(0.6f);
        EXPECT_TRUE(Idle(comet->gameObject()));
        EXPECT_EQ(arrivals, c.callback ? 1 : 0);
    }
}

TEST_F(FlightEffectTest, ACometPulledBackByTheStageStartDropsItsArrival) {
    RainbowConvertEffect* comet = Comet();
    int arrivals = 0;
    comet->SetInfo(from, to, 0.4f, ItemType::Normal, ColorType::RED, {}, [&] { ++arrivals; });
    Run(0.2f);
    // Pulled back halfway through the 0.4 s flight. The run that follows goes well past the
    // arrival time, so a callback that survived the return would be counted.
    pool->Restore_All();
    Run(1);
    EXPECT_EQ(arrivals, 0);
}

TEST_F(FlightEffectTest, ShakenEndsAreStillAndBackInPlaceOnceTheCometIsGone) {
    RainbowConvertEffect* comet = Comet();
    using O = RainbowConvertEffect::EffectOptions;
    comet->SetInfo(from, to, 1.0f, ItemType::Normal, ColorType::RED, {O::Vibration_End, O::Vibration_Start});
    Run(0.95f);  // the swell starts at 0.9 s
    EXPECT_TRUE(comet->vibration_End);
    Run(0.5f);  // past the return at 1.3 s
    ASSERT_TRUE(Idle(comet->gameObject()));
    // Taken after the comet is back. Comparing it with a later reading shows that nothing keeps
    // moving the target, and the checks against 2.16 and scale 1 show that the swell was undone.
    const engine::Vec3 shown = to->transform().Position();
    Run(0.5f);
    EXPECT_NEAR(to->transform().Position().x, 2.16f, 1e-4);
    EXPECT_FLOAT_EQ(to->transform().Position().x, shown.x);
    EXPECT_FLOAT_EQ(to->transform().LocalScale().x, 1);
    EXPECT_FLOAT_EQ(from->transform().Position().x, 0);
    EXPECT_FLOAT_EQ(from->transform().LocalScale().x, 1);
}

TEST_F(FlightEffectTest, AGhostFliesOneSecondWhateverItIsTold) {
    // Two distances and an odd last argument must give the same flight: still out at 0.95 s near
    // depth -2, and back by 1.05 s.
    for (float dis : {0.5f, 7.0f}) {
        GhostEffect* ghost = effects->GetGhostEffect();
        ASSERT_NE(ghost, nullptr);
        ghost->SetInfo(from, to, dis, 0.8f, -9);
        Run(0.95f);
        ASSERT_TRUE(ghost->gameObject().ActiveSelf()) << dis;
        EXPECT_NEAR(ghost->transform().Position().z, -2, 0.05) << dis;
        Run(0.1f);
        EXPECT_TRUE(Idle(ghost->gameObject())) << dis;
    }
}

}  // namespace
}  // namespace effecttest
