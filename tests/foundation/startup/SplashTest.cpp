#include <gtest/gtest.h>

#include <memory>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "foundation/startup/Splash.h"

namespace {

// The logo shows from the first frame and the game scene loads once 0.9 s have passed.
TEST(SplashTest, ShowsTheLogoThenLoadsTheGameScene) {
    engine::Engine eng(std::make_unique<engine::HeadlessBackend>(1080, 1920));
    engine::SceneManager::Register(Splash::kGameScene,
                                   [](engine::Scene& s) { s.CreateGameObject("Loaded"); });
    engine::Scene& scene = eng.CreateEmptyScene("Logo");
    engine::GameObject* logo = nullptr;
    {
        engine::Scene::BuildScope batch(scene);
        logo = scene.CreateGameObject("Logo");
        logo->SetActive(false);
        scene.CreateGameObject("Splash")->AddComponent<Splash>()->m_logo = logo;
    }
    eng.Step();
    EXPECT_TRUE(logo->ActiveSelf());
    uint64_t loadedAt = 0;
    for (int i = 0; i < 120 && !loadedAt; ++i) {
        eng.Step();
        if (eng.ActiveScene()->Name() == Splash::kGameScene)
            loadedAt = eng.FrameCount();
    }
    ASSERT_NE(loadedAt, 0u);
    // Frame n starts at (n - 1) / 60 s: the first frame at or past 0.9 s is frame 55.
    EXPECT_NEAR(static_cast<double>(loadedAt - 1) / 60.0, 0.9, 1.0 / 60.0 + 1e-9);
    EXPECT_NE(eng.ActiveScene()->Find("Loaded"), nullptr);
}

}  // namespace
