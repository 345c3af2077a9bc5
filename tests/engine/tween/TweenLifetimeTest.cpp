/*
 * Checks when tweens and sequences end and what their handles do afterwards. Tests create tweens,
 * destroy or deactivate the object they act on, or kill them by handle, by target or all at once,
 * then step the engine or the manager and look at writes, callbacks and active counts. A tween is
 * tied to its target and an optional link, while a handle is a slot index with a generation, so it
 * can tell that its slot was reused. The last tests cover the preallocated pools, their growth and
 * clearing.
 */
#include "TweenFixture.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

using TweenLifetimeTest = TweenFixture;

// A component whose value a tween writes through the component's own memory, so a write after the
// component is freed is a use-after-free that the sanitizer reports; the count lives outside it.
struct Gauge : Component {
    float value = 0;
    // Must be set before the tween first writes, since the setter dereferences it without a check.
    int* writes = nullptr;
};

// The lambdas hold a raw pointer to the component, so only the first argument, the target, ties
// the tween's life to it. The manager has to check that target before calling either lambda.
TweenHandle TweenGauge(Gauge* g, float end = 1, float duration = 1) {
    return Tweens::To(
        g, [g] { return g->value; },
        [g](float v) {
            g->value = v;
            ++*g->writes;
        },
        end, duration);
}

TEST_F(TweenLifetimeTest, TweenOnADestroyedOwnerNeverRunsAgainAndEndsSilently) {
    GameObject* go = Make();
    auto* g = go->AddComponent<Gauge>();
    int writes = 0;
    g->writes = &writes;
    TweenHandle h = TweenGauge(g).OnComplete(Logger("complete")).OnKill(Logger("kill"));
    Frames(3);
    EXPECT_EQ(writes, 3);
    scene.DestroyImmediate(go);
    Frames(3);
    EXPECT_EQ(writes, 3);
    EXPECT_FALSE(h.IsActive());
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenLifetimeTest, DeferredDestroyStopsTheTweenFromTheNextFrame) {
    GameObject* go = Make();
    auto* g = go->AddComponent<Gauge>();
    int writes = 0;
    g->writes = &writes;
    TweenHandle move = Tweens::MoveX(go, 10, 1);
    TweenHandle value = TweenGauge(g);
    Frames(1);
    scene.Destroy(go);  // the object lives until the end of the next frame, and tweens with it
    Frames(1);
    EXPECT_EQ(writes, 2);
    // The object was destroyed at the end of this frame, but its tween still counts as active. It
    // is dropped on the next frame, before it can write a third time.
    EXPECT_TRUE(move.IsActive());
    Frames(1);
    EXPECT_EQ(writes, 2);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(value.IsActive());
}

// Neither tween writes anything here, so the check for a live target cannot wait until a value is
// due; it must also reach tweens that are delayed or paused.
TEST_F(TweenLifetimeTest, TweenInADelayOrPausedStillDiesWithItsTarget) {
    GameObject* a = Make();
    GameObject* b = Make();
    TweenHandle delayed = Tweens::MoveX(a, 10, 1).SetDelay(5);
    TweenHandle paused = Tweens::MoveX(b, 10, 1);
    paused.Pause();
    scene.DestroyImmediate(a);
    scene.DestroyImmediate(b);
    Frames(1);
    EXPECT_FALSE(delayed.IsActive());
    EXPECT_FALSE(paused.IsActive());
}

TEST_F(TweenLifetimeTest, KillWithCompleteOnADestroyedTargetWritesNothing) {
    GameObject* go = Make();
    auto* g = go->AddComponent<Gauge>();
    int writes = 0;
    g->writes = &writes;
    TweenHandle h = TweenGauge(g).OnComplete(Logger("complete"));
    scene.DestroyImmediate(go);
    // Asking for completion would normally write the end value and fire OnComplete. With the
    // target gone, both must be skipped while the tween still ends.
    h.Kill(true);
    EXPECT_EQ(writes, 0);
    EXPECT_FALSE(h.IsActive());
    EXPECT_TRUE(log.empty());
}

