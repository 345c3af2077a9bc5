#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Backend.h"
#include "engine/input/Input.h"
#include "engine/random/Random.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/SettingsStore.h"
#include "engine/task/TaskScheduler.h"
#include "engine/tween/TweenManager.h"

namespace engine {

class Scene;

struct EngineConfig {
    int framesPerSecond = 60;      // every backend advances the game in these fixed frames
    int fixedStepsPerSecond = 50;  // the fixed-rate step (0.02 s)
    uint64_t boardSeed = 1;        // the stream that changes the board
    uint64_t cosmeticSeed = 2;     // music picks, effect jitter
};

// The frame loop. One frame, in this order:
//   1. input events (backend events, pointer dispatch, focus and pause)
//   2. fixed steps that are due (FixedUpdate, then tasks waiting on FixedStep)
//   3. Start of new components, then Update of every live component in creation order
//   4. delayed calls, then resumed tasks
//   5. tweens
//   6. LateUpdate
//   7. end-of-frame tasks
//   8. destruction of objects destroyed during the frame; a requested scene load
//   9. render
class Engine {
  public:
    explicit Engine(std::unique_ptr<Backend> backend, EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The newest live engine of this process (tests may nest one inside another).
    static Engine& Current();
    static Engine* TryCurrent();

    // Clock. Frame n (from 1) starts at time (n - 1) / framesPerSecond.
    uint64_t FrameCount() const { return m_frame; }
    double Time() const { return m_time; }
    float DeltaTime() const { return m_deltaTime; }
    float FixedDeltaTime() const { return 1.0f / static_cast<float>(m_config.fixedStepsPerSecond); }
    double FixedTime() const { return static_cast<double>(m_fixedCount) / m_config.fixedStepsPerSecond; }
    uint64_t FixedStepCount() const { return m_fixedCount; }
    // Wall-clock seconds since the engine was made.
    double RealtimeSinceStartup() const;
    bool InFixedStep() const { return m_inFixedStep; }

    Backend& backend() { return *m_backend; }
    TaskScheduler& tasks() { return m_tasks; }
    TweenManager& tweens() { return m_tweens; }
    Input& input() { return m_input; }
    RenderSystem& render() { return m_render; }
    AudioSystem& audio() { return m_audio; }
    // The player's key-value store; opened by the program (tests may leave it in memory only).
    SettingsStore& settings() { return m_settings; }
    Random& BoardRandom() { return m_boardRandom; }
    Random& CosmeticRandom() { return m_cosmeticRandom; }

    int ScreenWidth() const { return m_screenWidth; }
    int ScreenHeight() const { return m_screenHeight; }

    Scene* ActiveScene() { return m_scene.get(); }
    // Replaces the active scene now (used at start-up and by tests). False for an unknown name.
    bool LoadSceneNow(const std::string& name);
    // Replaces the active scene at the end of the current frame.
    void LoadScene(const std::string& name) { m_pendingScene = name; }
    // An empty scene not built from the registry (tests, tools).
    Scene& CreateEmptyScene(const std::string& name);

    void Step();
    // Runs until Quit() or until maxFrames frames have run (negative: no limit). Returns frames run.
    uint64_t Run(int64_t maxFrames = -1);
    void Quit() { m_quit = true; }
    bool QuitRequested() const { return m_quit; }
    bool Paused() const { return m_paused; }

  private:
    void HandleEvents();
    void ReplaceScene(std::unique_ptr<Scene> next);

    Engine* m_previous = nullptr;  // restored as current when this one goes
    EngineConfig m_config;
    std::unique_ptr<Backend> m_backend;
    TaskScheduler m_tasks;
    TweenManager m_tweens;
    Input m_input;
    RenderSystem m_render;
    AudioSystem m_audio;
    SettingsStore m_settings;
    Random m_boardRandom;
    Random m_cosmeticRandom;
    std::unique_ptr<Scene> m_scene;
    std::string m_pendingScene;
    std::vector<BackendEvent> m_events;
    std::chrono::steady_clock::time_point m_startWall;

    uint64_t m_frame = 0;
    double m_time = 0;
    float m_deltaTime = 0;
    uint64_t m_fixedCount = 0;
    int m_fixedAccumulator = 0;  // in units of 1 / (framesPerSecond * fixedStepsPerSecond) s
    int m_screenWidth = 0;
    int m_screenHeight = 0;
    bool m_inFixedStep = false;
    bool m_quit = false;
    bool m_paused = false;
};

// Short access to the clock of the current engine.
struct Time {
    static float deltaTime() { return Engine::Current().DeltaTime(); }
    static double time() { return Engine::Current().Time(); }
    static uint64_t frameCount() { return Engine::Current().FrameCount(); }
    static float fixedDeltaTime() { return Engine::Current().FixedDeltaTime(); }
    static double realtimeSinceStartup() { return Engine::Current().RealtimeSinceStartup(); }
};

}  // namespace engine
