/*
 * Runs AudioSource components inside a whole Engine on a headless backend and judges them by the
 * requests the audio system records. The fixture loads one half-second clip; tests put sources on
 * scene objects, move time on only by stepping the engine, then compare the source's own state
 * with the recorded list. Each step counts as 1/60 s, so frame counts turn directly into clip
 * times. Play, Stop and Pause take effect between steps, while clip endings and volume changes
 * show up only after a step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "AudioTestBytes.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/storage/LogCapture.h"

namespace engine {
namespace {

using Kind = AudioRequest::Kind;

class AudioSourceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // 0.5 s: exactly 30 frames at 60 frames a second.
        auto loaded = audio.clips().Load("blip", audiotest::MakeWav(0.5, 8000));
        // A fatal failure in SetUp makes gtest skip the test body, so tests use blip without a
        // null check.
        ASSERT_TRUE(loaded.clip) << loaded.error;
        blip = loaded.clip;
    }

    // The source is returned idle; each test decides when to call Play. All sources made here
    // share the same clip.
    AudioSource* MakeSource(const char* name, bool loop = false) {
        auto* source = scene.CreateGameObject(name)->AddComponent<AudioSource>();
        source->SetClip(blip);
        source->SetLoop(loop);
        return source;
    }
    // Returns a copy in recorded order, so a result kept in a variable misses later requests and
    // has to be fetched again.
    std::vector<AudioRequest> Requests(Kind kind) const {
        std::vector<AudioRequest> out;
        for (const auto& r : audio.SilentRequests())
            if (r.kind == kind)
                out.push_back(r);
        return out;
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            eng.Step();
    }

    // The references below are bound from eng, and members are initialised in declaration order,
    // so eng has to stay first.
    Engine eng{std::make_unique<HeadlessBackend>(64, 64)};
    Scene& scene = eng.CreateEmptyScene("t");
    AudioSystem& audio = eng.audio();
    std::shared_ptr<const AudioClip> blip;
    enginetest::LogCapture log{LogLevel::Warning};
    // Refers into log, so it must be declared after it. Despite the accessor's name, the capture
    // level lets warnings in too.
    const std::vector<std::string>& warnings = log.errors();
};

TEST_F(AudioSourceTest, SilentBackendRecordsPlayAndStopWithTheirFrame) {
    ASSERT_TRUE(audio.IsSilent());
    AudioSource* source = MakeSource("sfx");
    source->SetVolume(0.8f);
    source->SetPitch(1.5f);
    // Steps taken before Play make the recorded frame differ from zero: Play lands on frame 2, and
    // three steps later Stop lands on 5.
    Steps(2);
    source->Play();
    ASSERT_TRUE(source->IsPlaying());
    Steps(3);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0);

    const auto& all = audio.SilentRequests();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].kind, Kind::Play);
    EXPECT_EQ(all[0].clip, "blip");
    EXPECT_FALSE(all[0].loop);
    EXPECT_FLOAT_EQ(all[0].volume, 0.8f);
    EXPECT_FLOAT_EQ(all[0].pitch, 1.5f);
    EXPECT_EQ(all[0].frame, 2u);
    EXPECT_EQ(all[1].kind, Kind::Stop);
    // The shared voice is what ties a stop to the play it ends.
    EXPECT_EQ(all[1].voice, all[0].voice);
    EXPECT_EQ(all[1].frame, 5u);
}

TEST_F(AudioSourceTest, ClipThatDoesNotLoopStopsAfterItsLength) {
    AudioSource* source = MakeSource("sfx");
    source->Play();
    Steps(15);
    EXPECT_TRUE(source->IsPlaying());
    // 15 frames / 60 = 0.25 s, half of the clip.
    EXPECT_NEAR(source->Time(), 0.25, 1e-4);
    Steps(14);
    EXPECT_TRUE(source->IsPlaying()) << "29 of 30 frames";
    Steps(1);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0);
    EXPECT_EQ(audio.ActiveSourceCount(), 0u);
    EXPECT_TRUE(Requests(Kind::Stop).empty()) << "ending on its own is not a stop request";
}

TEST_F(AudioSourceTest, LoopingClipGoesOnAndItsTimeWraps) {
    AudioSource* source = MakeSource("music", true);
    source->Play();
    // Two full passes take 1.0 s, which leaves 0.25 s into the third. Wrapping issues no further
    // Play request.
    Steps(75);  // 1.25 s of a 0.5 s clip
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.25, 1e-4);
    ASSERT_EQ(Requests(Kind::Play).size(), 1u);
    EXPECT_TRUE(Requests(Kind::Play)[0].loop);
}

TEST_F(AudioSourceTest, LeavingTheActiveHierarchyStopsTheSource) {
    auto* parent = scene.CreateGameObject("parent");
    auto* child = scene.CreateGameObject("child", parent);
    auto* a = child->AddComponent<AudioSource>();
    a->SetClip(blip);
    a->SetLoop(true);
    AudioSource* b = MakeSource("b", true);
    AudioSource* c = MakeSource("c", true);
    // Looping sources never run out, so each stop below has to come from the way its source left
    // the hierarchy.
    for (AudioSource* s : {a, b, c})
        s->Play();
    Steps(1);

    parent->SetActive(false);  // through the parent
    EXPECT_FALSE(a->IsPlaying());
    b->SetEnabled(false);  // the component alone
    EXPECT_FALSE(b->IsPlaying());
    scene.Destroy(&c->gameObject());
    Steps(1);  // destruction happens at the end of the frame
    // One stop per source: a and b stop at the call itself, c by the end of the step that destroys
    // it.
    EXPECT_EQ(Requests(Kind::Stop).size(), 3u);
    EXPECT_EQ(audio.ActiveSourceCount(), 0u);

    parent->SetActive(true);
    EXPECT_FALSE(a->IsPlaying()) << "coming back does not resume";
    parent->SetActive(false);
    // The parent is inactive again here, so Play is refused with a warning instead of being kept
    // for later.
    a->Play();
    EXPECT_FALSE(a->IsPlaying()) << "an inactive source refuses to play";
    EXPECT_FALSE(warnings.empty());
}

TEST_F(AudioSourceTest, VolumeChangeWhilePlayingIsAppliedOnceAtTheNextUpdate) {
    AudioSource* source = MakeSource("music", true);
    source->Play();
    Steps(1);
    source->SetVolume(0.25f);
    EXPECT_TRUE(Requests(Kind::Volume).empty()) << "applied by the audio system, not by the setter";
    Steps(3);
    auto volumes = Requests(Kind::Volume);
    ASSERT_EQ(volumes.size(), 1u) << "pushed when changed, not every frame";
    EXPECT_FLOAT_EQ(volumes[0].volume, 0.25f);
    // The counter reads 1 after the first step, yet the request made during the second carries 2:
    // the count goes up before the sources are updated.
    EXPECT_EQ(volumes[0].frame, 2u);

    audio.SetMasterVolume(0.5f);
    // Both changes reach the voice as a single request: 3.0 clamps to 1, times 0.5 gives 0.5.
    // Without the clamp it would be 1.5.
    source->SetVolume(3.0f);  // clamped to 1
    Steps(1);
    volumes = Requests(Kind::Volume);
    ASSERT_EQ(volumes.size(), 2u);
    EXPECT_FLOAT_EQ(volumes[1].volume, 0.5f) << "source volume times master volume";

    source->SetPitch(0.5f);
    Steps(1);
    ASSERT_EQ(Requests(Kind::Pitch).size(), 1u);
    EXPECT_FLOAT_EQ(Requests(Kind::Pitch)[0].pitch, 0.5f);
}

TEST_F(AudioSourceTest, PauseHoldsTheTimeAndUnPauseGoesOn) {
    AudioSource* source = MakeSource("sfx");
    source->Play();
    Steps(10);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(source->IsPaused());
    Steps(60);  // longer than the clip: a paused clip does not end
    EXPECT_TRUE(source->IsPaused());
    EXPECT_NEAR(source->Time(), 10.0 / 60, 1e-4);
    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
    // 10 frames before the pause and 19 after make 29 of 30; the next step ends the clip. The 60
    // paused frames count for nothing.
    Steps(19);
    EXPECT_TRUE(source->IsPlaying());
    Steps(1);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(Requests(Kind::Pause).size(), 1u);
    EXPECT_EQ(Requests(Kind::Resume).size(), 1u);
}

TEST_F(AudioSourceTest, PlayRestartsAndChangingTheClipStops) {
    AudioSource* source = MakeSource("sfx");
    source->Play();
    Steps(20);
    source->Play();
    EXPECT_EQ(source->Time(), 0);
    // 40 frames since the first Play would be past the end at 30, so still playing proves that the
    // second Play began again from zero.
    Steps(20);
    EXPECT_TRUE(source->IsPlaying()) << "the restarted clip has 10 frames left";
    ASSERT_EQ(Requests(Kind::Play).size(), 2u);
    // Restarting stops the old voice before the new one plays, hence two plays and one stop.
    ASSERT_EQ(Requests(Kind::Stop).size(), 1u);

    auto other = AudioClip::FromBytes("other", audiotest::MakeWav(0.1, 8000)).clip;
    ASSERT_TRUE(other);
    // Swapping the clip stops the source at once, without a step, and the new clip waits for its
    // own Play.
    source->SetClip(other);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(Requests(Kind::Stop).size(), 2u);
    source->Play();
    EXPECT_EQ(audio.SilentRequests().back().clip, "other");
}

TEST_F(AudioSourceTest, PlayOnEnableStartsWhenTheObjectComesBack) {
    AudioSource* source = MakeSource("music", true);
    source->SetPlayOnEnable(true);
    // The flag is set after the component was added, so the object goes off and on to trigger it.
    // No step is needed: playback starts within SetActive.
    source->gameObject().SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    source->gameObject().SetActive(true);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioSourceTest, SourceWithoutAClipWarnsAndStaysSilent) {
    auto* source = scene.CreateGameObject("empty")->AddComponent<AudioSource>();
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    // The refusal comes before anything reaches the audio system, so not even a failed request is
    // recorded.
    EXPECT_TRUE(audio.SilentRequests().empty());
    EXPECT_FALSE(warnings.empty());
}

}  // namespace
}  // namespace engine
