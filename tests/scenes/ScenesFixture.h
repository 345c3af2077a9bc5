#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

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

// The game's scenes in an engine of the test's backend, with the store in a temporary folder, the
// game's settings read as the program reads them and network time off.
template <class Backend>
class ScenesFixture : public testing::Test {
  protected:
    ScenesFixture() { ResetGameStatics(); }
    ~ScenesFixture() override { ResetGameStatics(); }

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
