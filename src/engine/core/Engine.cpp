/*
 * Owns the running game, with its backend, active scene and the systems around them, and advances
 * it one fixed frame at a time. Run repeats Step, which takes in events, runs the fixed steps that
 * are due, updates scene, tasks and tweens, and renders last. A scene requested during a frame is
 * swapped in near its end, once destroyed objects are flushed. The newest engine is reachable
 * through a process-wide pointer, and each engine remembers the one that was current before it.
 */
#include "engine/core/Engine.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {

namespace {
Engine* g_current = nullptr;
}

Engine::Engine(std::unique_ptr<Backend> backend, EngineConfig config)
    : m_config(config),
      m_backend(std::move(backend)),
      m_boardRandom(config.boardSeed),
      m_cosmeticRandom(config.cosmeticSeed),
      m_startWall(std::chrono::steady_clock::now()) {
    // Lets the destructor bring the earlier engine back. This is a plain pointer, so nested
    // engines have to end newest first.
    m_previous = g_current;
    g_current = this;
    // Both rates are used as divisors, and a frame rate of zero would also keep the fixed-step
    // loop in Step from ending.
    if (m_config.framesPerSecond <= 0)
        m_config.framesPerSecond = 60;
    if (m_config.fixedStepsPerSecond <= 0)
        m_config.fixedStepsPerSecond = 50;
    m_deltaTime = 1.0f / static_cast<float>(m_config.framesPerSecond);
    m_screenWidth = m_backend->Width();
    m_screenHeight = m_backend->Height();
}

Engine::~Engine() {
    // Scene teardown runs destroy hooks, which may still reach the engine.
    m_scene.reset();
    m_tasks.Clear();
    m_tweens.Clear();
    if (g_current == this)
        g_current = m_previous;
}

Engine& Engine::Current() {
    if (!g_current) {
        EngineLog::Error("no engine exists");
        std::abort();
    }
    return *g_current;
}

Engine* Engine::TryCurrent() {
    return g_current;
}

double Engine::RealtimeSinceStartup() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_startWall).count();
}

// While the old scene is torn down m_scene is already null, so its destroy hooks find no active
// scene.
void Engine::ReplaceScene(std::unique_ptr<Scene> next) {
    m_scene.reset();  // the old scene's destroy hooks run before the new scene wakes
    m_scene = std::move(next);
}

bool Engine::LoadSceneNow(const std::string& name) {
    // Looked up first, so an unknown name leaves the current scene in place.
    const SceneManager::Builder* builder = SceneManager::Find(name);
    if (!builder) {
        EngineLog::Error("unknown scene '" + name + "'");
        return false;
    }
    ReplaceScene(std::make_unique<Scene>(name));
    Scene::BuildScope batch(*m_scene);
    (*builder)(*m_scene);
    return true;
}

Scene& Engine::CreateEmptyScene(const std::string& name) {
    ReplaceScene(std::make_unique<Scene>(name));
    return *m_scene;
}

void Engine::HandleEvents() {
    m_events.clear();
    m_backend->PollEvents(m_events);
    m_input.BeginFrame();
    for (const BackendEvent& e : m_events) {
        switch (e.type) {
            case BackendEvent::Type::Quit:
                m_quit = true;
                break;
            case BackendEvent::Type::Resize:
                m_screenWidth = e.width;
                m_screenHeight = e.height;
                break;
            case BackendEvent::Type::Paused:
            case BackendEvent::Type::Resumed:
                m_paused = e.type == BackendEvent::Type::Paused;
                if (m_scene)
                    m_scene->BroadcastApplicationPause(m_paused);
                break;
            case BackendEvent::Type::FocusGained:
            case BackendEvent::Type::FocusLost:
                if (m_scene)
                    m_scene->BroadcastApplicationFocus(e.type == BackendEvent::Type::FocusGained);
                break;
            default:
                break;
        }
        m_input.Feed(e);
    }
    // The backend has the last word on the size, and it is settled before pointers are dispatched
    // to the scene.
    m_screenWidth = m_backend->Width();
    m_screenHeight = m_backend->Height();
    if (m_scene)
        m_input.Dispatch(*m_scene);
}

void Engine::Step() {
    ++m_frame;
    // Worked out from the frame number and not summed, so rounding errors do not pile up: at 60
    // frames per second, frame 61 starts at 60 / 60 = 1 s.
    m_time = static_cast<double>(m_frame - 1) / m_config.framesPerSecond;
    m_tasks.SetClock(m_frame, m_time);

    HandleEvents();

    // Fixed steps: each frame adds 1/fps s; a step is due per 1/fixedRate s (integer units, no drift).
    m_fixedAccumulator += m_config.fixedStepsPerSecond;
    // With 60 frames and 50 steps per second, the first frame brings the accumulator to 50 and no
    // step runs; the second makes it 100, runs one step and leaves 40. Six frames give five steps.
    while (m_fixedAccumulator >= m_config.framesPerSecond) {
        m_fixedAccumulator -= m_config.framesPerSecond;
        ++m_fixedCount;
        m_inFixedStep = true;
        if (m_scene)
            m_scene->RunFixedUpdate();
        m_tasks.ResumeFixedStep();
        m_inFixedStep = false;
    }

    if (m_scene) {
        m_scene->RunStarts();
        m_scene->RunUpdate();
    }
    m_tasks.ResumeFrame(m_frame, m_time);
    m_tweens.Update(m_deltaTime);
    if (m_scene)
        m_scene->RunLateUpdate();
    m_tasks.ResumeEndOfFrame();
    m_audio.Update(m_deltaTime);

    if (m_scene)
        m_scene->FlushDestroyed();
    if (!m_pendingScene.empty()) {
        std::string next;
        // Emptied before the load, so a scene requested by the builder itself waits for the next
        // frame instead of being lost.
        next.swap(m_pendingScene);
        LoadSceneNow(next);
    }
    if (m_scene && m_backend->WantsFrames())
        m_render.Render(*m_scene, *m_backend);
}

// Quit is checked between frames, so the frame that receives it still runs to its end and is
// counted.
uint64_t Engine::Run(int64_t maxFrames) {
    uint64_t ran = 0;
    while (!m_quit && (maxFrames < 0 || static_cast<int64_t>(ran) < maxFrames)) {
        Step();
        ++ran;
    }
    return ran;
}

}  // namespace engine
