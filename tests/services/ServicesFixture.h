#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/FakeClock.h"
#include "engine/scene/Scene.h"
#include "foundation/startup/GameTestEnvironment.h"
#include "foundation/startup/TestModeMarkers.h"
#include "services/AdManager.h"

namespace servicestest {

// A game manager holding the player record (disabled: no start-up); the ad service's class-wide
// values are reset too, and engine log lines are kept for the test to read.
class ServicesFixture : public gametest::GameTest {
  protected:
    ServicesFixture() { AdManager::ResetStatics(); }
    ~ServicesFixture() override { AdManager::ResetStatics(); }

    void SetUp() override {
        GameTest::SetUp();
        engine::EngineLog::SetSink([this](engine::LogLevel level, std::string_view m) {
            (level == engine::LogLevel::Error ? errors : lines).emplace_back(m);
        });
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
    // "service:event" of every line.
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const nlohmann::json& e : Events())
            out.push_back(e.at("service").get<std::string>() + ":" + e.at("event").get<std::string>());
        return out;
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i)
            eng.Step();
    }
    void RunSeconds(float seconds) { Run(static_cast<int>(seconds * 60) + 1); }

    GameData& record() { return manager->m_GameData; }
    engine::Scene& scene = eng.CreateEmptyScene("services");
    GameManager* manager = nullptr;
    std::vector<std::string> lines, errors;  // engine log: info and warnings, errors
};

}  // namespace servicestest
