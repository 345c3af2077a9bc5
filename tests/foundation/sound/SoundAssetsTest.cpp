/*
 * Compares the README's clip table with the build's SoundList.txt, then measures the built WAV
 * files themselves. ReadmeClips supplies the names and kinds, while ReadFile and ReadPcm decode
 * the samples apart from the engine's own loader, so both readings of a file are tested. The last
 * test lets a SoundManager load the same output folder. The folders come from compile-time macros,
 * and the assets must be built before these tests run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "SoundTestFixture.h"

// The clips the build made from assets/Sound, checked against the list in assets/Sound/README.md.
namespace {

const std::filesystem::path kSoundOut = std::filesystem::path(THREEMATCH_ASSET_OUT) / "Sound";

struct ReadmeClip {
    std::string name;
    std::string kind;  // music, effect, looping effect
};

// The rows of the README's clip table: | "name" | kind | played by |.
std::vector<ReadmeClip> ReadmeClips() {
    // A README that cannot be opened yields an empty list rather than an error; the minimum count
    // in the first test catches that.
    std::ifstream in(std::filesystem::path(THREEMATCH_SOURCE_DIR) / "assets/Sound/README.md");
    std::vector<ReadmeClip> out;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.starts_with("| \""))
            continue;
        // For a row | "pop" | effect | the name starts at 3 and close is 6; the next bar is at 8,
        // so kindStart is 10 and kindEnd 16, giving "effect".
        const size_t close = line.find('"', 3);
        const size_t kindStart = line.find("| ", close) + 2;
        const size_t kindEnd = line.find(" |", kindStart);
        out.push_back({line.substr(3, close - 3), line.substr(kindStart, kindEnd - kindStart)});
    }
    return out;
}

// Gives nullopt only when the file cannot be opened; an empty file gives an empty vector.
std::optional<std::vector<uint8_t>> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Reads a little-endian number of up to 4 bytes: 0x22 0x56 gives 0x5622 = 22050. There is no
// bounds check, so the caller must know that at + bytes lies within b.
uint32_t Le(const std::vector<uint8_t>& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v |= static_cast<uint32_t>(b[at + static_cast<size_t>(i)]) << (8 * i);
    return v;
}

// The samples are decoded as 16-bit values whatever bits says, so a caller has to check bits as
// well. All fields stay 0 if the file has no format chunk.
struct Pcm {
    int rate = 0;
    int channels = 0;
    int bits = 0;
    std::vector<int16_t> samples;
};

// Walks the RIFF chunks for the format and the samples of a PCM file.
std::optional<Pcm> ReadPcm(const std::vector<uint8_t>& b) {
    // The size test comes first because the tag comparisons read bytes 0 to 11.
    if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
        std::string(b.begin() + 8, b.begin() + 12) != "WAVE")
        return std::nullopt;
    Pcm pcm;
    bool haveData = false;
    for (size_t at = 12; at + 8 <= b.size();) {
        const std::string id(b.begin() + static_cast<std::ptrdiff_t>(at),
                             b.begin() + static_cast<std::ptrdiff_t>(at) + 4);
        const uint32_t size = Le(b, at + 4, 4);
        const size_t body = at + 8;
        // A chunk that claims more bytes than the file holds rejects the whole file, which keeps
        // the reads below in range.
        if (body + size > b.size())
            return std::nullopt;
        if (id == "fmt " && size >= 16) {
            // Format tag 1 is uncompressed PCM; other encodings are refused.
            if (Le(b, body, 2) != 1)
                return std::nullopt;
            pcm.channels = static_cast<int>(Le(b, body + 2, 2));
            pcm.rate = static_cast<int>(Le(b, body + 4, 4));
            pcm.bits = static_cast<int>(Le(b, body + 14, 2));
        } else if (id == "data") {
            // The bound i + 1 < size drops an odd last byte. The cast restores the sign: 0xFFFF
            // becomes -1.
            for (size_t i = 0; i + 1 < size; i += 2)
                pcm.samples.push_back(static_cast<int16_t>(Le(b, body + i, 2)));
            haveData = true;
        }
        // RIFF pads chunks to an even length without counting the pad byte, so a chunk of size 5
        // moves on by 6.
        at = body + size + (size & 1);
    }
    if (!haveData)
        return std::nullopt;
    return pcm;
}

TEST(SoundGenAssets, TheReadmeListsEveryDefinedClipOnce) {
    const auto clips = ReadmeClips();
    ASSERT_GE(clips.size(), 60u);
    std::set<std::string> names;
    for (const ReadmeClip& c : clips) {
        EXPECT_TRUE(names.insert(c.name).second) << c.name << " is listed twice";
        EXPECT_TRUE(c.kind == "music" || c.kind == "effect" || c.kind == "looping effect") << c.name;
    }
    for (const char* music : {"intro_bgm", "play_bgm1", "play_bgm2", "clear_bgm"})
        EXPECT_TRUE(names.count(music)) << music;
}

TEST(SoundGenAssets, TheBuildMadeExactlyTheListedClips) {
    std::ifstream list(kSoundOut / "SoundList.txt");
    ASSERT_TRUE(list) << "no " << (kSoundOut / "SoundList.txt") << ": build the target game_assets";
    std::set<std::string> built;
    for (std::string line; std::getline(list, line);)
        built.insert(line);
    std::set<std::string> listed;
    for (const ReadmeClip& c : ReadmeClips())
        listed.insert(c.name + ".wav");
    // Comparing whole sets reports both a listed clip that was not built and a built clip that is
    // not listed.
    EXPECT_EQ(built, listed);
}

// What can be heard without listening: no clipping, not silent, no click at an end (a loop joins its
// ends), tunes of 8 to 16.5 s, short effects, and no two clips alike.
TEST(SoundGenAssets, EveryClipIsAudibleUnclippedAndStartsAndEndsAtZero) {
    // Keyed by the full sample data, so emplace fails for a clip whose samples equal those of an
    // earlier one, and the iterator then gives that clip's name.
    std::map<std::vector<int16_t>, std::string> seen;
    for (const ReadmeClip& c : ReadmeClips()) {
        SCOPED_TRACE(c.name);
        const auto bytes = ReadFile(kSoundOut / (c.name + ".wav"));
        ASSERT_TRUE(bytes) << "not built";
        const auto loaded = engine::AudioClip::FromBytes(c.name, *bytes);
        ASSERT_TRUE(loaded.clip) << loaded.error;
        const std::optional<Pcm> pcm = ReadPcm(*bytes);
        ASSERT_TRUE(pcm);
        EXPECT_EQ(pcm->rate, 22050);
        EXPECT_EQ(pcm->channels, 1);
        EXPECT_EQ(pcm->bits, 16);
        // Fatal, since the mean divides by the sample count and front() and back() need an
        // element.
        ASSERT_FALSE(pcm->samples.empty());

        int peak = 0;
        double squares = 0;
        for (int16_t s : pcm->samples) {
            // As an int, -32768 has the absolute value 32768, so full scale in either direction
            // fails the clipping check.
            peak = std::max(peak, std::abs(static_cast<int>(s)));
            squares += static_cast<double>(s) * s;
        }
        const double rms = std::sqrt(squares / static_cast<double>(pcm->samples.size()));
        EXPECT_LT(peak, 32767) << "clips";
        EXPECT_GT(peak, 1000) << "nearly silent";
        EXPECT_GT(rms, 100) << "nearly silent";
        // 164 is about half a percent of full scale, so the ends may be slightly off zero but not
        // enough for a loud step.
        EXPECT_LE(std::abs(pcm->samples.front()), 164);
        EXPECT_LE(std::abs(pcm->samples.back()), 164);

        // Samples divided by rate is the length only for one channel, which is checked above; 8 s
        // is 176400 samples.
        const double seconds = static_cast<double>(pcm->samples.size()) / pcm->rate;
        if (c.kind == "music") {
            EXPECT_GE(seconds, 8.0);
            EXPECT_LE(seconds, 16.5);
        } else {
            EXPECT_LT(seconds, 3.0);
        }
        const auto [it, fresh] = seen.emplace(pcm->samples, c.name);
        EXPECT_TRUE(fresh) << "sounds exactly like " << it->second;
    }
}

using SoundManagerAssetsTest = SoundTest;

// With no clip list set by the scene, the manager loads every built clip.
TEST_F(SoundManagerAssetsTest, AManagerWithoutAClipListLoadsEveryBuiltClip) {
    const std::filesystem::path oldRoot = engine::Resources::Root();
    // The root is changed only around AddComponent, where the manager wakes and loads its clips,
    // and is restored before any check can fail.
    engine::Resources::SetRoot(THREEMATCH_ASSET_OUT);
    SoundManager* m = scene.CreateGameObject("SoundManager")->AddComponent<SoundManager>();
    engine::Resources::SetRoot(oldRoot);
    for (const ReadmeClip& c : ReadmeClips())
        EXPECT_NE(m->FindSound(c.name), nullptr) << c.name;
    EXPECT_EQ(m->m_soundList.size(), ReadmeClips().size());
    m->PlayEffect("compose_follow me");
    EXPECT_EQ(Requests(Kind::Play, "compose_follow me"), 1);
}

}  // namespace