TEST_F(TweenLifetimeTest, LinkedTweenDiesWithItsLink) {
    GameObject* owner = Make();
    GameObject* moved = Make();
    // The link is a second lifetime beside the target: the moved object stays alive, yet the tween
    // ends with the owner and x keeps the last value written.
    TweenHandle h = Tweens::MoveX(moved, 10, 1).SetLink(owner);
    Frames(2);
    const float x = moved->transform().Position().x;
    scene.DestroyImmediate(owner);
    Frames(2);
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(moved->transform().Position().x, x);
}

TEST_F(TweenLifetimeTest, InactiveObjectsKeepTweening) {
    GameObject* go = Make();
    TweenHandle h = Tweens::MoveX(go, 10, 0.5f);
    go->SetActive(false);
    // The 0.5 s move takes 30 frames. Unlike tasks, tweens go on while their object is inactive.
    Frames(30);
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(go->transform().Position().x, 10.0f);
}

// The tween's target is the component, not the running task, so ending the task leaves it alone.
// The 10 s wait keeps the task pending until the test deactivates the object.
struct Mover : Component {
    TweenHandle made;
    Task Run() {
        made = Tweens::MoveX(this, 10, 0.5f);
        co_await Seconds{10};
    }
};

TEST_F(TweenLifetimeTest, TweenStartedByATaskOutlivesTheTaskWhenItsObjectIsDeactivated) {
    auto* m = Make()->AddComponent<Mover>();
    TaskHandle task = m->StartTask(m->Run());
    ASSERT_TRUE(task.IsRunning());
    m->gameObject().SetActive(false);
    EXPECT_FALSE(task.IsRunning());
    Frames(30);
    EXPECT_FALSE(m->made.IsActive());
    EXPECT_EQ(m->transform().Position().x, 10.0f);
}

TEST_F(TweenLifetimeTest, HandleToARecycledSlotIsDead) {
    GameObject* go = Make();
    TweenHandle old = Tweens::MoveX(go, 10, 1);
    old.Kill();
    TweenHandle fresh = Tweens::MoveY(go, 10, 1).SetEase(Ease::Linear);
    // The rest of the test means something only if the slot was reused, so this is an assertion
    // that stops the test on failure.
    ASSERT_EQ(old.Key().index, fresh.Key().index);  // the same slot, a new generation
    EXPECT_FALSE(old.IsActive());
    old.Pause();
    // Calls through the old handle must not reach the new tween in the same slot. Had they done
    // so, the loops or the delay would disturb its duration of 1 s or its half-way value, and the
    // old callback would be logged.
    old.SetLoops(5).SetDelay(3).OnComplete(Logger("old"));
    old.Kill(true);
    EXPECT_EQ(old.Elapsed(), 0.0f);
    EXPECT_EQ(old.Duration(), 0.0f);
    EXPECT_TRUE(fresh.IsPlaying());
    EXPECT_FLOAT_EQ(fresh.Duration(), 1.0f);
    tweens.Update(0.5f);
    EXPECT_NEAR(go->transform().Position().y, 5, 1e-5f);
    EXPECT_TRUE(log.empty());

    SequenceHandle seq = Tweens::Sequence();
    seq.Kill();
    SequenceHandle next = Tweens::Sequence();
    ASSERT_EQ(seq.Key().index, next.Key().index);
    seq.Append(Tweens::MoveX(go, 1, 1));  // refused: the handle is dead
    EXPECT_EQ(next.Duration(), 0.0f);
}

// The newest engine supplies the current manager, and destroying it makes the outer one current
// again. The handles are declared outside the block so that they outlive the inner engine; calls
// on them must then do nothing, and reads give zero or false.
TEST_F(TweenLifetimeTest, HandlesOutliveTheirEngine) {
    TweenHandle h;
    SequenceHandle s;
    {
        Engine inner(std::make_unique<HeadlessBackend>(8, 8));
        Scene& sc = inner.CreateEmptyScene("inner");
        h = Tweens::MoveX(sc.CreateGameObject("x"), 1, 1);
        s = Tweens::Sequence();
        EXPECT_EQ(&Tweens::Manager(), &inner.tweens());
        EXPECT_TRUE(h.IsActive());
    }
    EXPECT_EQ(&Tweens::Manager(), &tweens);
    EXPECT_FALSE(h.IsActive());
    h.Kill(true);
    s.AppendInterval(1).Restart();
    EXPECT_EQ(s.Duration(), 0.0f);
}

