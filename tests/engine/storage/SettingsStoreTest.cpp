/*
 * Exercises SettingsStore on a real folder: values pass through a JSON file and back, damaged
 * files are set aside, and a failed save keeps the change in memory for the next attempt. Tests
 * usually change one store, call Flush, and look at the result through a second store on the same
 * folder, since the first could answer from its own memory. Save failures are forced through a
 * static switch in AtomicFile that the fixture resets. The last test needs no folder and sets
 * environment variables instead.
 */
#include "engine/storage/SettingsStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cfloat>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/LogCapture.h"
#include "engine/storage/ScratchDir.h"

namespace {

using engine::AtomicFile;
using engine::SettingsStore;
using enginetest::ReadFile;
using enginetest::WriteFile;

class SettingsStoreTest : public ::testing::Test {
  protected:
    // The forced failure is static state, so a test that ended early would otherwise break the
    // saves of later tests.
    void TearDown() override { AtomicFile::FailStepForTests(std::nullopt); }

    // The fixture does not create this folder; the store has to.
    std::filesystem::path Dir() const { return m_scratch / "data"; }
    std::filesystem::path File() const { return Dir() / SettingsStore::kFileName; }
    // What a fresh process would read.
    std::string Reread(std::string_view key) const {
        // The marker differs from the values stored here, so an absent key is told apart from one
        // that holds an empty string.
        return SettingsStore(Dir()).GetString(key, "<missing>");
    }

