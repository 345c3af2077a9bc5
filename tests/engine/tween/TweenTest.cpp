/*
 * Drives tweens against real scene objects and compares positions, values and callback order with
 * numbers worked out by hand. The fixture supplies the objects, the shared tween manager and the
 * log that named callbacks write to. Most tests build a tween through the static Tweens calls,
 * step time with tweens.Update or Frames, then read the target and the handle. A tween reads its
 * start value when it first runs, not when it is made, so the order of creating, moving and
 * updating matters. Linear ease is chosen wherever the expected value should be a plain fraction
 * of the distance.
 */
#include <cmath>

#include "TweenFixture.h"

namespace engine {
namespace {

using TweenTest = TweenFixture;

// Starts a tween from its own Update or LateUpdate the first time it runs.
class Starter : public Component {
  public:
    // Picks the callback that makes the tween. It has to be set before the first frame, because
    // Update would otherwise start the tween early.
    bool late = false;
    // An empty handle is not active, which is what lets the first call through. The guard asks the
    // handle and not a flag, so a finished tween would be started again; the test runs two frames
    // and never gets that far into the 1 s tween.
    TweenHandle made;
    void Update() override {
        if (!late && !made.IsActive())
            made = Tweens::MoveX(this, 10, 1).SetEase(Ease::Linear);
    }
    void LateUpdate() override {
        if (late && !made.IsActive())
            made = Tweens::MoveX(this, 10, 1).SetEase(Ease::Linear);
    }
};

// Pins the tween step between Update and LateUpdate within a frame. The early tween has already
// moved one frame's worth, 10 * kFrame, while the late one exists but has no elapsed time until
// the second frame.
TEST_F(TweenTest, MadeDuringUpdateAdvancesInTheSameFrameMadeInLateUpdateWaitsAFrame) {
    auto* early = Make()->AddComponent<Starter>();
    auto* late = Make()->AddComponent<Starter>();
    late->late = true;
    Frames(1);
    EXPECT_FLOAT_EQ(early->made.Elapsed(), kFrame);
    EXPECT_NEAR(early->transform().Position().x, 10 * kFrame, 1e-5f);
    EXPECT_TRUE(late->made.IsActive());
    EXPECT_EQ(late->made.Elapsed(), 0.0f);
    EXPECT_EQ(late->transform().Position().x, 0.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(late->made.Elapsed(), kFrame);
}

// 60 frames make up the 1 s duration. After 30 the object is halfway: x = 1 + 10 * 0.5 = 6 and z =
// 3 - 10 * 0.5 = -2.
TEST_F(TweenTest, MoveLandsExactlyOnTheEndAfterItsDurationInFrames) {
    GameObject* go = Make({1, 2, 3});
    int completed = 0;
    TweenHandle h =
        Tweens::Move(go, {11, 2, -7}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    Frames(30);
    ExpectNear(go->transform().Position(), {6, 2, -2});
    EXPECT_TRUE(h.IsPlaying());
    // Stops one frame short of the end, so completing early by a rounding error would show here.
    Frames(29);
    EXPECT_TRUE(h.IsActive());
    EXPECT_EQ(completed, 0);
    Frames(1);
    // Compared exactly, not with a tolerance: the last step must write the end value itself rather
    // than a sum of small steps.
    EXPECT_EQ(go->transform().Position(), Vec3(11, 2, -7));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(h.IsActive());
    // Further frames must neither call OnComplete again nor leave the finished tween registered.
    Frames(5);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

// At half time OutQuad gives 1 - (1 - 0.5)^2 = 0.75, where a linear default would give 0.5.
TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    GameObject* go = Make();
    Tweens::MoveX(go, 1, 1);
    tweens.Update(0.5f);
    EXPECT_NEAR(go->transform().Position().x, 0.75f, 1e-5f);
}

// The child starts at the parent's world position, and SetParent keeps that, so its local position
// starts at 0. Halfway to 4 is then local 2 and world 102, which tells a local write from a world
// one.
TEST_F(TweenTest, TransformKindsWriteTheirOwnProperty) {
    GameObject* parent = Make({100, 0, 0}, "parent");
    GameObject* go = Make({100, 0, 0});
    go->SetParent(parent);
    go->transform().SetLocalScale({1, 1, 1});

    Tweens::LocalMove(go, {4, 0, 0}, 1).SetEase(Ease::Linear);
    Tweens::Scale(go, 3.0f, 1).SetEase(Ease::Linear);
    Tweens::LocalRotate(go, {0, 0, 90}, 1).SetEase(Ease::Linear);
    tweens.Update(0.5f);
    ExpectNear(go->transform().LocalPosition(), {2, 0, 0});
    ExpectNear(go->transform().Position(), {102, 0, 0});
    ExpectNear(go->transform().LocalScale(), {2, 2, 2});
    ExpectNear(go->transform().LocalEulerAngles(), {0, 0, 45});
    tweens.Update(0.5f);
    ExpectNear(go->transform().LocalPosition(), {4, 0, 0});
    ExpectNear(go->transform().LocalScale(), {3, 3, 3});
}

// X and Y run together with different durations. At 0.5 s x is 3 * 0.5 = 1.5 and y has arrived at
// 4, while z keeps its 5. If an axis tween wrote back a whole position saved at its start, the
// other axes would jump back.
TEST_F(TweenTest, AxisMovesOnOneObjectDoNotOverwriteEachOther) {
    GameObject* go = Make({0, 0, 5});
    Tweens::MoveX(go, 3, 1).SetEase(Ease::Linear);
    Tweens::MoveY(go, 4, 0.5f).SetEase(Ease::Linear);
    tweens.Update(0.5f);
    ExpectNear(go->transform().Position(), {1.5f, 4, 5});
    tweens.Update(0.5f);
    ExpectNear(go->transform().Position(), {3, 4, 5});
}

// The target is in world space, so under a parent at (10, 10, 0) the local position has to end at
// (-10, -10, 0).
TEST_F(TweenTest, WorldMoveOfAChildReachesTheWorldTarget) {
    GameObject* parent = Make({10, 10, 0}, "parent");
    GameObject* go = Make({10, 10, 0});
    go->SetParent(parent);
    Tweens::Move(go, {0, 0, 0}, 1);
    tweens.Update(1.0f);
    ExpectNear(go->transform().Position(), {0, 0, 0});
    ExpectNear(go->transform().LocalPosition(), {-10, -10, 0});
}

// Runs each loop type to a point inside a loop and then past the end. Incremental adds the
// distance again per loop: at 0.6 s one loop gave 10 and 0.1 s of the next gives 2, so 12. Yoyo
// turns round instead, so the same moment reads 10 - 2 = 8, and an even loop count ends at the
// start.
TEST_F(TweenTest, LoopTypesPlayTheirPattern) {
    struct Case {
        LoopType type;
        int loops;
        float probeTime;
        float probeX;
        float endX;
    };
    // x from 0 to 10 over 0.5 s per loop, linear.
    const Case cases[] = {
        {LoopType::Restart, 3, 0.6f, 2, 10},      {LoopType::Yoyo, 2, 0.6f, 8, 0},
        {LoopType::Yoyo, 3, 1.1f, 2, 10},         {LoopType::Incremental, 3, 0.6f, 12, 30},
        {LoopType::Incremental, 2, 0.25f, 5, 20},
    };
    for (const Case& c : cases) {
        // Type times ten plus the loop count gives a distinct label to each row as long as loop
        // counts stay below ten.
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.loops);
        GameObject* go = Make();
        int steps = 0;
        TweenHandle h =
            Tweens::MoveX(go, 10, 0.5f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnStepComplete([&] {
                ++steps;
            });
        // Duration covers all loops by default; passing false asks for a single loop.
        // Elapsed(false) below likewise counts within the current loop.
        EXPECT_FLOAT_EQ(h.Duration(), 0.5f * c.loops);
        EXPECT_FLOAT_EQ(h.Duration(false), 0.5f);
        tweens.Update(c.probeTime);
        EXPECT_NEAR(go->transform().Position().x, c.probeX, 1e-4f);
        EXPECT_EQ(h.CompletedLoops(), static_cast<int>(c.probeTime / 0.5f));
        EXPECT_NEAR(h.Elapsed(false), std::fmod(c.probeTime, 0.5f), 1e-5f);
        // One large step that crosses several loop ends at once. With three loops probed at 0.6 s,
        // two ends are still ahead, and OnStepComplete must fire for each of them to bring steps
        // to 3.
        tweens.Update(0.5f * c.loops);
        EXPECT_FLOAT_EQ(go->transform().Position().x, c.endX);
        EXPECT_EQ(steps, c.loops);
        EXPECT_FALSE(h.IsActive());
    }
}

// 10.25 s holds 20 full loops of 0.5 s and half of the next, so x = 20 * 10 + 5 = 205. Complete
// has no last loop to jump to, so it finishes the 21st at 210.
TEST_F(TweenTest, InfiniteLoopsRunUntilKilledAndCompleteEndsTheCurrentLoop) {
    GameObject* go = Make();
    TweenHandle h = Tweens::MoveX(go, 10, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental);
    tweens.Update(10.25f);
    EXPECT_TRUE(h.IsPlaying());
    EXPECT_NEAR(go->transform().Position().x, 205, 1e-2f);
    h.Complete();
    EXPECT_FALSE(h.IsActive());
    EXPECT_NEAR(go->transform().Position().x, 210, 1e-2f);
}

// With SetSpeedBased the 10 is units per second, not seconds. The distance is 5 when the tween is
// made but 10 when it starts, so a duration of 1 s instead of 0.5 s shows that it is measured at
// the start.
TEST_F(TweenTest, SpeedBasedDurationFollowsFromTheDistanceAtStart) {
    GameObject* go = Make({1, 1, 0});
    TweenHandle h = Tweens::Move(go, {4, 5, 0}, 10.0f).SetSpeedBased().SetEase(Ease::Linear);
    go->transform().SetPosition({-2, -3, 0});  // moved before the tween starts: distance 10
    tweens.Update(0.5f);
    EXPECT_FLOAT_EQ(h.Duration(), 1.0f);
    ExpectNear(go->transform().Position(), {1, 1, 0});
    tweens.Update(0.49f);
    EXPECT_TRUE(h.IsActive());
    tweens.Update(0.01f);
    EXPECT_FALSE(h.IsActive());
    ExpectNear(go->transform().Position(), {4, 5, 0});
}

// A distance of 0 gives a duration of 0. The tween must still complete, and call OnComplete, in
// its first update.
TEST_F(TweenTest, SpeedBasedWithNoDistanceEndsAtOnce) {
    GameObject* go = Make({2, 0, 0});
    int completed = 0;
    Tweens::MoveX(go, 2, 5.0f).SetSpeedBased().OnComplete([&] { ++completed; });
    tweens.Update(kFrame);
    EXPECT_EQ(completed, 1);
}

// Relative adds the target to the start, so a goes from 1 to 3. From swaps the ends, so b runs
// from 0 back to its own 5 and reads 1.25 at a quarter. Both together start c at 5 + 1 = 6 and
// return it to 5, which gives 5.75.
TEST_F(TweenTest, RelativeAndFromTakeTheStartValueWhenTheTweenStarts) {
    GameObject* a = Make({1, 1, 0});
    GameObject* b = Make({5, 0, 0});
    GameObject* c = Make({5, 0, 0});
    Tweens::Move(a, {2, 0, 0}, 1).SetRelative().SetEase(Ease::Linear);
    Tweens::MoveX(b, 0, 1).From().SetEase(Ease::Linear);
    Tweens::MoveX(c, 1, 1).From().SetRelative().SetEase(Ease::Linear);
    tweens.Update(0.25f);
    ExpectNear(a->transform().Position(), {1.5f, 1, 0});
    EXPECT_NEAR(b->transform().Position().x, 1.25f, 1e-5f);
    EXPECT_NEAR(c->transform().Position().x, 5.75f, 1e-5f);
    tweens.Update(0.75f);
    ExpectNear(a->transform().Position(), {3, 1, 0});
    EXPECT_FLOAT_EQ(b->transform().Position().x, 5);
    EXPECT_FLOAT_EQ(c->transform().Position().x, 5);
}

// Angles are read back unwrapped, so 360 and 0 count as different results. Beyond360 follows the
// numbers as given. Shortest takes the nearest equivalent turn: 350 to 10 becomes +20 and ends at
// 370, and 0 to 270 becomes -90.
TEST_F(TweenTest, RotateModes) {
    struct Case {
        float startZ;
        float endZ;
        RotateMode mode;
        float halfZ;
        float finalZ;
    };
    const Case cases[] = {
        {0, 720, RotateMode::Beyond360, 360, 720},                                           // two full turns
        {0, -450, RotateMode::Beyond360, -225, -450}, {0, 720, RotateMode::Shortest, 0, 0},  // already there
        {350, 10, RotateMode::Shortest, 360, 370},  // through 0, not back over 180
        {10, 350, RotateMode::Shortest, 0, -10},      {0, 270, RotateMode::Shortest, -45, -90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.startZ) + " -> " + std::to_string(c.endZ));
        GameObject* go = Make();
        go->transform().SetEulerAngles({0, 0, c.startZ});
        Tweens::Rotate(go, {0, 0, c.endZ}, 1, c.mode).SetEase(Ease::Linear);
        tweens.Update(0.5f);
        EXPECT_NEAR(go->transform().EulerAngles().z, c.halfZ, 1e-3f);
        tweens.Update(0.5f);
        EXPECT_NEAR(go->transform().EulerAngles().z, c.finalZ, 1e-3f);
    }
}

// The 720 is added to the starting 30, so a quarter of the way is 30 + 180 = 210 and the end is
// 750, not folded back into one turn.
TEST_F(TweenTest, RelativeRotationBeyond360CountsTurns) {
    GameObject* go = Make();
    go->transform().SetEulerAngles({0, 0, 30});
    Tweens::Rotate(go, {0, 0, 720}, 1, RotateMode::Beyond360).SetRelative().SetEase(Ease::Linear);
    tweens.Update(0.25f);
    EXPECT_NEAR(go->transform().EulerAngles().z, 210, 1e-3f);
    tweens.Update(0.75f);
    EXPECT_NEAR(go->transform().EulerAngles().z, 750, 1e-3f);
}

// The object's own position is the first point of the path, so the length is 10 + 10 = 20 and the
// speed 10 units per second. At 1.5 s it has gone 15: past the corner and 5 up.
TEST_F(TweenTest, LinearPathKeepsAnEvenSpeed) {
    GameObject* go = Make();
    const Vec3 points[] = {{10, 0, 0}, {10, 10, 0}};
    Tweens::Path(go, points, 2).SetEase(Ease::Linear);
    tweens.Update(0.5f);
    ExpectNear(go->transform().Position(), {5, 0, 0});
    tweens.Update(1.0f);
    ExpectNear(go->transform().Position(), {10, 5, 0});
    tweens.Update(0.5f);
    EXPECT_EQ(go->transform().Position(), Vec3(10, 10, 0));
}

TEST_F(TweenTest, CatmullRomPathPassesThroughTheWaypointsOnACurve) {
    GameObject* go = Make();
    // Symmetric about x + y = 10, so the middle waypoint sits at half the length.
    TweenHandle h =
        Tweens::Path(go, {{10, 0, 0}, {10, 10, 0}}, 2, PathType::CatmullRom).SetEase(Ease::Linear);
    tweens.Update(0.5f);
    // Takes the absolute value, since the test only cares that the curve leaves the x axis, not to
    // which side.
    EXPECT_GT(std::fabs(go->transform().Position().y), 0.2f);  // bends, unlike the straight segment
    tweens.Update(0.5f);
    ExpectNear(go->transform().Position(), {10, 0, 0}, 0.05f);
    tweens.Update(1.0f);
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(go->transform().Position(), Vec3(10, 10, 0));
}

// Waypoints are offsets from the start, not from each other: (4, 1) and (4, 5), a length of 3 + 4
// = 7, covered in 1 s at speed 7. Half of that is 3.5 units, 3 to the corner and 0.5 up, hence y =
// 1.5.
TEST_F(TweenTest, RelativeSpeedBasedPathUsesItsLength) {
    GameObject* go = Make({1, 1, 0});
    TweenHandle h =
        Tweens::Path(go, {{3, 0, 0}, {3, 4, 0}}, 7).SetRelative().SetSpeedBased().SetEase(Ease::Linear);
    tweens.Update(0.5f);
    EXPECT_FLOAT_EQ(h.Duration(), 1.0f);
    ExpectNear(go->transform().Position(), {4, 1.5f, 0});
}

// Plain values of the four types that Tweens::To and ToAlpha are tried on, reached through the
// getter and setter lambdas.
struct Widget : Component {
    float volume = 0;
    Vec2 size{0, 0};
    Vec3 offset{0, 0, 0};
    Color tint = Color::White();
};

TEST_F(TweenTest, ValueTweensDriveAnyGetterAndSetter) {
    auto* w = Make()->AddComponent<Widget>();
    // Colour channels that differ from each other and from the target, so that ToAlpha touching
    // anything but alpha would be noticed.
    w->tint = {1, 0.5f, 0, 1};
    Tweens::To(
        w, [w] { return w->volume; }, [w](float v) { w->volume = v; }, 1.0f, 1)
        .SetEase(Ease::Linear);
    Tweens::To(
        w, [w] { return w->size; }, [w](Vec2 v) { w->size = v; }, Vec2{4, -4}, 1)
        .SetEase(Ease::Linear);
    Tweens::To(
        w, [w] { return w->offset; }, [w](Vec3 v) { w->offset = v; }, Vec3{0, 0, 8}, 1)
        .SetEase(Ease::Linear);
    Tweens::ToAlpha(
        w, [w] { return w->tint; }, [w](Color c) { w->tint = c; }, 0.0f, 1)
        .SetEase(Ease::Linear);
    // A quarter is exact in binary floating point, which is why the results below can be compared
    // with ==.
    tweens.Update(0.25f);
    EXPECT_FLOAT_EQ(w->volume, 0.25f);
    EXPECT_EQ(w->size, Vec2(1, -1));
    EXPECT_EQ(w->offset, Vec3(0, 0, 2));
    EXPECT_EQ(w->tint, Color(1, 0.5f, 0, 0.75f));
    tweens.Update(0.75f);
    EXPECT_EQ(w->tint, Color(1, 0.5f, 0, 0));
    EXPECT_EQ(w->size, Vec2(4, -4));
}

// The owner may be null when there is no object to tie the tween to. At half time red and green
// fall from 1 to 0.5, blue stays at 1 and alpha reaches 0.5.
TEST_F(TweenTest, ColourTweenMovesEveryChannel) {
    Color c = Color::White();
    Tweens::To(
        nullptr, [&] { return c; }, [&](Color v) { c = v; }, Color{0, 0, 1, 0}, 1)
        .SetEase(Ease::Linear);
    tweens.Update(0.5f);
    EXPECT_EQ(c, Color(0.5f, 0.5f, 1, 0.5f));
}

// A refused tween comes back as an inactive handle and is never registered. The null owner is not
// the reason in the first case, as the colour test above passes one too; the null setter is.
TEST_F(TweenTest, ValueTweenWithoutSetterIsRefused) {
    EXPECT_FALSE(Tweens::To(
                     nullptr, [] { return 0.0f; }, nullptr, 1.0f, 1)
                     .IsActive());
    EXPECT_FALSE(Tweens::Move(static_cast<GameObject*>(nullptr), {1, 0, 0}, 1).IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

// 0.5 cubed is 0.125, so x is 1.25; the default OutQuad would give 7.5.
TEST_F(TweenTest, CustomCurveReplacesTheEase) {
    GameObject* go = Make();
    Tweens::MoveX(go, 10, 1).SetEase([](float t) { return t * t * t; });
    tweens.Update(0.5f);
    EXPECT_NEAR(go->transform().Position().x, 1.25f, 1e-5f);
}

TEST_F(TweenTest, CallbacksFireInOrderWithDelayAndLoops) {
    GameObject* go = Make();
    TweenHandle h = Tweens::MoveX(go, 1, 0.1f)
                        .SetDelay(0.2f)
                        .SetLoops(2)
                        .OnStart(Logger("start"))
                        .OnUpdate(Logger("update"))
                        .OnStepComplete(Logger("step"))
                        .OnComplete(Logger("complete"))
                        .OnKill(Logger("kill"));
    tweens.Update(0.15f);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(go->transform().Position().x, 0.0f);
    // Elapsed time leaves the delay out.
    EXPECT_EQ(h.Elapsed(), 0.0f);
    tweens.Update(0.1f);  // 0.05 s into the first loop
    tweens.Update(0.1f);  // into the second loop
    tweens.Update(0.1f);  // past the end
    const std::vector<std::string> expected = {"start",  "update", "update",   "step",
                                               "update", "step",   "complete", "kill"};
    EXPECT_EQ(log, expected);
}

TEST_F(TweenTest, OnCompleteMayStartTheNextTweenAndReplaceItsOwnCallback) {
    GameObject* go = Make();
    TweenHandle first = Tweens::MoveX(go, 1, 0.5f);
    TweenHandle second;
    // Set after creation because the lambda uses first itself. It goes on to use its captures
    // after replacing the stored callback, so the running one must stay alive until it returns.
    first.OnComplete([&] {
        first.OnComplete(Logger("replaced"));  // a callback replacing itself while it runs
        second = Tweens::MoveX(go, 3, 0.5f).SetEase(Ease::Linear);
    });
    tweens.Update(0.5f);
    EXPECT_EQ(go->transform().Position().x, 1.0f);
    EXPECT_TRUE(second.IsActive());
    EXPECT_EQ(second.Elapsed(), 0.0f);  // made during the update: first step next time
    tweens.Update(0.25f);
    // The second tween starts from the 1 where the first ended, so halfway to 3 is 2. The empty
    // log below shows that the replacement callback was never called.
    EXPECT_NEAR(go->transform().Position().x, 2.0f, 1e-5f);
    EXPECT_TRUE(log.empty());
}

// Time spent paused does not count: 0.25 s, 0.5 s paused and another 0.25 s give x = 5. Goto and
// Restart write the position at once, without waiting for an update.
TEST_F(TweenTest, PausePlayRestartAndGoto) {
    GameObject* go = Make();
    TweenHandle h = Tweens::MoveX(go, 10, 1).SetEase(Ease::Linear).OnComplete(Logger("complete"));
    tweens.Update(0.25f);
    h.Pause();
    EXPECT_FALSE(h.IsPlaying());
    tweens.Update(0.5f);
    EXPECT_NEAR(go->transform().Position().x, 2.5f, 1e-5f);
    h.Play();
    tweens.Update(0.25f);
    EXPECT_NEAR(go->transform().Position().x, 5.0f, 1e-5f);

    h.Goto(0.8f);
    EXPECT_NEAR(go->transform().Position().x, 8.0f, 1e-5f);
    EXPECT_NEAR(h.Elapsed(), 0.8f, 1e-6f);

    h.Restart();
    EXPECT_EQ(go->transform().Position().x, 0.0f);
    EXPECT_EQ(h.Elapsed(), 0.0f);
    tweens.Update(0.5f);
    EXPECT_NEAR(go->transform().Position().x, 5.0f, 1e-5f);

    h.Goto(5.0f);  // past the end: lands there and completes at the next update
    EXPECT_EQ(go->transform().Position().x, 10.0f);
    // The tween is complete but still held by the manager. Callbacks wait for the next update, so
    // the log is still empty here.
    EXPECT_TRUE(h.IsComplete());
    EXPECT_TRUE(log.empty());
    tweens.Update(kFrame);
    EXPECT_EQ(log, std::vector<std::string>{"complete"});
    EXPECT_FALSE(h.IsActive());
}

// Killing with completion during the delay still counts as a start, so OnStart is logged before
// OnComplete and OnKill.
TEST_F(TweenTest, KillWithCompleteLandsOnTheEndAndFiresOnCompleteOnce) {
    GameObject* go = Make();
    TweenHandle h = Tweens::MoveX(go, 10, 1)
                        .SetDelay(1)
                        .SetLoops(2, LoopType::Yoyo)
                        .OnStart(Logger("start"))
                        .OnComplete([&] {
                            log.push_back("complete");
                            h.Kill(true);  // re-entrant kill while completing changes nothing
                        })
                        .OnKill(Logger("kill"));
    tweens.Update(0.5f);  // still in the delay
    h.Kill(true);
    EXPECT_EQ(go->transform().Position().x, 0.0f);  // yoyo twice ends where it began
    EXPECT_EQ(log, (std::vector<std::string>{"start", "complete", "kill"}));
    h.Kill(true);
    EXPECT_EQ(log.size(), 3u);
}

// A plain Kill leaves x at the halfway 5 and fires OnKill without OnComplete.
TEST_F(TweenTest, KillWithoutCompleteLeavesTheTargetWhereItIs) {
    GameObject* go = Make();
    TweenHandle h =
        Tweens::MoveX(go, 10, 1).SetEase(Ease::Linear).OnComplete(Logger("complete")).OnKill(Logger("kill"));
    tweens.Update(0.5f);
    h.Kill();
    tweens.Update(0.5f);
    EXPECT_NEAR(go->transform().Position().x, 5, 1e-5f);
    EXPECT_EQ(log, std::vector<std::string>{"kill"});
}

// Kill returns how many tweens it ended. Id 7 matches a tween and a sequence, so 2; "board" with
// completion puts y on its end value; an unknown id gives 0; and KillAll finds just the one named
// "other".
TEST_F(TweenTest, KillByIntAndStringId) {
    GameObject* go = Make();
    TweenHandle a = Tweens::MoveX(go, 1, 1).SetId(7);
    TweenHandle b = Tweens::MoveY(go, 1, 1).SetId("board");
    TweenHandle c = Tweens::MoveZ(go, 1, 1).SetId("other");
    SequenceHandle s = Tweens::Sequence().SetId(7);
    EXPECT_EQ(Tweens::Kill(7), 2);
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(s.IsActive());
    EXPECT_TRUE(b.IsActive());
    EXPECT_EQ(Tweens::Kill("board", true), 1);
    EXPECT_EQ(go->transform().Position().y, 1.0f);
    EXPECT_TRUE(c.IsActive());
    EXPECT_EQ(Tweens::Kill(8), 0);
    EXPECT_EQ(Tweens::KillAll(), 1);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

}  // namespace
}  // namespace engine
