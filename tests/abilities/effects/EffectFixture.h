#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "abilities/EffectManager.h"
#include "abilities/effects/EffectPrefabs.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "foundation/core/ObjectPool.h"

namespace effecttest {

constexpr float kFrame = 1.0f / 60;

// A scene with the pool, a field to parent effects under and the dispenser, started.
class EffectTest : public testing::Test {
  protected:
    EffectTest() {
        pool = scene.CreateGameObject("ObjectPool")->AddComponent<ObjectPool>();
        effects = scene.CreateGameObject("EffectManager")->AddComponent<EffectManager>();
        eng.Step();
    }

    // Runs whole frames until `seconds` of game time have passed.
    void Run(float seconds) {
        const int frames = static_cast<int>(std::lround(seconds / kFrame));
        for (int i = 0; i < frames; ++i)
            eng.Step();
    }
    // Copies of the template that are out of the pool.
    int Out(const engine::Prefab* prefab) const {
        int n = 0;
        for (engine::GameObject* go : pool->Copies(prefab))
            n += go->ActiveSelf() ? 1 : 0;
        return n;
    }
    bool Idle(const engine::GameObject& go) const {
        return !go.ActiveSelf() && go.Parent() == &pool->gameObject();
    }
    const EffectPrefabs& prefabs = EffectPrefabs::Shared();

    engine::Engine eng{std::make_unique<engine::HeadlessBackend>(1080, 1920)};
    engine::Scene& scene = eng.CreateEmptyScene("t");
    int frame = 0;  // a counter for tests that note when something happened
    ObjectPool* pool = nullptr;
    EffectManager* effects = nullptr;
};

}  // namespace effecttest
