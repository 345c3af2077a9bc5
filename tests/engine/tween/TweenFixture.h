#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace engine {

inline constexpr float kFrame = 1.0f / 60.0f;

// An engine with an empty scene; tweens are stepped either by whole engine frames or by calling the
// manager directly with any delta.
class TweenFixture : public ::testing::Test {
  protected:
    Engine eng{std::make_unique<HeadlessBackend>(64, 64)};
    Scene& scene = eng.CreateEmptyScene("tween");
    TweenManager& tweens = eng.tweens();
    std::vector<std::string> log;

    GameObject* Make(Vec3 position = {}, const char* name = "obj") {
        GameObject* go = scene.CreateGameObject(name);
        go->transform().SetPosition(position);
        return go;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            eng.Step();
    }
    // Appends `what` to the log when called.
    std::function<void()> Logger(std::string what) {
        return [this, what = std::move(what)] { log.push_back(what); };
    }
};

inline void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace engine
