#include <gtest/gtest.h>

#include <functional>

#include "StartupFixture.h"

namespace startuptest {
namespace {

// Runs a function in its Update of one frame, or records the cameras in LateUpdate.
class Probe : public engine::Component {
  public:
    std::function<void()> onUpdate;
    std::function<void()> onLateUpdate;
    void Update() override {
        if (onUpdate)
            onUpdate();
    }
    void LateUpdate() override {
        if (onLateUpdate)
            onLateUpdate();
    }
};

class GameManagerTest : public StartupFixture {};

TEST_F(GameManagerTest, WakeAppliesTheDisplayAndTimingSettings) {
    Build();
    const GameManager::DisplaySettings& d = manager->m_displaySettings;
    EXPECT_TRUE(d.fullScreen);
    EXPECT_EQ(d.sleepTimeout, GameManager::DisplaySettings::kNeverSleep);
    EXPECT_EQ(d.vSyncCount, 0);
    EXPECT_EQ(d.targetFrameRate, 60);
    const engine::TweenManager::Stats tweens = eng.tweens().GetStats();
    EXPECT_GE(tweens.tweenCapacity, 3000u);
    EXPECT_GE(tweens.sequenceCapacity, 1000u);
    EXPECT_TRUE(manager->IsTouch);
    EXPECT_EQ(GameManager::Instance(), manager);
    EXPECT_EQ(manager->m_currentScreenWidth, 1080);
    EXPECT_EQ(manager->m_currentScreenHeight, 1920);
    EXPECT_EQ((GameManager::Resolution{1080, 1920, 60}), manager->m_currentResolution);
}

TEST_F(GameManagerTest, WakeFitsTheCamerasToTheScreen) {
    screen->Resize(1080, 2340);
    eng.Step();  // the engine takes the new size
    Build();
    EXPECT_FLOAT_EQ(matchCamera->orthographicSize, 7.2f);
    EXPECT_FLOAT_EQ(uiCamera->orthographicSize, 1.22f);
}

// A rotation or resize is seen after all of the frame's work (LateUpdate still sees the old sizes),
// fits the cameras again and raises the notification once; an unchanged screen raises nothing.
TEST_F(GameManagerTest, ResizeRefitsTheCamerasAtTheEndOfTheFrameAndNotifiesOnce) {
    Build();
    auto* probe = scene->CreateGameObject("Probe")->AddComponent<Probe>();
    eng.Step();
    std::vector<std::string> order;
    probe->onLateUpdate = [&] { order.push_back("late " + std::to_string(matchCamera->orthographicSize)); };
    int raised = 0;
    GameManager::ResolutionChange().Subscribe([&] {
        ++raised;
        order.push_back("raised " + std::to_string(matchCamera->orthographicSize));
    });

    screen->Resize(1080, 2340);
    eng.Step();
    EXPECT_EQ(order, (std::vector<std::string>{"late 5.900000", "raised 7.200000"}));
    EXPECT_FLOAT_EQ(uiCamera->orthographicSize, 1.22f);
    EXPECT_EQ(manager->m_currentScreenHeight, 2340);
    for (int i = 0; i < 5; ++i)
        eng.Step();
    EXPECT_EQ(raised, 1);

    screen->Resize(1536, 2048);
    eng.Step();
    EXPECT_EQ(raised, 2);
    EXPECT_FLOAT_EQ(matchCamera->orthographicSize, 5.9f);
    EXPECT_FLOAT_EQ(uiCamera->orthographicSize, 1.0f);
}

// The background shows in the calling frame; the stage starts one frame later with nowplaystage
// set to the stage minus one.
TEST_F(GameManagerTest, GameStartShowsTheBackgroundNowAndStartsTheStageNextFrame) {
    Build([](GameManager& gm) { gm.isPlayFromEditor = true; });  // keeps start-up short
    auto* probe = scene->CreateGameObject("Caller")->AddComponent<Probe>();
    for (int i = 0; i < 6; ++i)
        eng.Step();
    const uint64_t calling = eng.FrameCount() + 1;
    probe->onUpdate = [&] {
        if (eng.FrameCount() == calling)
            manager->GameStart(12);
    };
    for (int i = 0; i < 3; ++i)
        eng.Step();
    EXPECT_EQ(InFrame(calling), (std::vector<std::string>{"background:12"}));
    EXPECT_EQ(InFrame(calling + 1), (std::vector<std::string>{"nowplaystage:11", "startGame:12"}));
    EXPECT_TRUE(InFrame(calling + 2).empty());
}

// A notification handler may drop itself or another one while it is raised.
TEST_F(GameManagerTest, ResolutionChangeToleratesUnsubscribingWhileRaised) {
    GameEvent& event = GameManager::ResolutionChange();
    std::vector<int> calls;
    GameEvent::Token second = 0;
    GameEvent::Token first = 0;
    first = event.Subscribe([&] {
        calls.push_back(1);
        event.Unsubscribe(first);
        event.Unsubscribe(second);
    });
    second = event.Subscribe([&] { calls.push_back(2); });
    event.Subscribe([&] {
        calls.push_back(3);
        event.Subscribe([&] { calls.push_back(4); });
    });
    event.Raise();
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
    calls.clear();
    event.Raise();
    EXPECT_EQ(calls, (std::vector<int>{3, 4}));
    EXPECT_EQ(event.Count(), 3u);
}

}  // namespace
}  // namespace startuptest