    enginetest::ScratchDir m_scratch;
};

TEST_F(SettingsStoreTest, ValuesSurviveFlushAndReopen) {
    // These need care in JSON: quotes, backslashes, control characters, multi-byte text and an
    // empty key. The empty value must come back as present, not as missing.
    const std::vector<std::pair<std::string, std::string>> values = {
        {"plain", "value"},
        {"empty", ""},
        {"quotes", "a \"b\" \\c"},
        {"lines", "one\ntwo\r\n\tthree"},
        {"\u00fcnicode", "\u65e5\u672c \U0001F600"},
        {"", "empty key"},
    };
    {
        SettingsStore store(Dir());
        for (const auto& [k, v] : values)
            store.SetString(k, v);
        store.SetInt("coins", -1250);
        store.SetFloat("volume", 0.1f);
        ASSERT_TRUE(store.Flush());
    }
    SettingsStore store(Dir());
    for (const auto& [k, v] : values) {
        EXPECT_TRUE(store.HasKey(k)) << k;
        EXPECT_EQ(store.GetString(k, "<missing>"), v) << k;
    }
    EXPECT_EQ(store.GetInt("coins", 0), -1250);
    // Compared exactly, so the saved text must parse back to the very same float.
    EXPECT_EQ(store.GetFloat("volume", 0), 0.1f);
    EXPECT_FALSE(store.HasKey("never set"));
    EXPECT_EQ(store.GetString("never set", "fallback"), "fallback");

    // The file is a plain JSON object of strings.
    const auto doc = nlohmann::json::parse(ReadFile(File()));
    ASSERT_TRUE(doc.is_object());
    EXPECT_EQ(doc.at("coins"), "-1250");
}

TEST_F(SettingsStoreTest, DeletionsArePersisted) {
    SettingsStore store(Dir());
    store.SetString("a", "1");
    store.SetString("b", "2");
    ASSERT_TRUE(store.Flush());
    // "a" is already in the file, so the next flush has to take it out, not merely leave it
    // unwritten.
    store.DeleteKey("a");
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(Reread("a"), "<missing>");
    EXPECT_EQ(Reread("b"), "2");
    store.DeleteAll();
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(Reread("b"), "<missing>");
}

TEST_F(SettingsStoreTest, NumbersReadBackOrFallBack) {
    SettingsStore store(Dir());
    struct IntCase {
        std::string text;
        int expected;
    };
    // 99 is the fallback, so it marks text that must be refused as a whole: "12abc" does not yield
    // 12, and a leading space or plus sign is not skipped. 2147483647 is the largest 32-bit int,
    // while 99999999999 does not fit.
    const std::vector<IntCase> ints = {{"12", 12},  {"-7", -7},    {"2147483647", 2147483647},
                                       {" 12", 99}, {"12abc", 99}, {"99999999999", 99},
                                       {"", 99},    {"1.5", 99},   {"+3", 99}};
    for (const auto& c : ints) {
        store.SetString("n", c.text);
        EXPECT_EQ(store.GetInt("n", 99), c.expected) << "'" << c.text << "'";
    }
    struct FloatCase {
        std::string text;
        float expected;
    };
    // Exponents are accepted when reading, although SetFloat does not write them. "nan" and "inf"
    // are forms that standard parsers take as floats, yet here they must give the fallback.
    const std::vector<FloatCase> floats = {{"1.25", 1.25f}, {"-0.5", -0.5f}, {"1e3", 1000.0f}, {"abc", 9.0f},
                                           {"nan", 9.0f},   {"inf", 9.0f},   {"1.0x", 9.0f},   {"", 9.0f}};
    for (const auto& c : floats) {
        store.SetString("f", c.text);
        EXPECT_EQ(store.GetFloat("f", 9.0f), c.expected) << "'" << c.text << "'";
    }
    for (float value : {0.1f, 1e-7f, FLT_MAX, -FLT_MIN, 123456.789f, 0.0f}) {
        store.SetFloat("f", value);
        EXPECT_EQ(store.GetFloat("f", 9.0f), value) << store.GetString("f");
        // FLT_MAX therefore becomes a number of 39 digits instead of 3.4028235e+38.
        EXPECT_EQ(store.GetString("f").find('e'), std::string::npos) << "decimal text expected";
    }
    // Stored first so the outcomes differ: 2 means infinity was refused and the old value kept, 9
    // would mean the value had been lost.
    store.SetFloat("f", 2.0f);
    store.SetFloat("f", std::numeric_limits<float>::infinity());  // refused, keeps the old value
    EXPECT_EQ(store.GetFloat("f", 9.0f), 2.0f);
}

TEST_F(SettingsStoreTest, FailedSaveLeavesThePreviousFile) {
    struct Case {
        AtomicFile::Step step;
        bool newFileInPlace;  // only a failure after the rename may leave the new file
    };
    // The cases follow the order of a save. Up to and including the rename, a failure must leave
    // the old file untouched; SyncFolder fails when the new file already has its final name.
    const std::vector<Case> cases = {{AtomicFile::Step::Create, false},
                                     {AtomicFile::Step::Write, false},
                                     {AtomicFile::Step::Sync, false},
                                     {AtomicFile::Step::Rename, false},
                                     {AtomicFile::Step::SyncFolder, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.step));
        // Each case starts from an empty folder, so nothing left by the previous step can affect
        // it.
        std::filesystem::remove_all(Dir());
        SettingsStore store(Dir());
        store.SetString("k", "old");
        store.SetString("padding", std::string(10000, 'x'));
        ASSERT_TRUE(store.Flush());
        const std::string before = ReadFile(File());

        store.SetString("k", "new");
        AtomicFile::FailStepForTests(c.step);
        {
            enginetest::LogCapture log;
            EXPECT_FALSE(store.Flush());
            EXPECT_TRUE(log.Logged("save failed"));
        }
        AtomicFile::FailStepForTests(std::nullopt);

        // Read through a new store, because this one holds "new" in memory whichever file is on
        // disk.
        EXPECT_EQ(Reread("k"), c.newFileInPlace ? "new" : "old");
        if (!c.newFileInPlace) {
            EXPECT_EQ(ReadFile(File()), before);
        }
        // A failed save must also clean up its temporary file, whichever step failed.
        EXPECT_FALSE(std::filesystem::exists(AtomicFile::TempPathFor(File())));
        // Holds for SyncFolder too: the new file can be read, but Flush reported failure, so the
        // change still counts as unsaved.
        EXPECT_TRUE(store.HasUnsavedChanges());

        // The change was kept in memory, so the next flush saves it.
        ASSERT_TRUE(store.Flush());
        EXPECT_EQ(Reread("k"), "new");
    }
}

