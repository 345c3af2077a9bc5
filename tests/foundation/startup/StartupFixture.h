/*
 * Builds a small start-up scene around a real game manager and records what it does to its
 * surroundings. Fake screen roots, service and screen hooks and the start-up trace all write to
 * one list, each entry stamped with its frame, so tests can check both order and timing. A test
 * calls Build, steps the engine and then reads the list, whole or frame by frame. NewScene
 * followed by another Build plays a later start on the same stored data.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "foundation/startup/GameTestEnvironment.h"

namespace startuptest {

// What the fakes and hooks saw, with the frame it happened in.
struct Seen {
    uint64_t frame;
    std::string what;
    // Compares frame and text together, so an expected list also fixes when each entry happened.
    bool operator==(const Seen&) const = default;
};
// Lets a failed comparison print entries as frame and text, such as 3:data.
inline std::ostream& operator<<(std::ostream& o, const Seen& s) {
    return o << s.frame << ":" << s.what;
}

// A screen root that records its calls; the title's one also records the loading bar.
class FakeRoot : public UI_Base, public IStartupDisplay {
  public:
    // The state is what the manager matches when it looks for a root to show. The log is only
    // pointed to, not owned.
    FakeRoot(GAMESTATE state, std::vector<Seen>* log) : m_log(log) { m_GameState = state; }
    void StartUI() override { Note("start:" + Name()); }
    void EndUI() override { Note("end:" + Name()); }
    void ProgressLoading() override { Note("loading"); }
    void ProgressState() override { Note("progress"); }
    void ProgressLoadingEnd() override { Note("loadingEnd"); }

  private:
    std::string Name() const { return gameObject().Name(); }
    void Note(std::string what) {
        // A component has no access to the fixture, so the frame number comes from the running
        // engine.
        m_log->push_back({engine::Engine::Current().FrameCount(), std::move(what)});
    }
    std::vector<Seen>* m_log;
};

// The game manager built with two cameras, three recording roots and recording hooks.
class StartupFixture : public gametest::GameTest {
  protected:
    // Builds the manager as the game scene would, `configure` running before anything wakes.
    template <class F>
    GameManager* Build(F&& configure) {
        // Holds back waking until the scope closes at the return, so the cameras, roots and hooks
        // are in place when the manager wakes. When Build returns, the objects have woken but no
        // frame has run.
        engine::Scene::BuildScope batch(*scene);
        manager = scene->CreateGameObject("GameManager")->AddComponent<GameManager>();
        scene->CreateGameObject("TimeManager")->AddComponent<TimeManager>();
        matchCamera = scene->CreateGameObject("MatchCamera")->AddComponent<engine::Camera>();
        uiCamera = scene->CreateGameObject("UICamera")->AddComponent<engine::Camera>();
        manager->m_matchCamera = matchCamera;
        manager->m_uICamera = uiCamera;
        title = scene->CreateGameObject("Title")->AddComponent<FakeRoot>(GAMESTATE::Main, &seen);
        map = scene->CreateGameObject("Map")->AddComponent<FakeRoot>(GAMESTATE::WorldMap, &seen);
        game = scene->CreateGameObject("Game")->AddComponent<FakeRoot>(GAMESTATE::ThreeMatch, &seen);
        manager->m_uiRootInfo = {title, map, game};
        // The title serves both as the root for Main and as the loading bar, so its start and the
        // bar's steps land in the same list.
        manager->m_startupDisplay = title;
        RecordHooks(*manager);
        // Runs after the defaults are set, so a test can override any of them.
        configure(*manager);
        return manager;
    }
    GameManager* Build() {
        return Build([](GameManager&) {});
    }

    // A fresh scene in the same engine and store, as the next start of the game.
    void NewScene() {
        // Clears the old manager and tables before the next Build. The settings store is kept, so
        // saved values carry over, and the engine's frame count runs on instead of restarting at
        // 1. Captured log lines are kept too.
        GameManager::ResetStatics();
        TableDataManager::ResetInstance();
        seen.clear();
        scene = &eng.CreateEmptyScene("startup");
    }

    // The platform log lines (the engine's log) written from now on, with their frame.
    void CaptureLog() {
        engine::EngineLog::SetSink([this](engine::LogLevel, std::string_view line) {
            // The line arrives as a view, so its text is copied to outlast the call.
            logLines.push_back({eng.FrameCount(), std::string(line)});
        });
    }

    void Note(std::string what) { seen.push_back({eng.FrameCount(), std::move(what)}); }

    void RecordHooks(GameManager& gm) {
        // A reference, so the assignments below change the manager's own hooks.
        ServiceHooks& s = gm.m_serviceHooks;
        s.loadNativeAd = [this] { Note("native"); };
        s.loadInterstitial = [this] { Note("interstitial"); };
        s.loadRewardedVideo = [this] { Note("rewarded"); };
        s.loadBanner = [this] { Note("banner"); };
        s.logRetention = [this] { Note("retention"); };
        s.logDailyFirstOpen = [this] { Note("dailyFirstOpen"); };
        s.reportScore = [this](const std::string& id, long long v) {
            Note("score:" + id + "=" + std::to_string(v));
        };
        s.reportProgress = [this](const std::string& id, float v) {
            // The cast drops the fraction, giving "progress:star-1=100" rather than "100.000000"
            // at the end.
            Note("progress:" + id + "=" + std::to_string(static_cast<int>(v)));
        };
        s.testResetupPopups = [this] { Note("popups"); };
        ScreenHooks& h = gm.m_screenHooks;
        h.setBackground = [this](int stage) { Note("background:" + std::to_string(stage)); };
        h.startGame = [this](int stage) { Note("startGame:" + std::to_string(stage)); };
        h.setNowPlayStage = [this](int index) { Note("nowplaystage:" + std::to_string(index)); };
        // Reads the member at the time of the call, so a test may change it even after Build.
        h.lastStage = [this] { return lastStage; };
        h.initStageMap = [this](bool refresh) { Note(refresh ? "initStageMap:refresh" : "initStageMap"); };
        h.toolCoverCount = [] { return 0; };
        // Sharing the list with the hooks places work such as "data" in sequence with the bar's
        // "progress" entries.
        gm.m_startupTrace = [this](std::string_view work) { Note(std::string(work)); };
    }

    // The entries seen in one frame, in order.
    std::vector<std::string> InFrame(uint64_t frame) const {
        std::vector<std::string> out;
        for (const Seen& s : seen)
            if (s.frame == frame)
                out.push_back(s.what);
        return out;
    }

    // The engine belongs to the base class and so exists before this initializer runs; the scene
    // is there even before SetUp.
    engine::Scene* scene = &eng.CreateEmptyScene("startup");
    GameManager* manager = nullptr;
    engine::Camera* matchCamera = nullptr;
    engine::Camera* uiCamera = nullptr;
    FakeRoot* title = nullptr;
    FakeRoot* map = nullptr;
    FakeRoot* game = nullptr;
    std::vector<Seen> seen;
    std::vector<Seen> logLines;
    int lastStage = 300;
};

}  // namespace startuptest
