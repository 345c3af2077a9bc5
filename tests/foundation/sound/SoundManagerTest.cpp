/*
 * Covers the manager's effects: the source pool, the record kept per clip, the on/off switches,
 * the log lines and the loading of a clip list. PlayEffect looks a clip up by name, starts it on a
 * free source and lists that source as in use until it has finished and a frame ends. A clip
 * starts at most once a frame, so tests that want several copies step the engine between calls.
 * Results are read from the pool, the in-use list, the backend's requests and the captured log.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "SoundTestFixture.h"
#include "engine/scene/GameObject.h"

namespace {

using SoundManagerTest = SoundTest;

TEST_F(SoundManagerTest, WakesWithThirtyInactiveSourcesAndOneRecordPerClip) {
    SoundManager* m = MakeManager();
    ASSERT_EQ(m->AudioSources().size(), 30u);
    for (size_t i = 0; i < 30; ++i) {
        const engine::GameObject& go = m->AudioSources()[i]->gameObject();
        // Matched letter by letter, so the spelling here has to stay the same as the manager's.
        EXPECT_EQ(go.Name(), "AuidoSource" + std::to_string(i));
        EXPECT_EQ(go.Parent(), &m->gameObject());
        EXPECT_FALSE(go.ActiveSelf());
    }
    for (const auto& clip : clips)
        ASSERT_NE(m->FindSound(clip->Name()), nullptr) << clip->Name();
    EXPECT_EQ(m->FindSound("nope"), nullptr);
    EXPECT_EQ(SoundManager::Instance(), m);
    EXPECT_FALSE(m->isBGMPlaying);
}

TEST_F(SoundManagerTest, SwitchesAreReadFromTheStoreAsOneForOn) {
    // An empty optional leaves the key out of the store, which counts as on. Of the stored values
    // only 1 means on; 0, 2 and -1 all mean off.
    struct Case {
        std::optional<int> bgm, effect;
        bool expectBgm, expectEffect;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, true, true},
        {1, 1, true, true},
        {0, 1, false, true},
        {1, 0, true, false},
        {2, -1, false, false},
    };
    for (const Case& c : cases) {
        // The store must be filled before MakeManager, because the manager reads the switches as
        // it wakes. DeleteAll removes the keys of the previous case.
        SecurityPlayerPrefs::DeleteAll();
        if (c.bgm)
            SecurityPlayerPrefs::SetInt("isBGM", *c.bgm);
        if (c.effect)
            SecurityPlayerPrefs::SetInt("isEffect", *c.effect);
        SoundManager* m = MakeManager();
        // -99 marks a missing key in the failure message.
        EXPECT_EQ(m->isBGM, c.expectBgm) << (c.bgm ? *c.bgm : -99);
        EXPECT_EQ(m->isEffect, c.expectEffect) << (c.effect ? *c.effect : -99);
    }
}

TEST_F(SoundManagerTest, AClipStartsOnceAFrameAndANewCopyTurnsTheOldOneDown) {
    SoundManager* m = MakeManager();
    // No step between the calls, so the second and third fall in the same frame and are ignored.
    for (int i = 0; i < 3; ++i)
        m->PlayEffect("pop");
    EXPECT_EQ(Requests(Kind::Play, "pop"), 1);
    ASSERT_EQ(Playing(*m, "pop").size(), 1u);

    eng.Step();
    m->PlayEffect("pop");
    const auto copies = Playing(*m, "pop");
    ASSERT_EQ(copies.size(), 2u);
    // The list is oldest first: the earlier copy drops from 1.0 to 0.7 when the new one starts at
    // full volume.
    EXPECT_FLOAT_EQ(copies[0]->Volume(), 0.7f);
    EXPECT_FLOAT_EQ(copies[1]->Volume(), 1.0f);
    EXPECT_EQ(Requests(Kind::Play, "pop"), 2);
}

TEST_F(SoundManagerTest, EarlierCopiesPlayAtVolumeTimesAttenuationToTheirAge) {
    struct Case {
        float attenuate;
        int copies;
        float volume;
    };
    // With 0.5, 3 copies and volume 1 the expected volumes are 0.25, 0.5 and 1, oldest to newest:
    // each new start lowers the earlier copies once more.
    for (const Case& c : {Case{0.7f, 5, 0.8f}, Case{0.5f, 3, 1.0f}, Case{0.7f, 1, 0.6f}}) {
        SoundManager* m = MakeManager();
        m->m_attenuate = c.attenuate;
        for (int i = 0; i < c.copies; ++i) {
            // Looped, so that the earlier copies are still playing when the last one starts.
            m->PlayEffect("loop", true, c.volume);
            eng.Step();
        }
        const auto copies = Playing(*m, "loop");
        ASSERT_EQ(copies.size(), static_cast<size_t>(c.copies));
        for (int i = 0; i < c.copies; ++i)
            EXPECT_NEAR(copies[i]->Volume(), c.volume * std::pow(c.attenuate, c.copies - 1 - i), 1e-6)
                << "copy " << i << " of " << c.copies;
        // Silences this case's manager, since the next case adds another one to the same scene.
        for (auto* s : m->AudioSources())
            s->Stop();
        eng.Step();
    }
}

TEST_F(SoundManagerTest, WithEverySourceBusyAOneShotIsDroppedAndALoopGrowsThePool) {
    SoundManager* m = MakeManager();
    // Looping copies never finish, so after 30 frames the pool has no free source left.
    for (int i = 0; i < 30; ++i) {
        m->PlayEffect("loop", true);
        eng.Step();
    }
    ASSERT_EQ(Playing(*m, "loop").size(), 30u);

    // A one-shot that finds no free source is given up with a log line, and the pool keeps its
    // size.
    m->PlayEffect("pop");
    EXPECT_EQ(Requests(Kind::Play, "pop"), 0);
    EXPECT_TRUE(Logged("AudioSource Max: pop"));
    EXPECT_EQ(m->AudioSources().size(), 30u);

    eng.Step();
    // A looping request is not dropped: it adds a source to the pool. The 2.0 passed here does not
    // show up in that source's pitch, which stays 1.
    m->PlayEffect("pop", true, 1, 2.0f);
    ASSERT_EQ(m->AudioSources().size(), 31u);
    engine::AudioSource* overflow = m->AudioSources().back();
    EXPECT_EQ(overflow->gameObject().Name(), "MaxSoundOver");
    EXPECT_TRUE(overflow->IsPlaying());
    EXPECT_TRUE(overflow->Loop());
    EXPECT_FLOAT_EQ(overflow->Pitch(), 1.0f);

    for (auto* s : m->AudioSources())
        s->Stop();
    Steps(2);
    // The extra source stays in the pool after it stops; only the in-use list is emptied.
    EXPECT_EQ(m->AudioSources().size(), 31u);
    EXPECT_TRUE(m->UsedAudioSources().empty());
}

TEST_F(SoundManagerTest, FinishedSourcesAreDeactivatedAtTheEndOfTheFrameAndReused) {
    SoundManager* m = MakeManager();
    m->PlayEffect("pop");
    m->PlayEffect("loop", true);
    // Free sources are handed out in pool order, so the first call gets index 0 and the second
    // index 1.
    engine::AudioSource* pop = m->AudioSources()[0];
    engine::AudioSource* loop = m->AudioSources()[1];
    ASSERT_EQ(pop->Clip()->Name(), "pop");
    EXPECT_TRUE(pop->gameObject().ActiveSelf());

    Steps(40);  // pop (0.5 s) has ended
    EXPECT_FALSE(pop->gameObject().ActiveSelf());
    EXPECT_TRUE(loop->gameObject().ActiveSelf());
    ASSERT_EQ(m->UsedAudioSources().size(), 1u);
    EXPECT_EQ(m->UsedAudioSources()[0], loop);

    // Source 0 is the first free one again, so the new copy lands on it and it is switched back
    // on.
    m->PlayEffect("pop");
    EXPECT_TRUE(pop->IsPlaying());
    EXPECT_TRUE(pop->gameObject().ActiveSelf());
}

TEST_F(SoundManagerTest, StopEffectStopsOnlyTheCopyStartedLast) {
    SoundManager* m = MakeManager();
    m->PlayEffect("loop", true);
    eng.Step();
    m->PlayEffect("loop", true);
    const auto copies = Playing(*m, "loop");
    ASSERT_EQ(copies.size(), 2u);

    // The stop goes through the clip's record, which knows only the source it started last.
    m->StopEffect("loop");
    EXPECT_TRUE(copies[0]->IsPlaying());
    EXPECT_FALSE(copies[1]->IsPlaying());
    m->StopEffect("loop");  // the record has forgotten its source: the older copy plays on
    EXPECT_TRUE(copies[0]->IsPlaying());
}

TEST_F(SoundManagerTest, StopEffectLeavesASourceThatMovedOnToAnotherClip) {
    SoundManager* m = MakeManager();
    m->PlayEffect("pop");
    // Once pop has ended, its source is free and the loop takes it over. The fatal check below
    // makes sure of that, as the test proves nothing unless both clips used the same source.
    Steps(40);
    m->PlayEffect("loop", true);
    engine::AudioSource* source = m->AudioSources()[0];
    ASSERT_EQ(source->Clip()->Name(), "loop");

    // Stopping by the remembered source alone would silence the loop here.
    m->StopEffect("pop");
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(Requests(Kind::Stop, "loop"), 0);
}

TEST_F(SoundManagerTest, EffectsSwitchedOffPlayNothingButCanStillBeStopped) {
    SoundManager* m = MakeManager();
    m->PlayEffect("loop", true);
    m->isEffect = false;
    eng.Step();
    m->PlayEffect("pop");
    EXPECT_EQ(Requests(Kind::Play, "pop"), 0);
    m->StopEffect("loop");
    EXPECT_TRUE(Playing(*m, "loop").empty());
}

TEST_F(SoundManagerTest, UnknownNamesAreLoggedAndPlayNothing) {
    SoundManager* m = MakeManager();
    m->PlayEffect("nope");
    m->StopEffect("gone");
    m->PlayBGM("quiet");
    // Leaves time for a start that a fade might delay, so the empty request list below covers the
    // music as well.
    Steps(60);
    // The name follows the text without a space, and Logged compares whole lines.
    EXPECT_TRUE(Logged("PlayEffect not clipnope"));
    EXPECT_TRUE(Logged("StopEffect not clipgone"));
    EXPECT_TRUE(Logged("PlayBGM not clipquiet"));
    EXPECT_TRUE(eng.audio().SilentRequests().empty());
    EXPECT_FALSE(m->isBGMPlaying);
}

TEST_F(SoundManagerTest, LogLinesStaySilentWithTheGateClosed) {
    // Closes the switches the fixture opened while its sink stays in place, so an empty list shows
    // that the lines were held back at the switch.
    Util::Debug::ResetStatics();
    SoundManager* m = MakeManager();
    m->PlayEffect("nope");
    EXPECT_TRUE(logged.empty());
}

// The clip list read from the resources: a missing or broken file is left out, the others load.
TEST_F(SoundManagerTest, LoadSoundListLoadsEveryListedFileThatReads) {
    // The list mixes line ends and holds a blank line. The carriage return must be cut from
    // missing.wav, as the expected log line shows, and the blank line must give neither a clip nor
    // a message.
    ASSERT_TRUE(
        engine::Resources::MountText("Snd/SoundList.txt", "one.wav\nmissing.wav\r\nbroken.wav\n\ntwo.wav"));
    ASSERT_TRUE(engine::Resources::Mount("Snd/one.wav", engine::audiotest::MakeWav(0.2)));
    ASSERT_TRUE(engine::Resources::Mount("Snd/two.wav", engine::audiotest::MakeWav(0.3)));
    ASSERT_TRUE(engine::Resources::MountText("Snd/broken.wav", "RIFF but not really"));

    const auto loaded = SoundManager::LoadSoundList("Snd");
    ASSERT_EQ(loaded.size(), 2u);
    // Clips keep the order of the list and are named after the file without its extension.
    EXPECT_EQ(loaded[0]->Name(), "one");
    EXPECT_EQ(loaded[1]->Name(), "two");
    EXPECT_TRUE(eng.audio().clips().Contains("two"));
    EXPECT_TRUE(Logged("SoundManager: cannot read Snd/missing.wav"));
    EXPECT_TRUE(Logged("audio clip 'broken': not a WAV or Ogg file"));
    // Counted before the next call, which logs a third line.
    EXPECT_EQ(logged.size(), 2u);

    EXPECT_TRUE(SoundManager::LoadSoundList("Nowhere").empty());
    EXPECT_TRUE(Logged("SoundManager: no clip list Nowhere/SoundList.txt"));
}

}  // namespace