TEST_F(SettingsStoreTest, CrashDuringSaveLeavesThePreviousFile) {
    {
        SettingsStore store(Dir());
        store.SetString("k", "old");
        ASSERT_TRUE(store.Flush());
    }
    // The process died after writing part of the temporary file.
    WriteFile(AtomicFile::TempPathFor(File()), "{\n  \"k\": \"ne");
    SettingsStore store(Dir());
    // The leftover temporary file must not be taken for the settings, nor stop the real file from
    // loading.
    EXPECT_EQ(store.GetString("k"), "old");
    store.SetString("k", "new");
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(Reread("k"), "new");
    // The next save has to cope with the existing leftover, and nothing remains under that name
    // afterwards.
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::TempPathFor(File())));
}

TEST_F(SettingsStoreTest, CorruptFileIsKeptAsideAndTheStoreStartsEmpty) {
    // The array and the bare string are valid JSON but not an object, so they count as corrupt as
    // well. The last entry gives its length explicitly, since the string would otherwise end at
    // the embedded zero.
    const std::vector<std::string> corrupt = {"",
                                              "{\"k\": \"v\"",
                                              "[\"k\", \"v\"]",
                                              "\"just text\"",
                                              "\xff\xfe{}",
                                              std::string("{\"k\"\0: 1}", 10)};
    for (const std::string& bytes : corrupt) {
        // Also removes the copy from the previous round; with that still there, the new copy would
        // get a numbered name.
        std::filesystem::remove_all(Dir());
        WriteFile(File(), bytes);
        // Must exist before the store, whose constructor loads the file and reports the problem.
        enginetest::LogCapture log;
        SettingsStore store(Dir());
        EXPECT_TRUE(log.Logged("unusable")) << bytes;
        EXPECT_FALSE(store.HasKey("k"));
        std::filesystem::path copy = File();
        // += appends to the file name itself, where / would add a path component; the result is
        // settings.json.corrupt.
        copy += ".corrupt";
        EXPECT_EQ(ReadFile(copy), bytes);
        store.SetString("k", "fresh");
        ASSERT_TRUE(store.Flush());
        EXPECT_EQ(Reread("k"), "fresh");
    }
}

TEST_F(SettingsStoreTest, SecondCorruptFileDoesNotOverwriteTheFirstCopy) {
    WriteFile(File(), "first bad");
    { SettingsStore store(Dir()); }
    // The first copy already has the plain name, so this one must be given a number.
    WriteFile(File(), "second bad");
    { SettingsStore store(Dir()); }
    EXPECT_EQ(ReadFile(Dir() / "settings.json.corrupt"), "first bad");
    EXPECT_EQ(ReadFile(Dir() / "settings.json.corrupt.1"), "second bad");
}

TEST_F(SettingsStoreTest, NonTextValuesAreKeptAsTheirJsonText) {
    WriteFile(File(), R"({"n": 5, "b": true, "s": "x", "o": {"a": 1}})");
    SettingsStore store(Dir());
    EXPECT_EQ(store.GetInt("n", 0), 5);
    EXPECT_EQ(store.GetString("b"), "true");
    EXPECT_EQ(store.GetString("s"), "x");
    // The space after the colon is gone: the nested object is written out again in compact form,
    // not copied from the file.
    EXPECT_EQ(store.GetString("o"), R"({"a":1})");
    // Values of other types do not make a file corrupt as long as the top level is an object.
    EXPECT_FALSE(std::filesystem::exists(Dir() / "settings.json.corrupt"));
}

TEST_F(SettingsStoreTest, InvalidUtf8IsRefusedAndDoesNotBlockSaving) {
    SettingsStore store(Dir());
    enginetest::LogCapture log;
    // 0xC3 opens a two-byte sequence, but 0x28 is no continuation byte. 0xFF in the key below
    // cannot occur in UTF-8 at all.
    store.SetString("bad", "\xc3\x28");
    store.SetString("\xff", "bad key");
    EXPECT_EQ(log.errors().size(), 2u);
    EXPECT_FALSE(store.HasKey("bad"));
    store.SetString("good", "1");
    // The JSON library's dump throws on invalid UTF-8 by default, so one bad string let into the
    // store could stop the good values from being saved.
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(Reread("good"), "1");
}

