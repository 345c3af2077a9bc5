#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/FakeClock.h"
#include "engine/scene/Scene.h"
#include "foundation/startup/GameTestEnvironment.h"
#include "foundation/startup/TestModeMarkers.h"
#include "services/AdManager.h"

namespace servicestest {

// A game manager holding the player record (disabled: no start-up); the ad service's class-wide
// values are reset too.
class ServicesFixture : public gametest::GameTest {
  protected:
    ServicesFixture() { AdManager::ResetStatics(); }
    ~ServicesFixture() override { AdManager::ResetStatics(); }

    void SetUp() override {
        GameTest::SetUp();
        manager = scene.CreateGameObject("GameManager")->AddComponent<GameManager>();
        manager->SetEnabled(false);
    }

    // Every line of the analytics file, parsed.
    std::vector<nlohmann::json> Events() const {
        std::vector<nlohmann::json> out;
        std::ifstream in(dir() / "analytics.jsonl");
        for (std::string line; std::getline(in, line);)
            out.push_back(nlohmann::json::parse(line));
        return out;
    }

    GameData& record() { return manager->m_GameData; }
    engine::Scene& scene = eng.CreateEmptyScene("services");
    GameManager* manager = nullptr;
};

}  // namespace servicestest
