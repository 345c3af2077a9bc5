/*
 * Runs particle systems inside a headless engine, stepping whole frames of 1/60 s and then reading
 * the particles or the quads they emit. The fixture strips a system down to still particles and no
 * continuous rate, so that counts and positions can be worked out by hand. Tests either play a
 * burst, which is born during a later step, or call Emit, which adds particles at once. Drawing
 * goes through a recording context at 100 pixels per unit, except in the last test, which follows
 * the particles into the engine's own frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "FakeRenderContext.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// A system that moves nothing and emits only the bursts a test gives it, from Play on.
class ParticleSystemTest : public ::testing::Test {
  protected:
    // The pointers used here come from the member initialisers further down, which run before this
    // body.
    ParticleSystemTest() {
        ps->main.playOnAwake = false;
        ps->main.loop = false;
        ps->main.duration = 0.5f;
        ps->main.startSpeed = 0;
        ps->main.startLifetime = 1;
        ps->emission.rateOverTime = 0;
    }

    void Steps(int frames) {
        for (int i = 0; i < frames; ++i)
            eng.Step();
    }
    // Replaces earlier bursts instead of adding to them. Play alone gives birth to nothing: a
    // burst at time 0 appears with the next Steps call.
    void PlayBurst(int count, float time = 0) {
        ps->emission.bursts = {{time, count}};
        ps->Play();
    }
    // Collects without stepping, so drawing does not age the particles. The size check is not
    // fatal, hence the empty batch as a fallback for front().
    FakeRenderContext::Batch Draw() {
        FakeRenderContext ctx;
        ps->Collect(ctx);
        EXPECT_EQ(ctx.batches.size(), 1u);
        return ctx.batches.empty() ? FakeRenderContext::Batch{} : ctx.batches.front();
    }
    // Each quad owns four consecutive vertices, so quad 1 starts at vertex 4. The mean of the
    // corners does not change when the quad is rotated.
    static Vec2 Centre(const FakeRenderContext::Batch& b, size_t quad) {
        Vec2 sum;
        for (size_t k = 0; k < 4; ++k)
            sum = sum + Vec2{b.vertices[quad * 4 + k].x, b.vertices[quad * 4 + k].y};
        return sum / 4;
    }

    // Declaration order matters: each of these four members is built from the one before it, and
    // destruction runs in reverse, so the engine goes last.
    Engine eng{std::make_unique<HeadlessBackend>(1080, 1920)};
    Scene& scene = eng.CreateEmptyScene("t");
    GameObject* go = scene.CreateGameObject("fx");
    ParticleSystem* ps = go->AddComponent<ParticleSystem>();
};

TEST(ParticleSheetFrames, EveryFractionFOverTSelectsFrameF) {
    struct Sheet {
        int x, y;
    };
    // The sheets mix square and uneven grids with long single rows, whose totals such as 23 and 37
    // have no exact reciprocal in binary floating point.
    for (const Sheet sheet :
         {Sheet{3, 6}, Sheet{6, 3}, Sheet{2, 2}, Sheet{5, 5}, Sheet{23, 1}, Sheet{37, 1}}) {
        ParticleSystem::TextureSheetAnimationModule m;
        m.tilesX = sheet.x;
        m.tilesY = sheet.y;
        const int total = m.FrameCount();
        ASSERT_EQ(total, sheet.x * sheet.y);
        const float perFrame = 1.0f / static_cast<float>(total);
        for (int f = 0; f < total; ++f) {
            // Both ways game code writes it; in float either can land a hair below f / T.
            EXPECT_EQ(m.FrameFor(static_cast<float>(f) / static_cast<float>(total)), f)
                << f << "/" << total << " on " << sheet.x << "x" << sheet.y;
            EXPECT_EQ(m.FrameFor(static_cast<float>(f) * perFrame), f) << f << " * 1/" << total;
        }
        EXPECT_EQ(m.FrameFor(1.0f), total - 1) << "the end of the sheet clamps to its last frame";
        EXPECT_EQ(m.FrameFor(-0.5f), 0);
    }
}

TEST_F(ParticleSystemTest, ConstantSheetFrameDrawsThatTileOfTheSpriteRegion) {
    Sprite sheet;
    sheet.texture = 7;
    sheet.uv = {0.5f, 0, 0.5f, 1};  // the right half of the texture holds the 3 x 6 sheet
    ps->material.sprite = &sheet;
    ps->material.blend = BlendMode::Additive;
    ps->textureSheetAnimation.enabled = true;
    ps->textureSheetAnimation.tilesX = 3;
    ps->textureSheetAnimation.tilesY = 6;
    // With 3 columns, frame 6 is column 6 % 3 = 0 and row 6 / 3 = 2, counted from zero.
    ps->textureSheetAnimation.frameOverTime = 6.0f / 18.0f;  // tile 6: first column, third row
    PlayBurst(1);
    Steps(1);
    ASSERT_EQ(ps->ParticleCount(), 1);
    EXPECT_EQ(ps->Particles()[0].sheetFrame, 6);

    const auto batch = Draw();
    EXPECT_EQ(batch.texture, 7u);
    EXPECT_EQ(batch.blend, BlendMode::Additive);
    ASSERT_EQ(batch.vertices.size(), 4u);
    // Tile coordinates are mapped into the sprite's own region, not the full texture. The region
    // is 0.5 wide, so a tile is 0.5 / 3 wide and 1 / 6 high; vertices 0 and 2 are opposite
    // corners.
    EXPECT_FLOAT_EQ(batch.vertices[0].u, 0.5f);
    EXPECT_FLOAT_EQ(batch.vertices[0].v, 2.0f / 6.0f);
    EXPECT_FLOAT_EQ(batch.vertices[2].u, 0.5f + 0.5f / 3.0f);
    EXPECT_FLOAT_EQ(batch.vertices[2].v, 3.0f / 6.0f);
}

TEST_F(ParticleSystemTest, RandomSheetFrameStaysInsideItsConstants) {
    struct Case {
        int from, to;  // fractions from/18 .. to/18
        int first, last;
    };
    // The upper end is exclusive: 3/18 to 6/18 gives frames 3, 4 and 5 but not 6. Swapped ends
    // give the same frames, and equal ends give that single frame.
    const Case cases[] = {{3, 6, 3, 5}, {15, 18, 15, 17}, {0, 3, 0, 2}, {6, 3, 3, 5}, {4, 4, 4, 4}};
    ps->main.maxParticles = 400;
    ps->textureSheetAnimation.enabled = true;
    ps->textureSheetAnimation.tilesX = 3;
    ps->textureSheetAnimation.tilesY = 6;
    for (const Case& c : cases) {
        // Without this the particles of the previous case would fill the cap of 400 and leave no
        // room for new ones.
        ps->Clear();
        ps->textureSheetAnimation.frameOverTime = FloatRange::Between(c.from / 18.0f, c.to / 18.0f);
        // With at most three frames to choose from, 400 random draws make it practically
        // impossible to miss one, so the test can demand the full range.
        ps->Emit(400);
        std::set<int> seen;
        for (const auto& p : ps->Particles())
            seen.insert(p.sheetFrame);
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(*seen.begin(), c.first) << c.from << ".." << c.to;
        EXPECT_EQ(*seen.rbegin(), c.last) << c.from << ".." << c.to;
        EXPECT_EQ(seen.size(), static_cast<size_t>(c.last - c.first + 1))
            << "every frame of the range turns up";
    }
}

TEST_F(ParticleSystemTest, BurstDiesAfterItsLifetimeAndTheSystemIsNoLongerAlive) {
    PlayBurst(20);
    EXPECT_TRUE(ps->IsPlaying());
    // Emission ended long before this: the cycle lasts 0.5 s, or 30 frames, while the particles
    // live for 1 s.
    Steps(60);  // the burst was born on the first frame: 59 frames old
    EXPECT_EQ(ps->ParticleCount(), 20);
    EXPECT_TRUE(ps->IsAlive());
    EXPECT_TRUE(ps->IsPlaying()) << "a finished cycle still plays while particles live";
    EXPECT_FALSE(ps->IsEmitting());
    Steps(2);  // one second and one frame after birth
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
    EXPECT_FALSE(ps->IsPlaying());
}

TEST_F(ParticleSystemTest, RandomLifetimeStaysInsideItsRange) {
    ps->main.startLifetime = FloatRange::Between(0.5f, 1.0f);
    PlayBurst(200);
    Steps(1);
    for (const auto& p : ps->Particles()) {
        EXPECT_GE(p.lifetime, 0.5f);
        EXPECT_LE(p.lifetime, 1.0f);
    }
    Steps(27);  // 27 / 60 s old: none has reached 0.5 s
    EXPECT_EQ(ps->ParticleCount(), 200);
    // That makes 63 steps in all, so the burst is 62 / 60 s old, just over the 1 s maximum.
    Steps(35);  // past the longest lifetime
    EXPECT_EQ(ps->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, ColourOverLifetimeMultipliesStartColourByTheGradient) {
    ps->main.startColor = {1, 1, 1, 0.8f};
    ps->colorOverLifetime.enabled = true;
    ps->colorOverLifetime.color.AddKey(0, {1, 0, 0}).AddKey(0.25f, {0, 1, 0}).AddKey(1, {0, 0, 1});
    ps->colorOverLifetime.color.AddAlphaKey(0, 1).AddAlphaKey(1, 0);
    PlayBurst(1);
    Steps(1);
    EXPECT_FLOAT_EQ(Draw().vertices[0].color.r, 1.0f) << "newborn: the first key";
    Steps(30);  // half its life
    // At 0.5 the colour lies (0.5 - 0.25) / (1 - 0.25) = 1/3 of the way from green to blue, which
    // leaves 2/3 green. Alpha is the start alpha times the gradient's: 0.8 * 0.5 = 0.4.
    const Color c = Draw().vertices[3].color;
    EXPECT_NEAR(c.r, 0.0f, 1e-3f);
    EXPECT_NEAR(c.g, 2.0f / 3.0f, 1e-3f);
    EXPECT_NEAR(c.b, 1.0f / 3.0f, 1e-3f);
    EXPECT_NEAR(c.a, 0.4f, 1e-3f);
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndStopWithClearAlsoRemovesParticles) {
    for (const bool clear : {false, true}) {
        ps->Clear();
        ps->main.loop = true;
        // Far longer than the 40 frames stepped here, so a drop in the count can only come from
        // Stop and not from old age.
        ps->main.startLifetime = 10;
        ps->emission.rateOverTime = 30;
        PlayBurst(5);
        Steps(10);
        const int before = ps->ParticleCount();
        // Ten frames at 30 per second add 10 / 60 * 30 = 5; the check allows one fewer for
        // rounding in the accumulated rate.
        ASSERT_GE(before, 9) << "5 from the burst, about 5 from the rate";
        const int expected = clear ? 0 : before;
        ps->Stop(clear);
        EXPECT_FALSE(ps->IsPlaying());
        EXPECT_EQ(ps->ParticleCount(), expected);
        Steps(30);
        EXPECT_EQ(ps->ParticleCount(), expected) << "nothing is emitted after Stop";
        EXPECT_EQ(ps->IsAlive(), !clear);
    }
}

TEST_F(ParticleSystemTest, LoopingBurstsFireOncePerCycleAndRateAccumulates) {
    ps->main.loop = true;
    ps->main.duration = 1;
    ps->main.startLifetime = 10;
    PlayBurst(3, 0.5f);
    Steps(140);  // 2.33 s: the bursts at 0.5 and 1.5
    EXPECT_EQ(ps->ParticleCount(), 6);
    // Step 156 in total, which takes in the third burst at 2.5 s: 3 * 3 = 9 particles.
    Steps(16);  // 2.6 s
    EXPECT_EQ(ps->ParticleCount(), 9);

    // Stopping with clear and playing again starts from zero particles, so the count below comes
    // from the rate alone.
    ps->Stop(true);
    ps->emission.bursts.clear();
    ps->emission.rateOverTime = 30;
    ps->Play();
    Steps(60);
    EXPECT_NEAR(ps->ParticleCount(), 30, 1);
}

TEST_F(ParticleSystemTest, StartDelayHoldsTheFirstEmission) {
    ps->main.startDelay = 0.5f;
    PlayBurst(5);
    // 29 frames are 0.483 s, just short of the delay; the three further steps reach 0.533 s.
    Steps(29);
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_TRUE(ps->IsAlive()) << "waiting for its delay counts as alive";
    Steps(3);
    EXPECT_EQ(ps->ParticleCount(), 5);
}

TEST_F(ParticleSystemTest, MaxParticlesCapsTheArray) {
    ps->main.maxParticles = 10;
    PlayBurst(50);
    Steps(1);
    EXPECT_EQ(ps->ParticleCount(), 10);
    // Lowering the cap also trims particles that are already alive, at the next step.
    ps->main.maxParticles = 4;
    Steps(1);
    EXPECT_EQ(ps->ParticleCount(), 4);
}

TEST_F(ParticleSystemTest, LocalParticlesFollowTheObjectWorldParticlesStay) {
    for (auto space : {ParticleSystem::SimulationSpace::Local, ParticleSystem::SimulationSpace::World}) {
        ps->Clear();
        ps->main.simulationSpace = space;
        go->transform().SetLocalPosition({1, 0, 0});
        ps->Emit(1);
        go->transform().SetLocalPosition({3, 0, 0});
        // The particle is born with the object at x = 1, and the object then moves to x = 3. A
        // local particle is drawn at 540 + 3 * 100 = 840, a world one stays at 540 + 1 * 100 =
        // 640.
        const float expectedX = space == ParticleSystem::SimulationSpace::Local ? 840.0f : 640.0f;
        EXPECT_FLOAT_EQ(Centre(Draw(), 0).x, expectedX);
    }
}

TEST_F(ParticleSystemTest, GravityAndSpeedMoveParticlesInWorldUnits) {
    ps->main.simulationSpace = ParticleSystem::SimulationSpace::World;
    ps->main.gravity = 2;
    ps->shape.type = ParticleSystem::ShapeType::Cone;
    ps->shape.direction = 0;  // to the right
    ps->shape.angle = 0;
    ps->main.startSpeed = 3;
    PlayBurst(1);
    Steps(1);
    // Measured from the position after the first step, so the result does not depend on where in
    // that step the particle was born.
    const Vec3 born = ps->Particles()[0].position;
    Steps(30);  // half a second
    const Vec3 p = ps->Particles()[0].position;
    EXPECT_NEAR(p.x - born.x, 1.5f, 1e-3f);
    // The exact drop is 0.25. Summing 30 steps gives about 0.258 or 0.242, depending on whether
    // speed or position is updated first, and the tolerance accepts both.
    EXPECT_NEAR(p.y - born.y, -0.5f * 2 * 0.25f, 0.02f);  // about g t^2 / 2, stepped
    EXPECT_LT(p.y, born.y);
}

TEST_F(ParticleSystemTest, QuadSizeFollowsSizeOverLifetimeAndRotation) {
    ps->main.startSize = 2;
    ps->main.startRotation = 90;
    ps->sizeOverLifetime.enabled = true;
    ps->sizeOverLifetime.startMultiplier = 1;
    ps->sizeOverLifetime.endMultiplier = 0;
    PlayBurst(1);
    Steps(31);  // half its life: a side of 2 * 0.5 units = 100 pixels
    const auto batch = Draw();
    const Vec2 c = Centre(batch, 0);
    // The top-left corner turned a quarter counter-clockwise ends at the bottom-left (y grows down).
    EXPECT_NEAR(batch.vertices[0].x - c.x, -50, 0.5f);
    EXPECT_NEAR(batch.vertices[0].y - c.y, 50, 0.5f);
    EXPECT_EQ(batch.indices.size(), 6u);
}

TEST_F(ParticleSystemTest, PlayAndStopReachChildSystems) {
    GameObject* child = scene.CreateGameObject("spark", go);
    auto* sub = child->AddComponent<ParticleSystem>();
    // Copies playOnAwake = false as well, so the child does not start by itself and its two
    // particles show that the parent's Play reached it.
    sub->main = ps->main;
    sub->emission.rateOverTime = 0;
    sub->emission.bursts = {{0, 2}};
    PlayBurst(3);
    Steps(1);
    EXPECT_EQ(ps->ParticleCount(), 3);
    EXPECT_EQ(sub->ParticleCount(), 2);
    // Only the parent is stopped and cleared here. IsAlive and Clear without an argument include
    // the children, as the next checks show.
    ps->Stop(true, /*withChildren=*/false);
    EXPECT_FALSE(ps->IsAlive(false));
    EXPECT_TRUE(ps->IsAlive()) << "the child still has particles";
    ps->Clear();
    EXPECT_EQ(sub->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, PlayOnAwakeStartsOnEnableAndDisableClears) {
    GameObject* other = scene.CreateGameObject("auto");
    auto* autoPs = other->AddComponent<ParticleSystem>();
    autoPs->main.startLifetime = 10;
    autoPs->emission.bursts = {{0, 4}};
    Steps(1);
    EXPECT_TRUE(autoPs->IsPlaying());
    // A lower bound, because this system keeps the default emission rate, which may add particles
    // to the burst of four.
    EXPECT_GE(autoPs->ParticleCount(), 4);
    other->SetActive(false);
    // Read without a step in between: the particles go at the moment of disabling, not on the next
    // frame.
    EXPECT_EQ(autoPs->ParticleCount(), 0);
    EXPECT_FALSE(autoPs->IsAlive());
    Steps(1);
    other->SetActive(true);
    Steps(1);
    EXPECT_GE(autoPs->ParticleCount(), 4) << "plays again on the next enable";
}

TEST_F(ParticleSystemTest, ParticlesReachTheFrameThroughTheRenderSystem) {
    scene.CreateGameObject("camera")->AddComponent<Camera>();
    ps->material.texture = 9;
    ps->sortingOrder = 3;
    PlayBurst(5);
    Steps(1);
    const DrawList& frame = eng.render().LastFrame();
    // Searches by texture, so other commands in the frame do not matter. Five quads of two
    // triangles need 5 * 6 = 30 indices, and all are expected in one command.
    const auto drawn = std::find_if(frame.commands.begin(), frame.commands.end(),
                                    [](const DrawCommand& c) { return c.texture == 9; });
    ASSERT_NE(drawn, frame.commands.end());
    EXPECT_EQ(drawn->indexCount, 5u * 6u);
}

}  // namespace
}  // namespace engine
