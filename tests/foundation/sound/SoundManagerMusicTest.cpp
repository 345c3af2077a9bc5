/*
 * Drives the manager's background music frame by frame and checks which tune sounds, how loud it
 * is, and how often it was started and stopped. MusicPlaying shows the state of the sources now,
 * while Requests counts what the audio backend was asked to do over the whole test. Fades only
 * progress as the engine steps, so each check belongs to a moment counted in frames, 60 to the
 * second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SoundTestFixture.h"
#include "engine/tween/Tweens.h"

namespace {

class SoundManagerMusicTest : public SoundTest {
  protected:
    void SetUp() override {
        // The base goes first: it loads the clips that MakeManager hands to the manager.
        SoundTest::SetUp();
        m = MakeManager();
    }
    // Every source of the pool playing one of the tunes.
    std::vector<engine::AudioSource*> MusicPlaying() const {
        std::vector<engine::AudioSource*> out;
        // Walks the whole pool, not just the in-use list, so a tune left playing on a source the
        // manager has let go of is still found.
        for (engine::AudioSource* s : m->AudioSources())
            if (s->IsPlaying() && s->Clip()->Name().starts_with("tune_"))
                out.push_back(s);
        return out;
    }
    // Exactly one tune plays, this one, at the volume it was asked for.
    void ExpectOnlyMusic(const std::string& clip, float volume = 0.5f) const {
        const auto playing = MusicPlaying();
        // A fatal check in a helper leaves only the helper; the calling test goes on.
        ASSERT_EQ(playing.size(), 1u);
        EXPECT_EQ(playing[0]->Clip()->Name(), clip);
        EXPECT_TRUE(playing[0]->Loop());
        EXPECT_NEAR(playing[0]->Volume(), volume, 1e-4);
        ASSERT_NE(m->CurrentBGM(), nullptr);
        EXPECT_EQ(m->CurrentBGM()->m_clip->Name(), clip);
        EXPECT_TRUE(m->isBGMPlaying);
    }

    SoundManager* m = nullptr;
};

TEST_F(SoundManagerMusicTest, FadeInStartsSilentAndReachesTheVolume) {
    m->PlayBGM("tune_a");
    eng.Step();
    ASSERT_EQ(Requests(Kind::Play, "tune_a"), 1);
    // The tune is the first thing this engine was asked to play, so its request is at index 0. It
    // starts at volume 0 and the fade raises it from there.
    EXPECT_FLOAT_EQ(eng.audio().SilentRequests()[0].volume, 0.0f);
    EXPECT_TRUE(eng.audio().SilentRequests()[0].loop);
    Steps(15);
    const auto playing = MusicPlaying();
    ASSERT_EQ(playing.size(), 1u);
    EXPECT_GT(playing[0]->Volume(), 0.05f);
    EXPECT_LT(playing[0]->Volume(), 0.5f);
    // By now 46 frames, about 0.77 s, have passed, and the fade has ended.
    Steps(30);
    ExpectOnlyMusic("tune_a");
}

TEST_F(SoundManagerMusicTest, CrossFadeFadesTheOldTuneOutBeforeTheNewOneStarts) {
    m->PlayBGM("tune_a");
    Steps(60);
    // With no tune playing, at() throws and fails the test instead of reading past the end.
    engine::AudioSource* a = MusicPlaying().at(0);
    m->PlayBGM("tune_b");
    Steps(15);  // 0.25 s
    EXPECT_GT(a->Volume(), 0.0f);
    EXPECT_LT(a->Volume(), 0.5f);
    EXPECT_EQ(Requests(Kind::Play, "tune_b"), 0);
    // The old tune must be stopped and the new one started between frames 15 and 33, so the two
    // never sound together in between.
    Steps(18);  // 0.55 s
    EXPECT_EQ(Requests(Kind::Stop, "tune_a"), 1);
    EXPECT_TRUE(Playing(*m, "tune_a").empty());
    EXPECT_EQ(Requests(Kind::Play, "tune_b"), 1);
    Steps(40);
    ExpectOnlyMusic("tune_b");
}

TEST_F(SoundManagerMusicTest, WithoutFadeTheTuneChangesAtOnce) {
    m->PlayBGM("tune_a", true, false, 0.5f);
    // Checked without a step, so the change has to happen inside the call itself.
    ExpectOnlyMusic("tune_a");
    eng.Step();
    m->PlayBGM("tune_b", true, false, 0.7f);
    ExpectOnlyMusic("tune_b", 0.7f);
    EXPECT_EQ(Requests(Kind::Stop, "tune_a"), 1);
}

TEST_F(SoundManagerMusicTest, TheTuneAlreadyPlayingIsNotRestartedUntilItWasStopped) {
    m->PlayBGM("tune_a");
    Steps(60);
    m->PlayBGM("tune_a");
    // The repeat without a fade must be ignored too, not treated as a request to restart.
    m->PlayBGM("tune_a", true, false, 0.5f);
    Steps(60);
    EXPECT_EQ(Requests(Kind::Play, "tune_a"), 1);

    // The old copy is still fading, but the manager no longer counts it as current, so the same
    // tune may start again. That makes two starts and one stop in all.
    m->StopBGM(true, 0.5f);
    EXPECT_FALSE(m->isBGMPlaying);
    m->PlayBGM("tune_a");
    Steps(90);
    EXPECT_EQ(Requests(Kind::Play, "tune_a"), 2);
    EXPECT_EQ(Requests(Kind::Stop, "tune_a"), 1);
    ExpectOnlyMusic("tune_a");
}

TEST_F(SoundManagerMusicTest, StopBGMStopsAtOnceOrAfterItsFade) {
    for (const bool fade : {false, true}) {
        m->PlayBGM("tune_a", true, false, 0.5f);
        engine::AudioSource* a = MusicPlaying().at(0);
        eng.Step();
        m->StopBGM(fade, 0.3f);
        EXPECT_FALSE(m->isBGMPlaying);
        // Without a fade the source stops inside the call; with one it plays on. The 0.3 s fade is
        // still running after 12 frames and over after 20.
        EXPECT_EQ(a->IsPlaying(), fade);
        Steps(12);  // 0.2 s
        EXPECT_EQ(a->IsPlaying(), fade) << fade;
        Steps(8);
        EXPECT_FALSE(a->IsPlaying()) << fade;
        EXPECT_EQ(m->CurrentBGM(), nullptr);
        eng.Step();
    }
}

TEST_F(SoundManagerMusicTest, WithMusicOffPlayBGMDoesNothingButStopBGMStillStops) {
    m->PlayBGM("tune_a");
    Steps(60);
    // The switch blocks new requests only; the tune already playing goes on.
    m->isBGM = false;
    m->PlayBGM("tune_b");
    Steps(60);
    EXPECT_EQ(Requests(Kind::Play, "tune_b"), 0);
    ExpectOnlyMusic("tune_a");
    m->StopBGM(false, 0.5f);
    EXPECT_TRUE(MusicPlaying().empty());
}

TEST_F(SoundManagerMusicTest, AnUnknownTuneStopsTheMusicAndTheOldTuneCanComeBack) {
    m->PlayBGM("tune_a");
    Steps(60);
    m->PlayBGM("no_such_tune");
    EXPECT_TRUE(Logged("PlayBGM not clipno_such_tune"));
    // The old tune is given time to fade out, as an unknown name still ends the current music.
    Steps(40);
    EXPECT_TRUE(MusicPlaying().empty());
    EXPECT_FALSE(m->isBGMPlaying);
    EXPECT_EQ(m->CurrentBGM(), nullptr);

    m->PlayBGM("tune_a");
    Steps(60);
    ExpectOnlyMusic("tune_a");
}

// Quick changes: whatever the gap between two requests, the last tune asked for is the one that plays,
// alone, at its volume, and every track started on the way has been stopped.
TEST_F(SoundManagerMusicTest, QuickChangesLeaveExactlyTheLastTunePlaying) {
    struct Case {
        bool startWithA;
        const char* second;
        const char* third;
        int gapFrames;
    };
    // The gaps hit different stages of the change: 0 is the same frame, 20 falls in the fade-out
    // of tune_a, 40 comes after the second tune has started, and 90 after it has settled. The last
    // two cases return to tune_a, once while its old copy still plays and once after that has
    // stopped.
    const Case cases[] = {
        {true, "tune_b", "tune_c", 0},   {true, "tune_b", "tune_c", 1},  {true, "tune_b", "tune_c", 20},
        {true, "tune_b", "tune_c", 40},  {true, "tune_b", "tune_c", 90}, {false, "tune_b", "tune_c", 0},
        {false, "tune_b", "tune_c", 10}, {true, "tune_b", "tune_a", 0},  {true, "tune_b", "tune_a", 35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.startWithA ? "a, " : "") + c.second + ", " + c.third + " after " +
                     std::to_string(c.gapFrames) + " frames");
        // One manager serves all cases, so the music left by the previous one is cut off first.
        m->StopBGM(false, 0.5f);
        eng.Step();
        if (c.startWithA) {
            m->PlayBGM("tune_a");
            Steps(60);
        }
        m->PlayBGM(c.second);
        Steps(c.gapFrames);
        m->PlayBGM(c.third);
        // Two seconds cover a full fade-out and fade-in, whatever the gap.
        Steps(120);
        ExpectOnlyMusic(c.third);
    }
}

TEST_F(SoundManagerMusicTest, StopThenPlayInOneFrameLeavesOneCopy) {
    m->PlayBGM("tune_a");
    Steps(60);
    m->StopBGM(true, 0.5f);
    m->PlayBGM("tune_b");
    m->StopBGM(true, 0.5f);
    m->PlayBGM("tune_c");
    Steps(120);
    ExpectOnlyMusic("tune_c");
    // tune_b was replaced before tune_a had finished fading, so it must never start.
    EXPECT_EQ(Requests(Kind::Play, "tune_b"), 0);
}

TEST_F(SoundManagerMusicTest, TracksOfAMusicSequenceKilledFromOutsideAreStopped) {
    m->PlayBGM("tune_a");
    Steps(60);
    m->PlayBGM("tune_b");
    Steps(10);
    // Killed in the middle of the fade-out of tune_a, so no tween is left to stop it. The manager
    // has to notice this by itself within one frame.
    engine::Tweens::KillAll();
    eng.Step();
    EXPECT_TRUE(MusicPlaying().empty());
    EXPECT_FALSE(m->isBGMPlaying);  // tune_a was still the current music, and it has stopped
    m->PlayBGM("tune_b");
    Steps(60);
    ExpectOnlyMusic("tune_b");
}

}  // namespace
