/*
 * Checks that the match manager keeps the stage numbers given to SetBackground and StartGame in
 * separate lists, in call order, and that its singleton lasts as long as its component.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "match/MatchManager.h"

namespace {

TEST(MatchManagerStubTest, KeepsWhatItWasAskedInOrder) {
    engine::Engine eng(std::make_unique<engine::HeadlessBackend>(1080, 1920));
    engine::Scene& scene = eng.CreateEmptyScene("t");
    auto* match = scene.CreateGameObject("MatchManager")->AddComponent<MatchManager>();
    EXPECT_EQ(MatchManager::Instance(), match);
    EXPECT_EQ(match->CurrentStage(), 0);
    match->SetBackground(12);
    match->StartGame(12);
    // Only the background moves to 13; the current stage stays at the 12 given to StartGame.
    match->SetBackground(13);
    EXPECT_EQ(match->BackgroundStage(), 13);
    EXPECT_EQ(match->CurrentStage(), 12);
    EXPECT_EQ(match->BackgroundRequests(), (std::vector<int>{12, 13}));
    EXPECT_EQ(match->StartRequests(), (std::vector<int>{12}));
    scene.DestroyImmediate(&match->gameObject());
    EXPECT_EQ(MatchManager::Instance(), nullptr);
}

}  // namespace
