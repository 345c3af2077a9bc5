/*
 * Moves an object one frame at a time and checks the trail left behind it: how long points live,
 * how width and colour fade with age, and what stops or clears recording. Points are recorded
 * while the engine steps, and the strip is then collected into a recording context at 100 pixels
 * per unit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "FakeRenderContext.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/fx/TrailRenderer.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

class TrailRendererTest : public ::testing::Test {
  protected:
    // Moves the object `dx` units along x each frame for `frames` frames.
    void Move(int frames, float dx) {
        for (int i = 0; i < frames; ++i) {
            // The move comes before the step, so that the step records the new position.
            go->transform().SetLocalPosition(go->transform().LocalPosition() + Vec3{dx, 0, 0});
            eng.Step();
        }
    }
    std::vector<FakeRenderContext::Batch> Draw() {
        FakeRenderContext ctx;
        trail->Collect(ctx);
        return ctx.batches;
    }
    // The strip has two vertices per point, one on each edge, with pair 0 at the object and the
    // last pair at the tail.
    static float Across(const FakeRenderContext::Batch& b, size_t pair) {
        const DrawVertex& a = b.vertices[pair * 2];
        const DrawVertex& c = b.vertices[pair * 2 + 1];
        return std::hypot(a.x - c.x, a.y - c.y);
    }

    Engine eng{std::make_unique<HeadlessBackend>(1080, 1920)};
    Scene& scene = eng.CreateEmptyScene("t");
    GameObject* go = scene.CreateGameObject("comet");
    TrailRenderer* trail = go->AddComponent<TrailRenderer>();
};

TEST_F(TrailRendererTest, KeepsTheLastTimeSecondsAndNothingOnceAtRest) {
    trail->time = 0.5f;
    Move(60, 0.1f);
    EXPECT_NEAR(static_cast<int>(trail->PointCount()), 30, 1);
    EXPECT_EQ(Draw().size(), 1u);
    // 31 frames are 0.517 s, just past the 0.5 s limit, so the points laid while moving have
    // expired.
    Move(31, 0);
    EXPECT_EQ(trail->PointCount(), 1u) << "only the resting position is left";
    EXPECT_TRUE(Draw().empty()) << "a single point draws no strip";
}

TEST_F(TrailRendererTest, WidthAndColourBlendFromTheObjectToTheTail) {
    trail->time = 1;
    trail->startWidth = 0.2f;
    trail->endWidth = 0;
    trail->startColor = {1, 0, 0, 1};
    trail->endColor = {1, 0, 0, 0};
    trail->sortingOrder = 4;
    Move(30, 0.1f);
    const auto batches = Draw();
    ASSERT_EQ(batches.size(), 1u);
    const auto& b = batches[0];
    const size_t pairs = b.vertices.size() / 2;
    ASSERT_EQ(pairs, 30u);
    EXPECT_EQ(b.indices.size(), (pairs - 1) * 6);
    EXPECT_EQ(b.key.sortingOrder, 4);
    // 0.2 units at 100 pixels per unit.
    EXPECT_NEAR(Across(b, 0), 20, 0.01f) << "start width at the object";
    EXPECT_FLOAT_EQ(b.vertices[0].color.a, 1.0f);
    // The oldest of the 30 points was laid 29 frames before the newest. With a trail time of 1 s
    // its age is also its fraction of the fade, so the width there is 20 * (1 - 0.483), about 10.3
    // pixels.
    const float tailAge = 29.0f / 60.0f;
    EXPECT_NEAR(Across(b, pairs - 1), 20 * (1 - tailAge), 0.05f);
    EXPECT_NEAR(b.vertices[pairs * 2 - 1].color.a, 1 - tailAge, 1e-3f);
    EXPECT_NEAR(b.vertices[0].x, b.vertices[1].x, 1e-3f) << "the strip's width is across the motion";
}

TEST_F(TrailRendererTest, NotEmittingAddsNothingAndClearForgets) {
    trail->time = 1;
    Move(10, 0.1f);
    const size_t recorded = trail->PointCount();
    ASSERT_GE(recorded, 9u);
    // Only 20 frames pass in total, a third of the trail's 1 s, so no point expires and an
    // unchanged count means that none were added.
    trail->emitting = false;
    Move(10, 0.1f);
    EXPECT_EQ(trail->PointCount(), recorded);
    trail->Clear();
    EXPECT_EQ(trail->PointCount(), 0u);
    EXPECT_TRUE(Draw().empty());
}

}  // namespace
}  // namespace engine
