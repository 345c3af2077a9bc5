#include <gtest/gtest.h>

#include <memory>

#include "engine/backend/OffscreenBackend.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "scenes/DemoScene.h"

namespace {

float Distance(engine::Color a, engine::Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// What a player sees after half a second of the demo: the background, each piece in its colour where it
// stands, and the frame counter drawn in the upper part of the screen.
TEST(DemoSceneTest, OffscreenFrameShowsTheBackgroundPiecesAndLabel) {
    auto backend = std::make_unique<engine::OffscreenBackend>(540, 960);
    engine::OffscreenBackend* screen = backend.get();
    engine::Engine eng(std::move(backend));
    scenes::RegisterDemoScene();
    ASSERT_TRUE(eng.LoadSceneNow(scenes::kDemoSceneName));
    eng.Run(30);

    engine::Scene& scene = *eng.ActiveScene();
    const engine::Camera* boardCam = scene.Find("BoardCamera")->GetComponent<engine::Camera>();
    EXPECT_LT(Distance(screen->ReadPixel(2, 2), boardCam->backgroundColor), 0.05f);

    for (const char* name : {"Piece0", "Piece3", "Piece5"}) {
        engine::GameObject* piece = scene.Find(name);
        ASSERT_NE(piece, nullptr);
        const engine::Vec3 at = boardCam->WorldToScreenPoint(piece->transform().Position());
        const engine::Color seen =
            screen->ReadPixel(static_cast<int>(at.x), 960 - 1 - static_cast<int>(at.y));  // top-left rows
        EXPECT_LT(Distance(seen, piece->GetComponent<engine::SpriteRenderer>()->color), 0.1f) << name;
    }

    int labelPixels = 0;  // yellow digits in the band where the label sits
    for (int y = 80; y < 200; ++y)
        for (int x = 170; x < 370; ++x) {
            const engine::Color c = screen->ReadPixel(x, y);
            if (c.r > 0.8f && c.g > 0.6f && c.b < 0.4f)
                ++labelPixels;
        }
    EXPECT_GT(labelPixels, 200);
}

}  // namespace
