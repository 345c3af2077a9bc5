/*
 * Plays clips on a small object tree and checks the poses, events and float values that result.
 * The fixture adds two clips to one component, a one-shot "pop" and a looping "spin", and logs
 * fired events in order. Tests start a clip, advance the engine by whole frames of 1/60 s and
 * compare against values worked out from the frame count. Automatic playback is off unless a test
 * turns it on, so nothing moves before a test asks for it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/FloatPropertyRegistry.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Stands in for a widget whose alpha a data clip drives through the property registry.
class Fader : public Component {
  public:
    float alpha = 1;
};

// Members are initialised in declaration order before the constructor body runs, so the engine,
// scene, objects and component exist by the time clips are added. The event log is declared before
// the engine and is therefore destroyed after it, which keeps the handler's target alive during
// teardown.
class AnimationTest : public ::testing::Test {
  protected:
    AnimationTest() {
        AnimationClip pop("pop", 1);
        pop.AddTrack(AnimatedProperty::Scale).Key(0, 0).Key(1, 1);
        // The path is relative to the object that holds the component, so this track moves the
        // title, a grandchild of the popup.
        pop.AddTrack(AnimatedProperty::PositionY, "panel/title").Key(0, 0).Key(1, 2);
        pop.AddEvent(0.5f, "half").AddEvent(1, "done");
        anim->AddClip(std::move(pop));
        AnimationClip spin("spin", 0.5f, true);
        // A full turn takes 0.5 s, which is 720 degrees a second or 12 degrees a frame.
        spin.AddTrack(AnimatedProperty::RotationZ).Key(0, 0).Key(0.5f, 360);
        spin.AddEvent(0, "turn");
        anim->AddClip(std::move(spin));
        anim->playAutomatically = false;
        anim->onEvent = [this](const std::string& e) { fired.push_back(e); };
    }
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i)
            eng.Step();
    }

    std::vector<std::string> fired;
    Engine eng{std::make_unique<HeadlessBackend>(1080, 1920)};
    Scene& scene = eng.CreateEmptyScene("t");
    GameObject* go = scene.CreateGameObject("popup");
    GameObject* panel = scene.CreateGameObject("panel", go);
    GameObject* title = scene.CreateGameObject("title", panel);
    Animation* anim = go->AddComponent<Animation>();
};

TEST_F(AnimationTest, PlaysTheDefaultClipOnTheObjectAndItsChildPaths) {
    EXPECT_EQ(anim->DefaultClipName(), "pop");
    EXPECT_FLOAT_EQ(anim->ClipLength(), 1.0f);
    EXPECT_FLOAT_EQ(anim->ClipLength("spin"), 0.5f);
    EXPECT_FLOAT_EQ(anim->ClipLength("nope"), 0.0f);
    ASSERT_TRUE(anim->Play());
    EXPECT_FLOAT_EQ(go->transform().LocalScale().x, 0.0f) << "Play applies the first pose at once";
    // 31 frames reach 31/60 = 0.517 s, one frame past the event at 0.5, so rounding in the summed
    // time cannot decide the result. The title moves twice as far as the scale: 2 * 31/60.
    Steps(31);
    EXPECT_NEAR(go->transform().LocalScale().y, 31.0f / 60, 1e-4f);
    EXPECT_NEAR(title->transform().LocalPosition().y, 62.0f / 60, 1e-4f);
    EXPECT_EQ(fired, std::vector<std::string>{"half"});
    // 71 frames in all pass the clip's end at 60, so it stops, holds its last pose and has fired
    // the event placed exactly at its end.
    Steps(40);
    EXPECT_FALSE(anim->IsPlaying());
    EXPECT_FLOAT_EQ(go->transform().LocalScale().z, 1.0f);
    EXPECT_EQ(fired, (std::vector<std::string>{"half", "done"}));
}

TEST_F(AnimationTest, ListenersHearTheirEventAndSetTimeJumpsWithoutFiring) {
    int halves = 0;
    anim->AddEventListener("half", [&] { ++halves; });
    anim->Play("pop");
    // The jump lands past "half" at 0.5. The 30 frames that follow would reach 1.25 s, so "done"
    // at 1 still fires.
    anim->SetTime(0.75f);
    EXPECT_NEAR(go->transform().LocalScale().x, 0.75f, 1e-5f);
    Steps(30);
    EXPECT_EQ(halves, 0) << "jumping past an event does not fire it";
    EXPECT_EQ(fired, std::vector<std::string>{"done"});
    anim->Play("pop");
    Steps(31);
    EXPECT_EQ(halves, 1);
}

TEST_F(AnimationTest, LoopingClipFiresItsEventEachPassAndUnknownClipsAreRefused) {
    EXPECT_FALSE(anim->Play("nope"));
    EXPECT_FALSE(anim->IsPlaying());
    anim->Play("spin");
    Steps(61);  // a little over two passes of 0.5 s
    EXPECT_TRUE(anim->IsPlaying("spin"));
    EXPECT_EQ(fired, (std::vector<std::string>{"turn", "turn", "turn"})) << "at 0, 0.5 and 1.0 s";
    // 61 frames are two full passes plus one frame, and one frame turns 12 degrees.
    EXPECT_NEAR(go->transform().LocalEulerAngles().z, 12.0f, 0.1f);
    anim->Stop();
    EXPECT_FALSE(anim->IsPlaying());
    EXPECT_TRUE(anim->CurrentClipName().empty());
}

TEST_F(AnimationTest, FloatTracksReachBindingsAndRegisteredProperties) {
    auto* fader = panel->AddComponent<Fader>();
    // The registered function is asked per target object and may return an empty setter, which
    // makes the track do nothing there. The registry is shared by static calls, so the test clears
    // it at the end.
    FloatPropertyRegistry::Register("alpha", [](GameObject& target) -> FloatPropertyRegistry::Setter {
        auto* f = target.GetComponent<Fader>();
        if (!f)
            return {};
        return [f](float v) { f->alpha = v; };
    });
    std::string error;
    auto fade = AnimationClip::FromJson(R"({"name": "fade", "tracks": [
        {"path": "panel", "property": "alpha", "keys": [[0, 1], [1, 0]]},
        {"property": "glow", "keys": [[0, 0], [1, 4]]},
        {"property": "alpha", "keys": [[0, 1], [1, 0]]}]})",
                                        &error);
    ASSERT_TRUE(fade) << error;
    // Starts at -1, a value the track never produces, so a binding that is never called shows up.
    float glow = -1;
    anim->BindFloat("glow", [&](float v) { glow = v; });
    anim->AddClip(std::move(*fade));
    anim->Play("fade");  // the last track finds no Fader on the popup itself and is skipped
    // 15 frames are 0.25 s: alpha has gone from 1 to 0.75 and glow from 0 to 0.25 * 4 = 1.
    Steps(15);
    EXPECT_NEAR(fader->alpha, 0.75f, 1e-3f);
    EXPECT_NEAR(glow, 1.0f, 1e-3f);
    FloatPropertyRegistry::Clear();
}

TEST_F(AnimationTest, PlayAutomaticallyStartsTheDefaultClipAfterEachEnable) {
    anim->playAutomatically = true;
    // Plays the clip that is not the default, so the check after re-enabling can tell a restart of
    // "pop" from a resumed "spin".
    anim->Play("spin");
    go->SetActive(false);
    EXPECT_FALSE(anim->IsPlaying()) << "disabling stops";
    go->SetActive(true);
    Steps(1);
    EXPECT_TRUE(anim->IsPlaying("pop"));

    go->SetActive(false);
    anim->Play("spin");  // chosen while inactive: wins over the default
    go->SetActive(true);
    Steps(1);
    EXPECT_TRUE(anim->IsPlaying("spin"));
}

}  // namespace
}  // namespace engine