TEST_F(TweenLifetimeTest, KillTargetWithoutCompleteStopsOnlyThatObject) {
    GameObject* a = Make();
    GameObject* b = Make();
    TweenHandle moveA =
        Tweens::MoveX(a, 10, 1).SetEase(Ease::Linear).OnComplete(Logger("a done")).OnKill(Logger("a kill"));
    Tweens::Scale(a, 2.0f, 1).SetEase(Ease::Linear);
    TweenHandle moveB = Tweens::MoveX(b, 10, 1).SetEase(Ease::Linear);
    tweens.Update(0.5f);
    EXPECT_TRUE(Tweens::IsTweening(a));
    // The result counts the two tweens on this object, the move and the scale. Both freeze at
    // their half-way values, and OnKill fires while OnComplete does not.
    EXPECT_EQ(Tweens::KillTarget(a), 2);
    EXPECT_FALSE(Tweens::IsTweening(a));
    EXPECT_FALSE(moveA.IsActive());
    tweens.Update(0.25f);
    EXPECT_NEAR(a->transform().Position().x, 5, 1e-5f);
    EXPECT_NEAR(a->transform().LocalScale().x, 1.5f, 1e-5f);
    EXPECT_NEAR(b->transform().Position().x, 7.5f, 1e-5f);
    EXPECT_TRUE(moveB.IsActive());
    EXPECT_EQ(log, std::vector<std::string>{"a kill"});
}

TEST_F(TweenLifetimeTest, KillTargetWithCompleteLandsEveryTweenOnItsEnd) {
    GameObject* a = Make();
    Tweens::MoveX(a, 10, 1).OnComplete(Logger("move"));
    Tweens::Scale(a, {2, 3, 4}, 1).SetDelay(2).OnComplete(Logger("scale"));
    // Passing the transform reaches tweens that were created with the game object. The scale is
    // still in its 2 s delay, but completion lands it on its end value all the same.
    Tweens::KillTarget(a->transform(), true);
    EXPECT_EQ(a->transform().Position().x, 10.0f);
    EXPECT_EQ(a->transform().LocalScale(), Vec3(2, 3, 4));
    EXPECT_EQ(log, (std::vector<std::string>{"move", "scale"}));
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenLifetimeTest, KillTargetSilencesItsPartsOfASequence) {
    GameObject* a = Make();
    GameObject* b = Make();
    SequenceHandle s = Tweens::Sequence()
                           .Append(Tweens::MoveX(a, 10, 1).SetEase(Ease::Linear))
                           .Join(Tweens::MoveX(b, 10, 1).SetEase(Ease::Linear))
                           .AppendCallback(Logger("end"));
    tweens.Update(0.5f);
    EXPECT_TRUE(Tweens::IsTweening(a));
    // Parts inside a sequence are silenced but not counted, hence 0. The sequence keeps its
    // timing: b reaches its end and the callback at 1 s fires, while a stays at 5.
    EXPECT_EQ(Tweens::KillTarget(a), 0);  // the sequence itself lives on
    EXPECT_FALSE(Tweens::IsTweening(a));
    tweens.Update(0.6f);
    EXPECT_NEAR(a->transform().Position().x, 5, 1e-5f);
    EXPECT_EQ(b->transform().Position().x, 10.0f);
    EXPECT_EQ(log, std::vector<std::string>{"end"});
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenLifetimeTest, SequenceChildOnADestroyedTargetIsSkippedWhileTheRestPlays) {
    GameObject* go = Make();
    auto* g = go->AddComponent<Gauge>();
    int writes = 0;
    g->writes = &writes;
    GameObject* other = Make();
    Tweens::Sequence()
        .Append(TweenGauge(g, 1, 0.5f))
        .Append(TweenGauge(g, 0, 0.5f).OnStart(Logger("child start")).OnComplete(Logger("child complete")))
        .Join(Tweens::MoveX(other, 4, 0.5f))
        .AppendCallback(Logger("end"))
        .OnComplete(Logger("complete"));
    tweens.Update(0.25f);
    const int before = writes;
    EXPECT_GT(before, 0);
    scene.DestroyImmediate(go);
    // This step passes the end at 1.0 s. The second gauge tween, due to start at 0.5, must skip
    // its writes and its own callbacks, while the move joined to it and the sequence's callbacks
    // go on as usual.
    tweens.Update(1.0f);
    EXPECT_EQ(writes, before);
    EXPECT_EQ(other->transform().Position().x, 4.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"end", "complete"}));
}