TEST_F(SettingsStoreTest, DataFolderIsCreatedPrivate) {
    // None of these three levels exists yet, so Open has to create the whole chain.
    const auto nested = m_scratch / "a" / "b" / "threematch";
    SettingsStore store;
    ASSERT_TRUE(store.Open(nested));
    EXPECT_EQ(store.DataDir(), nested);
    EXPECT_EQ(store.FilePath(), nested / "settings.json");
    struct stat info {};
    ASSERT_EQ(::stat(nested.c_str(), &info), 0);
    // The mask 0777 drops the file type bits that st_mode also carries; 0700 leaves access to the
    // owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    store.SetString("k", "v");
    ASSERT_TRUE(store.Flush());
    ASSERT_EQ(::stat(store.FilePath().c_str(), &info), 0);
    // 0077 selects the group and other bits, so the owner's own bits are left open here.
    EXPECT_EQ(info.st_mode & 0077, 0u);  // nobody else reads the player's data
}

TEST_F(SettingsStoreTest, FolderRemovedWhileRunningIsMadeAgain) {
    SettingsStore store(Dir());
    // Removed after the store has opened, so Flush cannot rely on the folder made at that time.
    std::filesystem::remove_all(Dir());
    store.SetString("k", "v");
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(Reread("k"), "v");
}

TEST_F(SettingsStoreTest, UnusableFolderFailsToFlush) {
    // A regular file stands where a parent folder is needed, so creating the folder fails even for
    // a user whom permissions would not stop.
    WriteFile(m_scratch / "plainfile", "x");
    enginetest::LogCapture log;
    SettingsStore store;
    EXPECT_FALSE(store.Open(m_scratch / "plainfile" / "data"));
    store.SetString("k", "still works in memory");
    EXPECT_EQ(store.GetString("k"), "still works in memory");
    EXPECT_FALSE(store.Flush());
    EXPECT_FALSE(log.errors().empty());
}

// Sets an environment variable for one scope.
class EnvOverride {
  public:
    EnvOverride(const char* name, const char* value) : m_name(name) {
        // Copied into a string before the change, because the pointer from getenv may no longer be
        // valid after setenv.
        if (const char* old = std::getenv(name))
            m_old = old;
        // A null value removes the variable, which is not the same as setting it to empty text.
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    // An empty m_old means the variable was not set before, so it is removed again instead of
    // being left as empty text.
    ~EnvOverride() { m_old ? ::setenv(m_name, m_old->c_str(), 1) : ::unsetenv(m_name); }

  private:
    // Only the pointer is kept, so the name must outlive this object; the string literals used
    // below do.
    const char* m_name;
    std::optional<std::string> m_old;
};

TEST(SettingsStoreDefaults, DataDirFollowsXdgThenHome) {
    {
        EnvOverride xdg("XDG_DATA_HOME", "/xdg/data");
        // Set as well, to show that XDG_DATA_HOME wins when both are usable.
        EnvOverride home("HOME", "/home/player");
        EXPECT_EQ(SettingsStore::DefaultDataDir(), "/xdg/data/threematch");
    }
    // Unset, empty and relative values must all fall through to HOME. The cast gives the null the
    // same type as the literals, without which the list's element type could not be deduced.
    for (const char* xdgValue : {static_cast<const char*>(nullptr), "", "relative/dir"}) {
        EnvOverride xdg("XDG_DATA_HOME", xdgValue);
        EnvOverride home("HOME", "/home/player");
        EXPECT_EQ(SettingsStore::DefaultDataDir(), "/home/player/.local/share/threematch")
            << (xdgValue ? xdgValue : "unset");
    }
}

}  // namespace
