/*
 * Plays a four-frame flipbook at 10 frames per second and checks which sprite is shown at which
 * time. One test asks for the frame index directly, without running the engine; the others step it
 * at 1/60 s and look at the sprite that was set. The result goes to the renderer on the same
 * object, or to a callback when one is given.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/SpriteAnimation.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

class SpriteAnimationTest : public ::testing::Test {
  protected:
    SpriteAnimationTest() {
        for (int i = 0; i < 4; ++i)
            sprites[i].name = "f" + std::to_string(i);
        anim->frames = {&sprites[0], &sprites[1], &sprites[2], &sprites[3]};
        anim->framesPerSecond = 10;
        anim->playOnAwake = false;
    }
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i)
            eng.Step();
    }

    // The animation and the renderer hold plain pointers into this array. Declared before the
    // engine, it is destroyed after it.
    Sprite sprites[4];
    Engine eng{std::make_unique<HeadlessBackend>(1080, 1920)};
    Scene& scene = eng.CreateEmptyScene("t");
    GameObject* go = scene.CreateGameObject("coin");
    SpriteRenderer* renderer = go->AddComponent<SpriteRenderer>();
    SpriteAnimation* anim = go->AddComponent<SpriteAnimation>();
};

// The index is the elapsed time times 10, rounded down. At 0.7 s that is 7: looping takes 7 % 4 =
// 3, and playing once stops at the last index, 3. Negative times give 0, and an empty frame list
// gives -1.
TEST_F(SpriteAnimationTest, FrameAtTimeHoldsEachFrameForOneOverFps) {
    struct Case {
        float seconds;
        int looping, once;
    };
    const Case cases[] = {{0, 0, 0},    {0.099f, 0, 0}, {0.1f, 1, 1}, {0.3f, 3, 3},
                          {0.4f, 0, 3}, {0.7f, 3, 3},   {1.0f, 2, 3}, {-1, 0, 0}};
    for (const Case& c : cases) {
        anim->loop = true;
        EXPECT_EQ(anim->FrameAt(c.seconds), c.looping) << c.seconds << " s looping";
        anim->loop = false;
        EXPECT_EQ(anim->FrameAt(c.seconds), c.once) << c.seconds << " s once";
    }
    anim->frames.clear();
    EXPECT_EQ(anim->FrameAt(0.5f), -1);
}

TEST_F(SpriteAnimationTest, DrivesTheSpriteRendererAndEndsOnceWhenNotLooping) {
    int finished = 0;
    anim->loop = false;
    anim->onFinished = [&] { ++finished; };
    anim->Play();
    EXPECT_EQ(renderer->sprite, &sprites[0]) << "Play shows the first frame at once";
    // Six steps are exactly 0.1 s, so these counts land on the frame boundaries themselves, and a
    // switch that came one step late would fail here.
    Steps(6);  // 0.1 s
    EXPECT_EQ(renderer->sprite, &sprites[1]);
    Steps(12);  // 0.3 s
    EXPECT_EQ(renderer->sprite, &sprites[3]);
    EXPECT_TRUE(anim->IsPlaying());
    // The end comes after 4 / 10 = 0.4 s, not when the last frame first appears at 0.3 s.
    Steps(6);  // 0.4 s: the last frame has had its time
    EXPECT_FALSE(anim->IsPlaying());
    EXPECT_EQ(finished, 1);
    Steps(30);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(renderer->sprite, &sprites[3]) << "the last frame stays";
}

TEST_F(SpriteAnimationTest, SetterCallbackWinsAndPlayOnAwakeStartsOnEnable) {
    const Sprite* shown = nullptr;
    anim->setSprite = [&](const Sprite* s) { shown = s; };
    anim->playOnAwake = true;
    // The component was added with playOnAwake turned off by the fixture, so it needs a fresh
    // enable to act on the new setting.
    go->SetActive(false);
    go->SetActive(true);
    Steps(1);
    EXPECT_TRUE(anim->IsPlaying());
    EXPECT_EQ(shown, &sprites[0]);
    Steps(30);  // 0.5 s: looping, frame 5 % 4
    EXPECT_EQ(shown, &sprites[1]);
    EXPECT_EQ(renderer->sprite, nullptr) << "the renderer is left alone";
}

}  // namespace
}  // namespace engine
