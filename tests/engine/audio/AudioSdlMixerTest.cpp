/*
 * Runs audio sources through a real SDL_mixer backend with SDL's dummy output and checks that
 * switching backends ends whatever was playing. A source first plays on the silent backend, then
 * many play on the mixer, then the silent one returns. The driver is picked by an environment
 * variable, so that is set before the device opens and put back after the engine is gone.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "AudioTestBytes.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// SDL's dummy driver mixes into nothing, so this runs where there is no sound device.
TEST(AudioSdlMixer, PlaysThroughTheDummyDriverAndSwitchingBackendsStopsSources) {
    const char* old = std::getenv("SDL_AUDIODRIVER");
    // The text is copied because the pointer from getenv may stop being valid once setenv changes
    // the variable. The optional keeps "not set" apart from "set to nothing".
    const std::optional<std::string> oldDriver = old ? std::optional<std::string>(old) : std::nullopt;
    // The last argument allows overwriting, so a driver already chosen in the environment does not
    // win over the dummy one.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        Engine eng(std::make_unique<HeadlessBackend>(64, 64));
        Scene& scene = eng.CreateEmptyScene("t");
        AudioSystem& audio = eng.audio();
        auto clip = audio.clips().Load("tone", audiotest::MakeWav(0.5, 22050, 2)).clip;
        ASSERT_TRUE(clip);
        auto* music = scene.CreateGameObject("music")->AddComponent<AudioSource>();
        music->SetClip(clip);
        music->SetLoop(true);
        music->Play();
        ASSERT_TRUE(music->IsPlaying());

        // Switching drops the voices of the old backend instead of moving them over, so a looping
        // source has to be played again by its owner.
        ASSERT_TRUE(audio.UseSdlMixer()) << "the dummy driver always opens";
        EXPECT_FALSE(audio.IsSilent());
        EXPECT_STREQ(audio.BackendName(), "sdl_mixer");
        EXPECT_FALSE(music->IsPlaying()) << "the silent voice went with its backend";
        EXPECT_TRUE(audio.SilentRequests().empty());

        // Several voices at once, more than the first channel allocation holds.
        std::vector<AudioSource*> sources{music};
        for (int i = 0; i < 20; ++i) {
            auto* s = scene.CreateGameObject("sfx")->AddComponent<AudioSource>();
            s->SetClip(clip);
            sources.push_back(s);
        }
        // All 21 sources are started before any is checked, so a later start that took an earlier
        // one's channel would be seen.
        for (AudioSource* s : sources)
            s->Play();
        for (AudioSource* s : sources)
            EXPECT_TRUE(s->IsPlaying());
        music->SetVolume(0.3f);
        for (int i = 0; i < 5; ++i)
            eng.Step();
        EXPECT_TRUE(music->IsPlaying());
        // Five steps are 5/60 s of game time. The position follows the engine's frames, not the
        // wall clock, which makes it predictable here.
        EXPECT_NEAR(music->Time(), 5.0 / 60, 1e-4);
        music->Stop();
        EXPECT_FALSE(music->IsPlaying());

        // A clip the mixer cannot decode is refused without taking a channel.
        auto layoutOnly = AudioClip::FromBytes("layout", audiotest::MakeOggLayout(22050, 1, 22050)).clip;
        // Building the clip succeeds because it needs just the page layout for format and length.
        // The audio itself is not decodable, which comes out when the mixer is asked to play it.
        ASSERT_TRUE(layoutOnly);
        music->SetClip(layoutOnly);
        music->Play();
        EXPECT_FALSE(music->IsPlaying());

        audio.UseSilent();
        EXPECT_TRUE(audio.IsSilent());
        for (AudioSource* s : sources)
            EXPECT_FALSE(s->IsPlaying());
    }
    // Restores the exact earlier state: the old value if there was one, otherwise no variable at
    // all, so later tests in the process see what they would have seen before.
    if (oldDriver)
        setenv("SDL_AUDIODRIVER", oldDriver->c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace engine
