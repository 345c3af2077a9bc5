/*
 * Each run goes through static holders: the stage and the scripted moves are set first, the scene
 * load starts the play, and the engine is stepped until the script reports its end. The holders
 * outlive the call, so the fixtures that use this reset both in their destructors.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "scenes/ScriptedPlay.h"
#include "scenes/StageFromFile.h"
#include "scenes/ThreematchScene.h"

namespace scenestest {

// Plays a stage of tests/fixtures/stages (as `edit` leaves it) in the real scene with the scripted
// moves and returns the state written at the end (discarded when none was written).
inline nlohmann::json PlayFixtureStage(engine::Engine& eng, const std::filesystem::path& dataDir,
                                       const std::string& file, uint64_t seed,
                                       std::vector<scenes::ScriptedPlay::Move> moves,
                                       const std::function<void(Stage&)>& edit = {}) {
    int number = 0;
    std::string error;
    std::optional<Stage> stage = scenes::StageFromFile::ReadFile(
        std::string(THREEMATCH_TEST_FIXTURES) + "/stages/" + file, number, error);
    EXPECT_TRUE(stage) << error;
    if (!stage)
        return nlohmann::json::value_t::discarded;
    if (edit)
        edit(*stage);
    const std::string out = (dataDir / "state.json").string();
    // A test may replay twice in one directory; without the removal, a run that wrote nothing
    // would hand back the previous run's state.
    std::remove(out.c_str());
    eng.BoardRandom().Seed(seed);
    scenes::StageFromFile::Set(*stage, number);
    scenes::ScriptedPlay::Set(std::move(moves), out);
    EXPECT_TRUE(eng.LoadSceneNow(scenes::kThreematchSceneName));
    // The cap turns a script that never finishes into a failed expectation instead of a hang.
    for (unsigned long long f = 0;
         f < scenes::ScriptedPlay::kMaxFrames + 10 && !scenes::ScriptedPlay::Finished(); ++f)
        eng.Step();
    EXPECT_TRUE(scenes::ScriptedPlay::Finished());
    EXPECT_TRUE(scenes::ScriptedPlay::Succeeded());
    std::ifstream in(out);
    return nlohmann::json::parse(in, nullptr, false);
}

}  // namespace scenestest
