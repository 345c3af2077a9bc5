#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/platform/Clock.h"
#include "engine/platform/Platform.h"

#include "foundation/startup/GameTestEnvironment.h"
#include "scenes/LogoScene.h"
#include "scenes/ThreematchScene.h"
#include "scenes/ThreematchSettings.h"
#include "services/AdManager.h"

namespace scenestest {

// Every class-wide value of the game back to its start.
inline void ResetGameStatics() {
    gametest::ResetFoundationStatics();
    AdManager::ResetStatics();
    scenes::ThreematchSettings::Reset();
}

// The wall clock runs as the system's, but from 09:00 UTC of today: the game's reward hours (late
// morning, evening) open pop-ups on the stage map, and a test must not pass or fail by the hour it runs.
class MorningClock final : public engine::Clock {
  public:
    std::chrono::system_clock::time_point UtcNow() const override {
        return m_morning + (std::chrono::system_clock::now() - m_start);
    }
    engine::LocalTime LocalNow() const override { return engine::LocalTime::FromUtc(UtcNow(), 0); }

  private:
    std::chrono::system_clock::time_point m_start = std::chrono::system_clock::now();
    std::chrono::system_clock::time_point m_morning =
        std::chrono::floor<std::chrono::days>(m_start) + std::chrono::hours{9};
};

// The game's scenes in an engine of the test's backend, with the store in a temporary folder, the
// game's settings read as the program reads them, network time off and the morning clock.
template <class Backend>
class ScenesFixture : public testing::Test {
  protected:
    ScenesFixture() {
        ResetGameStatics();
        engine::Platform::SetClock(std::make_shared<MorningClock>());
    }
    ~ScenesFixture() override {
        ResetGameStatics();
        engine::Platform::SetClock(nullptr);
    }

    void SetUp() override {
        ASSERT_TRUE(eng.settings().Open(data.path()));
        ASSERT_EQ(scenes::ThreematchSettings::Load(), "");
        TimeManager::OverrideTimeServer(TimeServerConfig{});
        scenes::RegisterLogoScene();
        scenes::RegisterThreematchScene();
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i)
            eng.Step();
    }
    template <class T>
    T* Find(const std::string& name) {
        engine::GameObject* go = eng.ActiveScene()->Find(name);
        return go ? go->GetComponent<T>() : nullptr;
    }

    gametest::ScratchDir data;
    Backend* screen = new Backend(540, 960);
    engine::Engine eng{std::unique_ptr<Backend>(screen)};
};

}  // namespace scenestest
