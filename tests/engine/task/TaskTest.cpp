/*
 * Runs coroutine tasks, delayed calls and the frame loop on an engine with a headless backend that
 * the tests step by hand. A typical test starts a coroutine on a component, steps a chosen number
 * of frames and compares a log whose entries carry the frame number, which pins both the order and
 * the frame of each resume. The later tests check the loop's own clock and phase order, and what
 * happens when destroying one coroutine frame stops or starts other tasks.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// A component whose tasks log "<label>@<frame>" at each step they reach.
class Runner : public Component {
  public:
    std::vector<std::string> log;
    void Mark(const std::string& label) {
        log.push_back(label + "@" + std::to_string(Engine::Current().FrameCount()));
    }

    Task WaitSeconds(float s) {
        Mark("begin");
        co_await Seconds{s};
        Mark("end");
    }
    Task EveryWait() {
        Mark("a");
        co_await NextFrame{};
        Mark("b");
        co_await EndOfFrame{};
        Mark("c");
        co_await FixedStep{};
        Mark("d");
    }
    // The tag is taken by value so that the coroutine frame owns it; it is read again after the
    // wait.
    Task Child(std::string tag) {
        Mark(tag + "-in");
        co_await NextFrame{};
        Mark(tag + "-out");
    }
    Task Parent() {
        Mark("p0");
        co_await Child("k");
        Mark("p1");
    }
    // Holds a pointer, not a copy, so that a later write by the test is seen when the condition is
    // checked again. The flag must outlive the task.
    Task Until(const bool* flag) {
        co_await WaitUntil{[flag] { return *flag; }};
        Mark("until");
    }
    Task AwaitOther(TaskHandle other) {
        co_await other;
        Mark("other-done");
    }
    Task Forever() {
        for (;;) {
            Mark("tick");
            co_await NextFrame{};
        }
    }
    Task StopsItself() {
        Mark("self");
        gameObject().SetActive(false);
        Mark("after-deactivate");  // runs on to its next suspension
        co_await NextFrame{};
        Mark("never");
    }
    // Waits a frame before throwing, so the exception is raised inside the engine's step and not
    // inside the StartTask call.
    Task Throws() {
        co_await NextFrame{};
        throw std::runtime_error("boom");
    }
};

class TaskTest : public ::testing::Test {
  protected:
    // Members are initialised in declaration order, and each one here is built from the one before
    // it, so the order must stay.
    Engine eng{std::make_unique<HeadlessBackend>(64, 64)};
    Scene& scene = eng.CreateEmptyScene("test");
    GameObject* go = scene.CreateGameObject("runner");
    Runner* r = go->AddComponent<Runner>();
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            eng.Step();
    }
};

using Lines = std::vector<std::string>;

TEST_F(TaskTest, FirstStepRunsInsideTheStartingCall) {
    eng.Step();
    r->StartTask(r->WaitSeconds(1));
    EXPECT_EQ(r->log, (Lines{"begin@1"}));
}

// The end frame is the start frame plus the frames the wait needs: 1 + 18 = 19 and 5 + 18 = 23,
// while 0.31 s is 18.6 frames, rounded up to 19, giving 20. A zero wait still costs one frame, so
// it ends on 2.
TEST(TaskWaitTest, SecondsResumeOnTheFirstFrameAtWhichThatMuchGameTimeHasPassed) {
    struct Case {
        float seconds;
        int startFrame;
        std::string expectedEnd;
    };
    // Frame n starts at (n - 1) / 60 s; 0.3 s is exactly 18 frames; 0.31 s needs 19.
    const Case cases[] = {{0.3f, 1, "end@19"}, {0.3f, 5, "end@23"}, {0.31f, 1, "end@20"}, {0.f, 1, "end@2"}};
    for (const Case& c : cases) {
        Engine e{std::make_unique<HeadlessBackend>(8, 8)};
        auto* obj = e.CreateEmptyScene("s").CreateGameObject("o");
        auto* run = obj->AddComponent<Runner>();
        for (int i = 0; i < c.startFrame; ++i)
            e.Step();
        run->StartTask(run->WaitSeconds(c.seconds));
        for (int i = 0; i < 40; ++i)
            e.Step();
        ASSERT_EQ(run->log.size(), 2u) << c.seconds;
        EXPECT_EQ(run->log[1], c.expectedEnd) << c.seconds << "s from frame " << c.startFrame;
    }
}

// Deactivation comes on frame 11, before the wait is due on frame 19. Reactivating on frame 41
// does not bring the task back, and the running count of 0 shows it was dropped rather than
// parked.
TEST_F(TaskTest, WaitIsAbandonedWhenTheOwnerIsDeactivatedBeforeItEnds) {
    eng.Step();
    r->StartTask(r->WaitSeconds(0.3f));
    Frames(10);
    go->SetActive(false);
    Frames(30);
    go->SetActive(true);
    Frames(30);
    EXPECT_EQ(r->log, (Lines{"begin@1"}));
    EXPECT_EQ(eng.tasks().RunningCount(), 0u);
}

// The wait for a fixed step begins at the end of frame 2, after that frame's own fixed step has
// run, so it resumes on frame 3.
TEST_F(TaskTest, EachWaitResumesInItsPhase) {
    eng.Step();  // frame 1 (no fixed step is due on frame 1)
    r->StartTask(r->EveryWait());
    Frames(3);
    // b: next frame; c: that frame's end; d: after the next fixed step (frame 3's).
    EXPECT_EQ(r->log, (Lines{"a@1", "b@2", "c@2", "d@3"}));
}

TEST_F(TaskTest, AwaitingAChildRunsItInlineAndContinuesWhenItEnds) {
    eng.Step();
    r->StartTask(r->Parent());
    Frames(2);
    EXPECT_EQ(r->log, (Lines{"p0@1", "k-in@1", "k-out@2", "p1@2"}));
}

TEST_F(TaskTest, WaitUntilAndAwaitingAnotherTask) {
    bool flag = false;
    eng.Step();
    TaskHandle waiter = r->StartTask(r->Until(&flag));
    // Awaiting a handle resumes in the same frame in which the other task ends: the flag is set
    // after frame 4, and both entries carry frame 5.
    r->StartTask(r->AwaitOther(waiter));
    Frames(3);
    EXPECT_TRUE(waiter.IsRunning());
    flag = true;
    Frames(2);
    EXPECT_EQ(r->log, (Lines{"until@5", "other-done@5"}));
    EXPECT_FALSE(waiter.IsRunning());
}

TEST_F(TaskTest, StoppedByHandleOrByStopAll) {
    eng.Step();
    TaskHandle a = r->StartTask(r->Forever());
    eng.Step();
    a.Stop();
    eng.Step();
    TaskHandle b = r->StartTask(r->Forever());
    // The second task has already logged tick@3 inside its StartTask call, so stopping it here
    // only prevents later ticks.
    r->StopAllTasks();
    Frames(2);
    EXPECT_EQ(r->log, (Lines{"tick@1", "tick@2", "tick@3"}));
    EXPECT_FALSE(a.IsRunning());
    EXPECT_FALSE(b.IsRunning());
}

TEST_F(TaskTest, ATaskThatDeactivatesItsOwnerRunsToItsNextWaitAndNoFurther) {
    eng.Step();
    r->StartTask(r->StopsItself());
    // Reactivating at once must not rescue the task: it was ended by the deactivation, although
    // its code ran on to the next wait.
    go->SetActive(true);
    Frames(3);
    EXPECT_EQ(r->log, (Lines{"self@1", "after-deactivate@1"}));
}

TEST_F(TaskTest, DestroyingTheOwnerEndsItsTasksAndDelayedCalls) {
    int calls = 0;
    eng.Step();
    r->StartTask(r->Forever());
    r->Invoke([&calls] { ++calls; }, 0.1f);
    scene.Destroy(go);
    Frames(20);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(eng.tasks().RunningCount(), 0u);
}

TEST_F(TaskTest, StartOnAnInactiveObjectIsRefused) {
    go->SetActive(false);
    TaskHandle h = r->StartTask(r->Forever());
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(r->log.empty());
}

TEST_F(TaskTest, AThrowingTaskEndsWithoutTakingTheLoopDown) {
    eng.Step();
    TaskHandle h = r->StartTask(r->Throws());
    Frames(2);
    EXPECT_FALSE(h.IsRunning());
}

// Due times count from the call, not from the previous firing. The repeat is requested on frame 41
// with no delay, so it first runs on 42, then 0.1 s and 0.2 s after the request, on 47 and 53. The
// single 0.2 s call is also due on 53 and logs 0 to stand apart from frame numbers. The object is
// still inactive when both are requested, which delayed calls accept and StartTask does not.
TEST_F(TaskTest, DelayedCallsRunOnTimeSurviveDeactivationAndCancelTogether) {
    std::vector<uint64_t> at;
    eng.Step();
    r->Invoke([&] { at.push_back(Engine::Current().FrameCount()); }, 0.5f);  // 30 frames
    go->SetActive(false);
    Frames(40);
    EXPECT_EQ(at, (std::vector<uint64_t>{31}));
    r->InvokeRepeating([&] { at.push_back(Engine::Current().FrameCount()); }, 0.f, 0.1f);
    r->Invoke([&] { at.push_back(0); }, 0.2f);
    Frames(13);
    r->CancelInvoke();
    EXPECT_FALSE(r->IsInvoking());
    Frames(20);
    EXPECT_EQ(at, (std::vector<uint64_t>{31, 42, 47, 53, 0}));
}

TEST(FrameLoopTest, FixedFramesAndFixedStepsAdvanceWithoutDrift) {
    Engine eng{std::make_unique<HeadlessBackend>(8, 8)};
    eng.CreateEmptyScene("s");
    eng.Run(600);
    EXPECT_EQ(eng.FrameCount(), 600u);
    // Frame 1 is at time zero, so frame 600 is at 599/60 s. Comparing as double would expose error
    // built up by summing rounded frame times.
    EXPECT_DOUBLE_EQ(eng.Time(), 599.0 / 60.0);
    EXPECT_FLOAT_EQ(eng.DeltaTime(), 1.0f / 60.0f);
    EXPECT_EQ(eng.FixedStepCount(), 500u);  // 10 s at 50 steps per second
    EXPECT_FLOAT_EQ(eng.FixedDeltaTime(), 0.02f);
}

TEST(FrameLoopTest, PhasesRunInTheirFixedOrder) {
    Engine eng{std::make_unique<HeadlessBackend>(8, 8)};
    Scene& scene = eng.CreateEmptyScene("s");
    // Static because member functions of a local class cannot use the enclosing function's
    // automatic variables. It is cleared first since it keeps its contents if the test is repeated
    // in one process.
    static std::vector<std::string> order;
    order.clear();
    struct Phases : Component {
        void FixedUpdate() override { order.push_back("fixed"); }
        void Update() override { order.push_back("update"); }
        void LateUpdate() override { order.push_back("late"); }
        Task Loop() {
            for (;;) {
                co_await NextFrame{};
                order.push_back("task");
                co_await EndOfFrame{};
                order.push_back("eof");
            }
        }
    };
    auto* p = scene.CreateGameObject("p")->AddComponent<Phases>();
    p->StartTask(p->Loop());
    eng.Step();  // frame 1: no fixed step yet
    order.clear();
    eng.Step();
    EXPECT_EQ(order, (std::vector<std::string>{"fixed", "update", "task", "late", "eof"}));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Runs `onDestroy` when the coroutine frame holding it goes away.
struct FrameGuard {
    std::function<void()> onDestroy;
    ~FrameGuard() {
        if (onDestroy)
            onDestroy();
    }
};

class GuardedRunner : public Component {
  public:
    // StartTask runs the body up to its first wait, so the guard already exists when the call
    // returns. The loop has no exit, so the callback runs only when the suspended frame is
    // destroyed.
    Task Held(std::function<void()> onDestroy) {
        FrameGuard guard{std::move(onDestroy)};
        for (;;)
            co_await NextFrame{};
    }
};

// A frame whose destructor stops other tasks (a pooled object switched off while its owner's tasks
// are stopped) must not pull entries from under the stop that is destroying it.
TEST(TaskStop, FrameDestructorMayStopOtherTasks) {
    Engine eng(std::make_unique<HeadlessBackend>(64, 64));
    Scene& s = eng.CreateEmptyScene("t");
    auto* a = s.CreateGameObject("a")->AddComponent<GuardedRunner>();
    auto* b = s.CreateGameObject("b")->AddComponent<GuardedRunner>();
    int bStopped = 0;
    for (int i = 0; i < 3; ++i)
        b->StartTask(b->Held([&bStopped] { ++bStopped; }));
    a->StartTask(a->Held([b] { b->StopAllTasks(); }));
    a->StartTask(a->Held([b] { b->StartTask(b->Held({})); }));  // grows the list mid-stop
    eng.Step();
    // The result depends on destroying a's tasks in start order: the first frame stops b's three
    // tasks, then the second starts a new one on b. In the reverse order the new task would be
    // stopped too and the count would be 0.
    a->StopAllTasks();
    EXPECT_EQ(bStopped, 3);
    EXPECT_EQ(eng.tasks().RunningCount(), 1u);  // the one started while stopping
    eng.Step();
    b->StopAllTasks();
    EXPECT_EQ(eng.tasks().RunningCount(), 0u);
}

}  // namespace
}  // namespace engine