// Each round makes 2000 free tweens and 1000 sequences with one tween each: 3000 tweens plus 1000
// sequences, or 4000 active. The longest part lasts 0.15 s, which is 9 frames, so 10 frames empty
// the pools. Later rounds must reuse those slots, leaving peaks and capacities unchanged.
TEST_F(TweenLifetimeTest, CapacityIsPreallocatedAndSteadyPlayReusesSlots) {
    tweens.SetCapacity(3000, 1000);
    const TweenManager::Stats empty = tweens.GetStats();
    EXPECT_GE(empty.tweenCapacity, 3000u);
    EXPECT_GE(empty.sequenceCapacity, 1000u);

    std::vector<GameObject*> objects;
    for (int i = 0; i < 3000; ++i)
        objects.push_back(Make({static_cast<float>(i), 0, 0}));
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 2000; ++i)
            Tweens::MoveY(objects[i], 5, 0.1f);
        for (int i = 0; i < 1000; ++i)
            Tweens::Sequence().Append(Tweens::Scale(objects[2000 + i], 2.0f, 0.1f)).AppendInterval(0.05f);
        EXPECT_EQ(tweens.ActiveCount(), 4000u);
        Frames(10);  // everything ends and goes back to the pools
        EXPECT_EQ(tweens.ActiveCount(), 0u);
    }
    const TweenManager::Stats after = tweens.GetStats();
    EXPECT_EQ(after.tweenCapacity, empty.tweenCapacity);
    EXPECT_EQ(after.sequenceCapacity, empty.sequenceCapacity);
    EXPECT_EQ(after.tweenGrowths, 0u);
    EXPECT_EQ(after.sequenceGrowths, 0u);
    EXPECT_EQ(after.peakTweens, 3000u);
    EXPECT_EQ(after.peakSequences, 1000u);
}

TEST_F(TweenLifetimeTest, PastCapacityThePoolGrowsWithOneWarning) {
    tweens.SetCapacity(300, 10);
    // Read back because the pool may hold more than was asked for. If each growth at most doubles
    // the pool, twice this number plus one forces at least two growths, yet only one warning is
    // allowed.
    const size_t capacity = tweens.GetStats().tweenCapacity;
    int warnings = 0;
    EngineLog::Sink previous = EngineLog::SetSink([&](LogLevel level, std::string_view m) {
        if (level == LogLevel::Warning && m.find("capacity") != std::string_view::npos)
            ++warnings;
    });
    GameObject* go = Make();
    std::vector<TweenHandle> handles;
    for (size_t i = 0; i < capacity * 2 + 1; ++i)
        handles.push_back(Tweens::MoveX(go, 1, 1));
    // The temporary sink refers to a local counter, so the earlier one has to be put back before
    // this function returns.
    EngineLog::SetSink(previous);
    EXPECT_EQ(warnings, 1);
    EXPECT_GE(tweens.GetStats().tweenGrowths, 2u);
    for (const TweenHandle& h : handles)
        EXPECT_TRUE(h.IsActive());
    tweens.Update(1.0f);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenLifetimeTest, ClearKillsEverythingSilently) {
    GameObject* go = Make();
    TweenHandle h = Tweens::MoveX(go, 1, 1).OnKill(Logger("kill")).OnComplete(Logger("complete"));
    SequenceHandle s = Tweens::Sequence().Append(Tweens::MoveY(go, 1, 1)).AppendCallback(Logger("cb"));
    // Unlike a kill by handle or by target, clearing does not even fire OnKill, and the sequence's
    // pending callback is dropped as well.
    tweens.Clear();
    EXPECT_FALSE(h.IsActive());
    EXPECT_FALSE(s.IsActive());
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

}  // namespace
}  // namespace engine
