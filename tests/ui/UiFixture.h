#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "foundation/startup/GameTestEnvironment.h"

namespace uitest {

// A game manager (disabled, so it never runs its start-up) whose stage hooks record what they are
// asked.
class UiFixture : public gametest::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        manager = scene.CreateGameObject("GameManager")->AddComponent<GameManager>();
        manager->SetEnabled(false);  // the tests drive the screens themselves
        manager->m_GameData.MyItemCnt = {0, 0, 0};
        ScreenHooks& h = manager->m_screenHooks;
        h.setBackground = [this](int stage) { asked.push_back("background:" + std::to_string(stage)); };
        h.startGame = [this](int stage) { asked.push_back("startGame:" + std::to_string(stage)); };
        h.setNowPlayStage = [this](int index) { asked.push_back("nowplaystage:" + std::to_string(index)); };
    }

    GameData& record() { return manager->m_GameData; }

    engine::Scene& scene = eng.CreateEmptyScene("ui");
    GameManager* manager = nullptr;
    std::vector<std::string> asked;
};

}  // namespace uitest
