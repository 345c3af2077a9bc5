#include <gtest/gtest.h>

#include <memory>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

namespace {

// A headless run that keeps no draw list skips drawing, so a scripted play pays only for the game.
TEST(HeadlessRecordingTest, FramesAreDrawnOnlyWhileRecording) {
    auto owned = std::make_unique<engine::HeadlessBackend>(540, 960);
    engine::HeadlessBackend* backend = owned.get();
    engine::Engine eng(std::move(owned));
    engine::Scene& scene = eng.CreateEmptyScene("t");
    scene.CreateGameObject("cam")->AddComponent<engine::Camera>();
    eng.Step();
    EXPECT_EQ(backend->PresentCount(), 1u);
    backend->SetRecording(false);
    eng.Step();
    eng.Step();
    EXPECT_EQ(backend->PresentCount(), 1u);
    backend->SetRecording(true);
    eng.Step();
    EXPECT_EQ(backend->PresentCount(), 2u);
}

}  // namespace
