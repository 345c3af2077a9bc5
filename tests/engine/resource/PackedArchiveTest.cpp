/*
 * Packs entries into AES-256 encrypted zip archives in memory and reads them back, then attacks
 * the result with wrong passwords, cuts, flipped bytes and forged headers. Pack() makes the
 * archive and OpenAndReadAll() runs the full reading path, turning its outcome into one error
 * string that is empty on success. Opening and reading are separate steps: several tests need Open
 * to succeed and only Read to fail, because an entry's data and encryption are judged when it is
 * read. Two tests take archives from elsewhere, one written by libzip and one made by the build.
 */
#include "engine/resource/PackedArchive.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/resource/HexPassword.h"
#include "engine/resource/PackedArchiveWriter.h"
#include "engine/storage/ScratchDir.h"

namespace {

using engine::PackedArchive;
using engine::PackedEntry;
using engine::WritePackedArchive;
using Bytes = std::vector<uint8_t>;

// The same text as the hex setting decoded in the last test. Its two- and three-byte characters
// make sure the password is passed on as UTF-8 bytes.
const std::string kPassword = "h\u00e9llo-\u20ac";

Bytes ToBytes(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

Bytes NoiseBytes(size_t n, uint32_t seed) {
    // The fixed seed gives the same bytes on every run, which the test for identical output needs.
    std::mt19937 gen(seed);  // test data only; the game never uses std:: generators
    Bytes out(n);
    for (auto& b : out)
        b = static_cast<uint8_t>(gen());
    return out;
}

// A stage-like JSON text: compresses well, so it goes through the deflate path.
Bytes StageText() {
    std::string text = "{\"cells\":[";
    for (int i = 0; i < 400; ++i)
        text += "{\"kind\":1,\"color\":" + std::to_string(i % 6) + "},";
    // The loop leaves a comma after its last cell, so an empty object closes the list and keeps
    // the JSON valid.
    text += "{}]}";
    return ToBytes(text);
}

// Tests refer to entries 0 and 3 by index and to "empty" by name, so new samples belong at the
// end.
std::vector<PackedEntry> SampleEntries() {
    return {
        {"Data/Stage/12", StageText()},
        {"noise.bin", NoiseBytes(3000, 1)},  // incompressible: stored under the encryption
        {"empty", {}},
        {"Table/\u30c6\u30ad\u30b9\u30c8", ToBytes("\xEF\xBB\xBFid|text\n1|hi\n")},
    };
}

Bytes Pack(const std::vector<PackedEntry>& entries, const std::string& password = kPassword) {
    auto packed = WritePackedArchive(entries, password);
    // A failed pack is recorded here and gives an empty archive, so the calling test goes on and
    // reports its own failure as well.
    EXPECT_TRUE(packed.ok()) << packed.error();
    return packed.ok() ? packed.value() : Bytes{};
}

// Opens and reads every entry; the error of the first step that failed, or "" when all worked.
std::string OpenAndReadAll(const Bytes& archive, const std::string& password,
                           std::vector<Bytes>* contents = nullptr) {
    // Stops at the first error, so contents may then hold only the entries read before it.
    auto opened = PackedArchive::Open(archive, password);
    if (!opened)
        return opened.error();
    for (const std::string& name : opened->EntryNames()) {
        auto data = opened->Read(name);
        if (!data)
            return data.error();
        if (contents)
            contents->push_back(data.value());
    }
    // An archive that opens but lists nothing counts as a failure; otherwise a forged empty
    // archive would pass as read.
    return opened->EntryNames().empty() ? "no entries" : "";
}

TEST(PackedArchive, ReadsBackEveryEntryWithItsPassword) {
    const auto entries = SampleEntries();
    // The packed bytes are a temporary that is gone after this line, so the opened archive must
    // hold its own copy for the reads below.
    auto opened = PackedArchive::Open(Pack(entries), kPassword);
    ASSERT_TRUE(opened.ok()) << opened.error();
    const PackedArchive& archive = opened.value();

    std::vector<std::string> names;
    for (const auto& e : entries)
        names.push_back(e.name);
    // Entries must be listed in the order they were packed; ReadFirst depends on it.
    EXPECT_EQ(archive.EntryNames(), names);
    for (const auto& e : entries) {
        auto data = archive.Read(e.name);
        ASSERT_TRUE(data.ok()) << e.name << ": " << data.error();
        EXPECT_EQ(data.value(), e.bytes) << e.name;
    }
    auto first = archive.ReadFirst();
    ASSERT_TRUE(first.ok());
    EXPECT_EQ(first.value(), entries[0].bytes);
    auto table = archive.ReadText(entries[3].name);
    ASSERT_TRUE(table.ok());
    EXPECT_EQ(table.value(), "id|text\n1|hi\n");  // byte-order mark dropped
}

TEST(PackedArchive, CompressesText) {
    const Bytes stage = StageText();
    const Bytes archive = Pack({{"stage", stage}});
    // The text is 10 + 400 * 21 + 4 = 8414 bytes, so the whole archive, headers included, must
    // stay below 2103.
    EXPECT_LT(archive.size(), stage.size() / 4);
}

TEST(PackedArchive, SameInputGivesSameBytes) {
    const Bytes a = Pack(SampleEntries());
    const Bytes b = Pack(SampleEntries());
    // An AES zip entry carries a salt and a modification time, so equal output means that neither
    // may vary from one call to the next.
    EXPECT_EQ(a, b);
    EXPECT_NE(a, Pack(SampleEntries(), "other password"));
}

TEST(PackedArchive, WrongPasswordFailsCleanly) {
    const Bytes archive = Pack(SampleEntries());
    // Near misses of the real password: a trailing space, another case, a missing accent, a
    // prefix.
    const std::vector<std::string> wrong = {
        "h\u00e9llo-\u20ac ",          "H\u00e9llo-\u20ac", "hello-\u20ac", "h", "x",
        "68268050128afba97039fc604e17"};  // the undecoded setting
    for (const std::string& password : wrong) {
        const std::string error = OpenAndReadAll(archive, password);
        EXPECT_NE(error.find("wrong password"), std::string::npos) << password << ": " << error;
    }
    EXPECT_FALSE(PackedArchive::Open(archive, "").ok());
    // Handled as a C string this would shrink to "h". It must be refused instead of being cut
    // short unnoticed.
    EXPECT_FALSE(PackedArchive::Open(archive, std::string("h\0x", 3)).ok());
}

TEST(PackedArchive, EveryTruncationFailsCleanly) {
    const Bytes archive = Pack({{"a.txt", ToBytes("first entry")}, {"b.txt", StageText()}});
    // The loop ends one byte short of the full length, so every cut loses at least the last byte
    // of the end record.
    for (size_t length = 0; length < archive.size(); ++length) {
        const Bytes cut(archive.begin(), archive.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_NE(OpenAndReadAll(cut, kPassword), "") << "cut at " << length;
    }
}

TEST(PackedArchive, GarbageFailsCleanly) {
    Bytes fakeEmpty = {'P', 'K', 5, 6};  // an end record claiming an empty archive
    // An end record without a comment is 22 bytes long, and the zeros make it claim no entries.
    fakeEmpty.resize(22, 0);
    Bytes fakeHuge = fakeEmpty;
    fakeHuge[8] = fakeHuge[10] = 0xFF;  // claims 65535 entries with no directory
    const std::vector<Bytes> garbage = {
        {},
        Bytes(1, 0),
        Bytes(4096, 0),
        NoiseBytes(100, 7),
        NoiseBytes(70000, 8),
        ToBytes("PK\x03\x04 this is not really a zip archive"),
        fakeEmpty,
        fakeHuge,
    };
    for (const Bytes& bytes : garbage) {
        EXPECT_NE(OpenAndReadAll(bytes, kPassword), "") << bytes.size() << " bytes";
    }
}

TEST(PackedArchive, DamagedBytesNeverGiveWrongContent) {
    // Flip each byte in turn: the archive must either fail with an error or, where the byte does
    // not matter, still give exactly the original content.
    const std::vector<PackedEntry> entries = {
        {"s", ToBytes("stored text!")}, {"d", ToBytes(std::string(300, 'a') + "deflated, checked by CRC")}};
    const Bytes archive = Pack(entries);
    int failures = 0;
    for (size_t at = 0; at < archive.size(); ++at) {
        // One mask flips a single bit and the other flips all eight, so each byte gets a small and
        // a large change.
        for (uint8_t mask : {0x01, 0xFF}) {
            Bytes damaged = archive;
            damaged[at] ^= mask;
            std::vector<Bytes> contents;
            const std::string error = OpenAndReadAll(damaged, kPassword, &contents);
            if (!error.empty()) {
                ++failures;
                continue;
            }
            // Contents are compared by position. Names are not compared, so a flip that only
            // alters a name may count as harmless here.
            ASSERT_EQ(contents.size(), entries.size()) << "flip at " << at;
            for (size_t i = 0; i < entries.size(); ++i)
                ASSERT_EQ(contents[i], entries[i].bytes) << "flip at " << at;
        }
    }
    // There are two tries for each byte, so more than half of all flips must be noticed. Without
    // this the test would also pass if errors were hardly ever raised.
    EXPECT_GT(failures, static_cast<int>(archive.size()));
}

TEST(PackedArchive, TamperedCiphertextIsDetected) {
    // A stored entry: a flipped ciphertext byte gives a same-length plaintext, so only the
    // authentication code can catch it.
    const std::string text = "0123456789abcdef";
    Bytes archive = Pack({{"t", ToBytes(text)}});
    // Adds up to 60, so with 16 bytes of text the loop covers offsets 60 to 75. The sum holds only
    // for a one-letter name and no extra field other than the AES one.
    const size_t dataStart = 30 + 1 + 11 + 16 + 2;  // local header, name, AES extra, salt, check
    for (size_t at = dataStart; at < dataStart + text.size(); ++at) {
        Bytes damaged = archive;
        damaged[at] ^= 0x20;
        auto opened = PackedArchive::Open(damaged, kPassword);
        // The headers are untouched, so opening has to work and the damage must come to light in
        // Read.
        ASSERT_TRUE(opened.ok()) << opened.error();
        EXPECT_FALSE(opened->Read("t").ok()) << "flip at " << at;
    }
}

TEST(PackedArchive, MissingEntryFailsWithItsName) {
    auto opened = PackedArchive::Open(Pack(SampleEntries()), kPassword);
    ASSERT_TRUE(opened.ok());
    // Names match by exact case and full length. The last one is "empty", a NUL and "x"; a lookup
    // that stopped at the NUL would find the real entry "empty", which the final check shows is
    // there.
    const std::vector<std::string> missing = {"Data/Stage/13", "data/stage/12", "",
                                              std::string("empty\0x", 7)};
    for (const std::string& name : missing) {
        EXPECT_FALSE(opened->Contains(name));
        auto data = opened->Read(name);
        ASSERT_FALSE(data.ok());
        EXPECT_NE(data.error().find("no entry named"), std::string::npos) << data.error();
    }
    EXPECT_TRUE(opened->Contains("empty"));
}

// Writes the value low byte first, as zip headers store it. It overwrites in place, so four bytes
// must exist from the given offset on.
void PutU32(Bytes& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + static_cast<size_t>(i)] = static_cast<uint8_t>(value >> (8 * i));
}

TEST(PackedArchive, OversizedEntryIsRefusedBeforeReading) {
    // Claim 64 MiB + 1 in both headers; the data behind it is tiny.
    Bytes archive = Pack({{"big", ToBytes("small really")}});
    // Counts back from the end: 22 bytes of end record, then the one directory entry with 46 fixed
    // bytes, 3 for the name "big" and 11 for the AES extra field.
    const size_t central = archive.size() - 22 - (46 + 3 + 11);
    const uint32_t claimed = static_cast<uint32_t>(PackedArchive::kMaxEntryBytes + 1);
    // The uncompressed size is at offset 22 of the local header, which starts the archive, and at
    // offset 24 of the directory entry. Both are changed so that the two still agree.
    PutU32(archive, 22, claimed);
    PutU32(archive, central + 24, claimed);
    auto opened = PackedArchive::Open(archive, kPassword);
    ASSERT_TRUE(opened.ok()) << opened.error();
    auto data = opened->Read("big");
    ASSERT_FALSE(data.ok());
    EXPECT_NE(data.error().find("too large"), std::string::npos) << data.error();

    // The writer keeps the same limit, so it can't make an entry that the reader would refuse. One
    // byte over is enough.
    PackedEntry huge{"huge", Bytes(PackedArchive::kMaxEntryBytes + 1)};
    EXPECT_FALSE(WritePackedArchive({huge}, kPassword).ok());
}

TEST(PackedArchive, WriterRefusesBadEntries) {
    struct Case {
        std::vector<PackedEntry> entries;
        std::string password, reason;
    };
    // Empty contents are allowed, as the sample entries show, so each row fails only for the
    // reason it names. The last three cover a parent step, an absolute path and an empty path
    // segment.
    const std::vector<Case> cases = {
        {{}, kPassword, "nothing to pack"},
        {{{"a", {}}}, "", "password is empty"},
        {{{"a", {}}}, std::string("p\0q", 3), "NUL"},
        {{{"a", {}}, {"a", {}}}, kPassword, "appears twice"},
        {{{"../a", {}}}, kPassword, "safe relative path"},
        {{{"/etc/a", {}}}, kPassword, "safe relative path"},
        {{{"a//b", {}}}, kPassword, "safe relative path"},
    };
    for (const Case& c : cases) {
        auto packed = WritePackedArchive(c.entries, c.password);
        ASSERT_FALSE(packed.ok()) << c.reason;
        EXPECT_NE(packed.error().find(c.reason), std::string::npos) << packed.error();
    }
}

// An archive written by libzip itself, to show the reader takes any standard AES zip, and refuses
// entries that are not AES-256.
Bytes LibzipArchive(const std::string& name, const std::string& text, uint16_t method, const char* password) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    // Closing the archive releases its reference to the buffer. The extra one taken here keeps the
    // written bytes alive to be read afterwards.
    zip_source_keep(buffer);
    zip_t* za = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    // The last argument, 0, tells libzip not to free the text. It reads the text only when the
    // archive is closed, so the string must live until then.
    zip_source_t* data = zip_source_buffer(za, text.data(), text.size(), 0);
    const zip_int64_t index = zip_file_add(za, name.c_str(), data, 0);
    if (method != ZIP_EM_NONE)
        zip_file_set_encryption(za, static_cast<zip_uint64_t>(index), method, password);
    // Compression, encryption and writing happen in this call; before it the buffer holds no
    // archive.
    EXPECT_EQ(zip_close(za), 0);
    zip_stat_t st;
    // The size is known only now, and it sets how much is read back.
    zip_source_stat(buffer, &st);
    Bytes out(st.size);
    zip_source_open(buffer);
    EXPECT_EQ(zip_source_read(buffer, out.data(), out.size()), static_cast<zip_int64_t>(out.size()));
    zip_source_close(buffer);
    zip_source_free(buffer);
    zip_error_fini(&error);
    return out;
}

TEST(PackedArchive, ReadsStandardAesArchivesOnly) {
    const std::string text = "made by the zip library itself";
    auto aes =
        PackedArchive::Open(LibzipArchive("x.txt", text, ZIP_EM_AES_256, kPassword.c_str()), kPassword);
    ASSERT_TRUE(aes.ok()) << aes.error();
    auto data = aes->ReadText("x.txt");
    ASSERT_TRUE(data.ok()) << data.error();
    EXPECT_EQ(data.value(), text);

    for (uint16_t method : {static_cast<uint16_t>(ZIP_EM_NONE), static_cast<uint16_t>(ZIP_EM_AES_128)}) {
        auto other = PackedArchive::Open(LibzipArchive("x.txt", text, method, kPassword.c_str()), kPassword);
        // A plain or AES-128 archive still opens. The encryption is checked for each entry, so the
        // refusal comes from Read.
        ASSERT_TRUE(other.ok()) << other.error();
        auto refused = other->Read("x.txt");
        ASSERT_FALSE(refused.ok()) << method;
        EXPECT_NE(refused.error().find("not AES-256"), std::string::npos) << refused.error();
    }
}

TEST(PackedArchive, BuildTimeFixtureOpensWithTheDecodedSetting) {
    // Made at build time by threematch_pack through threematch_pack_archive() (tools/packer).
    const auto archivePath = std::filesystem::path(THREEMATCH_ASSET_OUT) / "test" / "hello.zip";
    const std::string archive = enginetest::ReadFile(archivePath);
    ASSERT_FALSE(archive.empty()) << archivePath << " was not built (target engine_test_assets)";
    // Takes the whole path from the hex setting to the file's text, so the build's packer and this
    // decoder must agree on the password.
    const auto password = engine::DecodeHexUtf16Password("68268050128afba97039fc604e17");
    ASSERT_TRUE(password.ok());

    auto opened = PackedArchive::Open(ToBytes(archive), password.value());
    ASSERT_TRUE(opened.ok()) << opened.error();
    // The packed name must be the bare file name, without the fixture's folders.
    EXPECT_EQ(opened->EntryNames(), std::vector<std::string>{"hello.txt"});
    auto text = opened->ReadText("hello.txt");
    ASSERT_TRUE(text.ok()) << text.error();
    EXPECT_EQ(text.value(), enginetest::ReadFile(std::filesystem::path(THREEMATCH_TEST_FIXTURES) /
                                                 "engine/packed/hello.txt"));
}

}  // namespace
