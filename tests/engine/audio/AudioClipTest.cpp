/*
 * Feeds sound files built in memory to the clip parser and to the named clip collection. Parsing
 * reads format, rate, channels and length from the headers and yields either a clip or an error,
 * never both. The collection parses through the same kind of result, stores a clip by name when it
 * succeeds, and logs a failure while leaving the stored clip as it was.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AudioTestBytes.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClips.h"
#include "engine/core/Log.h"
#include "engine/storage/LogCapture.h"

namespace engine {
namespace {

using namespace audiotest;

TEST(AudioClip, WavLengthAndFormatComeFromTheFile) {
    struct Case {
        double seconds;
        int rate, channels, bits;
    };
    for (const Case c :
         {Case{0.5, 22050, 1, 16}, Case{1.25, 44100, 2, 16}, Case{0.2, 8000, 1, 8}, Case{0.1, 48000, 2, 8}}) {
        SCOPED_TRACE(std::to_string(c.rate) + " Hz, " + std::to_string(c.channels) + " ch, " +
                     std::to_string(c.bits) + " bit");
        const auto bytes = MakeWav(c.seconds, c.rate, c.channels, c.bits);
        const auto r = AudioClip::FromBytes("tone", bytes);
        ASSERT_TRUE(r.clip) << r.error;
        EXPECT_TRUE(r.error.empty());
        EXPECT_EQ(r.clip->Name(), "tone");
        EXPECT_EQ(r.clip->GetFormat(), AudioClip::Format::Wav);
        // The tolerance is one sample at the clip's rate.
        EXPECT_NEAR(r.clip->Length(), c.seconds, 1.0 / c.rate);
        EXPECT_EQ(r.clip->SampleRate(), c.rate);
        EXPECT_EQ(r.clip->Channels(), c.channels);
        EXPECT_EQ(r.clip->EncodedBytes(), bytes) << "kept for the mixer to decode";
    }
}

TEST(AudioClip, OggVorbisLengthIsTheLastGranuleOfTheStream) {
    // The last position is 3 * 44100 + 22050 = 154350 samples, and divided by 44100 that gives 3.5
    // s.
    const auto r = AudioClip::FromBytes("music", MakeOggLayout(44100, 2, 44100 * 3 + 22050));
    ASSERT_TRUE(r.clip) << r.error;
    EXPECT_EQ(r.clip->GetFormat(), AudioClip::Format::OggVorbis);
    EXPECT_DOUBLE_EQ(r.clip->Length(), 3.5);
    EXPECT_EQ(r.clip->SampleRate(), 44100);
    EXPECT_EQ(r.clip->Channels(), 2);
}

// Every byte of a literal, embedded zeros included.
template <size_t N>
std::vector<uint8_t> Text(const char (&s)[N]) {
    // The size comes from the array type, so zeros inside the literal are kept. N - 1 drops the
    // terminating zero the compiler adds.
    return {s, s + N - 1};
}

TEST(AudioClip, BadBytesGiveAnErrorAndNoClip) {
    // A valid file is the base for most of the broken WAV cases. Its first 12 bytes are the RIFF
    // header, the fmt chunk fills bytes 12 to 35 and the data chunk starts at 36, so joining the
    // outer two parts leaves out fmt alone.
    const std::vector<uint8_t> wav = MakeWav(0.1);
    std::vector<uint8_t> wavWithoutFmt(wav.begin(), wav.begin() + 12);  // RIFF....WAVE
    PutBytes(wavWithoutFmt, std::vector<uint8_t>(wav.begin() + 36, wav.end()));

    std::vector<uint8_t> wavZeroChannels = MakeWav(0.1);
    // Byte 22 is the low byte of the channel count; clearing it turns the 1 of a mono file into 0.
    wavZeroChannels[22] = 0;

    const std::vector<uint8_t> ogg = MakeOggLayout(22050, 1, 22050);
    std::vector<uint8_t> opus;
    // The pages are laid out like any Ogg stream, but the first packet names another codec, so
    // accepting the container alone is not enough.
    AppendOggPage(opus, 1, 0, 0, Text("OpusHead\x01\x02\x38\x01\x80\xbb\x00\x00\x00\x00\x00"));
    AppendOggPage(opus, 1, 1, 48000, std::vector<uint8_t>(10, 1));
    std::vector<uint8_t> headerOnly;
    AppendOggPage(headerOnly, 5, 0, 0, VorbisIdentification(22050, 1));
    // Length is a sample position divided by the rate, so a zero rate must be refused before that
    // division.
    std::vector<uint8_t> zeroRate;
    AppendOggPage(zeroRate, 5, 0, 0, VorbisIdentification(0, 1));
    AppendOggPage(zeroRate, 5, 1, 100, std::vector<uint8_t>(10, 1));
    std::vector<uint8_t> trailingJunk = ogg;
    trailingJunk.push_back('x');

    // The cuts are chosen by layout. 28 bytes of WAV end inside the fmt chunk's body, and 20 bytes
    // of Ogg end inside the 27-byte fixed part of a page header.
    const std::pair<const char*, std::vector<uint8_t>> cases[] = {
        {"empty", {}},
        {"text", Text("hello, this is not a sound")},
        {"RIFF without WAVE", Text("RIFF\x10\x00\x00\x00WAVX")},
        {"WAVE header only", std::vector<uint8_t>(wav.begin(), wav.begin() + 12)},
        {"WAV without a fmt chunk", wavWithoutFmt},
        {"WAV fmt cut short", std::vector<uint8_t>(wav.begin(), wav.begin() + 28)},
        {"WAV with zero channels", wavZeroChannels},
        {"WAV with an unknown encoding", MakeWav(0.1, 22050, 1, 16, 0x1234)},
        {"Ogg capture pattern only", Text("OggS")},
        {"Ogg page header cut short", std::vector<uint8_t>(ogg.begin(), ogg.begin() + 20)},
        {"Ogg page body cut short", std::vector<uint8_t>(ogg.begin(), ogg.end() - 5)},
        {"Ogg with trailing junk", trailingJunk},
        {"Ogg Opus", opus},
        {"Ogg header without audio", headerOnly},
        {"Vorbis rate zero", zeroRate},
    };
    for (const auto& [what, bytes] : cases) {
        const auto r = AudioClip::FromBytes("bad", bytes);
        EXPECT_EQ(r.clip, nullptr) << what;
        // The message must quote the name passed in, so that a log line tells which sound failed.
        EXPECT_NE(r.error.find("'bad'"), std::string::npos) << what << ": " << r.error;
    }
}

class AudioClipsTest : public ::testing::Test {
  protected:
    // Member order matters: the reference below binds to a list inside this object, so the capture
    // has to be built first. Being a reference, it also shows messages logged later in a test.
    enginetest::LogCapture log{LogLevel::Info};
    AudioClips clips;
    const std::vector<std::string>& logged = log.errors();
};

TEST_F(AudioClipsTest, LoadStoresByNameAndAFailedLoadKeepsTheOldClip) {
    ASSERT_TRUE(clips.Load("pop", MakeWav(0.25)).clip);
    ASSERT_TRUE(clips.Load("swap", MakeWav(0.5)).clip);
    EXPECT_EQ(clips.Count(), 2u);
    ASSERT_NE(clips.Find("pop"), nullptr);
    EXPECT_NEAR(clips.Find("pop")->Length(), 0.25, 1e-3);

    // The name is already taken by a good clip of 0.25 s. That length must still be found
    // afterwards, so parsing has to succeed before the entry is replaced.
    const auto failed = clips.Load("pop", Text("garbage"));
    EXPECT_EQ(failed.clip, nullptr);
    EXPECT_FALSE(logged.empty()) << "a failed load is logged";
    EXPECT_NEAR(clips.Find("pop")->Length(), 0.25, 1e-3);

    ASSERT_TRUE(clips.Load("pop", MakeWav(1.0)).clip);
    EXPECT_NEAR(clips.Find("pop")->Length(), 1.0, 1e-3) << "same name replaces";
    EXPECT_EQ(clips.Names(), (std::vector<std::string>{"pop", "swap"}));

    // The second removal finds nothing and reports false rather than failing.
    EXPECT_TRUE(clips.Remove("swap"));
    EXPECT_FALSE(clips.Remove("swap"));
    EXPECT_EQ(clips.Find("swap"), nullptr);
    EXPECT_FALSE(clips.Contains("swap"));
}

}  // namespace
}  // namespace engine
