/*
 * Checks how packed text resources are opened and how files are written and read, using archives
 * packed in memory and files in a scratch folder. Both suite names are aliases of StoreTest, so a
 * test starts with no mounts, reset statics and an empty asset folder; a resource it wants has to
 * be mounted, or the root pointed elsewhere. A password travels in two forms: packing takes the
 * plain text, while unpacking takes hexadecimal UTF-16LE, normally loaded from
 * config/resources.json. The two tests of the shipped setting work on real files instead.
 */
#include "foundation/store/ZipManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/resource/HexPassword.h"
#include "engine/resource/PackedArchiveWriter.h"
#include "foundation/store/JFileMgr.h"
#include "foundation/store/StoreTestFixture.h"

namespace {

using ZipManagerTest = StoreTest;

// Nothing is mounted here, so the mapping has to work on the name alone, whether or not the
// archive exists.
TEST_F(ZipManagerTest, ResourcePathsMapToZipFiles) {
    EXPECT_EQ(ZipManager::ArchiveFile("Table/Text"), "Table/Text.zip");
    EXPECT_EQ(ZipManager::ArchiveFile("Data/Stage/12"), "Data/Stage/12.zip");
}

TEST_F(ZipManagerTest, HexSettingDecodesToThePassword) {
    // "Ab" in UTF-16LE is 41 00 62 00: four digits a character.
    const std::vector<uint8_t> archive = Pack({{"t.txt", Bytes("text")}}, "Ab");
    // Nine digits, 410062001, lose the last one and leave 4100 6200, which is "Ab". Seven digits,
    // 4100620, lose one too, but the six left are one and a half characters. 41006300 and 4100 are
    // well formed yet spell "Ac" and "A", so they fail as wrong passwords.
    const struct {
        const char* hex;
        bool opens;
    } cases[] = {
        {"41006200", true},  {"410062001", true},  // an odd last digit is ignored
        {"4100620", false},                        // half a character
        {"41006300", false}, {"4100", false},     {"41006x00", false}, {"", false},
    };
    for (const auto& c : cases) {
        ZipManager::TextResult r = ZipManager::UnZipText(archive, c.hex);
        EXPECT_EQ(r.ok(), c.opens) << c.hex << ": " << r.error;
        if (c.opens)
            EXPECT_EQ(r.text, "text");
        else
            EXPECT_FALSE(r.error.empty()) << c.hex;
    }
}

TEST_F(ZipManagerTest, UnZipTextGivesTheFirstEntryWithoutItsByteOrderMark) {
    const std::string hex = engine::EncodeHexUtf16Password("pw").value();
    // The literal is split after \xBF because a hex escape takes in every hex digit that follows,
    // and the "a" of the text would become part of it.
    const std::vector<uint8_t> archive = Pack({{"first.txt", Bytes("\xEF\xBB\xBF"
                                                                   "a|b\n")},
                                               {"second.txt", Bytes("second")}},
                                              "pw");
    EXPECT_EQ(ZipManager::UnZipText(archive, hex).text, "a|b\n");
    // An archive with no entry: only the end-of-central-directory record.
    std::vector<uint8_t> noEntry{'P', 'K', 5, 6};
    // Such a record is 22 bytes long without a comment: the four signature bytes, then 18 zeros
    // that set the entry counts and the comment length to 0.
    noEntry.resize(22, 0);
    const ZipManager::TextResult empty = ZipManager::UnZipText(noEntry, hex);
    EXPECT_TRUE(empty.missing()) << empty.error;
    const ZipManager::TextResult garbage = ZipManager::UnZipText(Bytes("not a zip at all"), hex);
    EXPECT_FALSE(garbage.ok());
    EXPECT_FALSE(garbage.error.empty());
}

// No call to LoadPasswordSetting() comes first, so LoadResourceText has to fetch the setting by
// itself.
TEST_F(ZipManagerTest, LoadResourceTextUsesThePasswordSetting) {
    const std::string hex = engine::EncodeHexUtf16Password("pw").value();
    engine::Resources::MountText("config/resources.json", "{\"zipPasswordHex\": \"" + hex + "\"}");
    engine::Resources::Mount("Table/Text.zip", Pack({{"Text.txt", Bytes("1|hello")}}, "pw"));
    EXPECT_EQ(ZipManager::LoadResourceText("Table/Text").text, "1|hello");
    // An absent archive is reported as missing, while one that is there but can't be read gives an
    // error with its path. That message must not contain the hex setting, since it would give the
    // password away.
    EXPECT_TRUE(ZipManager::LoadResourceText("Table/None").missing());
    engine::Resources::Mount("Table/Bad.zip", Bytes("bad"));
    const ZipManager::TextResult bad = ZipManager::LoadResourceText("Table/Bad");
    EXPECT_NE(bad.error.find("Table/Bad.zip"), std::string::npos) << bad.error;
    EXPECT_EQ(bad.error.find(hex), std::string::npos) << "setting in message";
}

TEST_F(ZipManagerTest, PasswordSettingErrorsNameFileAndField) {
    // Nothing is mounted yet, so this is the case of an absent file. The call returns its error as
    // text, and an empty string means success.
    EXPECT_NE(ZipManager::LoadPasswordSetting().find("config/resources.json"), std::string::npos);
    const struct {
        const char* json;
        const char* problem;
    } cases[] = {
        {"{}", "missing"},
        {R"({"zipPasswordHex": 12})", "text"},
        {R"({"zipPasswordHex": ""})", "empty"},
        {R"({"zipPasswordHex": "zz00"})", "hexadecimal"},
        {"[1]", "object"},
    };
    // Each pass mounts over the same path and expects the problem of the new text, so the file
    // must be read again on every call.
    for (const auto& c : cases) {
        engine::Resources::MountText("config/resources.json", c.json);
        const std::string error = ZipManager::LoadPasswordSetting();
        EXPECT_NE(error.find("config/resources.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.problem), std::string::npos) << error;
    }
    // Without a setting a packed resource fails with the reason rather than opening.
    ZipManager::ResetStatics();
    // The "[1]" of the last case is still mounted, so loading on demand finds no usable password
    // either.
    engine::Resources::Mount("Table/Text.zip", Pack({{"Text.txt", Bytes("x")}}, "pw"));
    EXPECT_NE(ZipManager::LoadResourceText("Table/Text").error.find("password"), std::string::npos);
}

TEST_F(ZipManagerTest, ShippedSettingDecodes) {
    std::ifstream in(std::string(THREEMATCH_SOURCE_DIR) + "/assets/config/resources.json");
    ASSERT_TRUE(in);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    engine::Resources::MountText("config/resources.json", text);
    ASSERT_EQ(ZipManager::LoadPasswordSetting(), "");
    const std::string& hex = ZipManager::PasswordSetting();
    // Decoding ignores an odd last digit, so a stray one in the shipped file would go unnoticed
    // without this check.
    EXPECT_EQ(hex.size() % 4, 0u);
    auto password = engine::DecodeHexUtf16Password(hex);
    ASSERT_TRUE(password) << password.error();
    EXPECT_GE(password->size(), 12u);
}

// The build packs with the setting it reads from the same file (config/ZipPassword.cmake).
TEST_F(ZipManagerTest, BuiltArchivesOpenWithTheShippedSetting) {
    const std::filesystem::path built = std::filesystem::path(THREEMATCH_ASSET_OUT);
    if (!std::filesystem::exists(built / "Table/Text.zip") ||
        !std::filesystem::exists(built / "config/resources.json"))
        GTEST_SKIP() << "no built table archive";
    const std::filesystem::path previous = engine::Resources::Root();
    engine::Resources::SetRoot(built);
    const ZipManager::TextResult text = ZipManager::LoadResourceText("Table/Text");
    // The root goes back before the assertions, because a failed ASSERT_TRUE leaves the test at
    // once.
    engine::Resources::SetRoot(previous);
    ASSERT_TRUE(text.ok()) << text.error;
    EXPECT_FALSE(text.text->empty());
}

TEST_F(ZipManagerTest, ZipWritesAOneFileArchive) {
    const std::string source = (dir() / "MysteryData.txt").string();
    // File_Create_String puts a byte order mark in front, so the mark is packed too, and UnZipText
    // drops it before the comparison below.
    ASSERT_TRUE(JFileMgr::File_Create_String(source, "{\"a\":1}"));
    const std::string zip = (dir() / "out.zip").string();
    // This runs before the successful call, while out.zip can't exist yet; a missing source must
    // not leave an archive behind.
    EXPECT_FALSE(ZipManager::Zip((dir() / "none.txt").string(), zip, "pw"));
    EXPECT_FALSE(JFileMgr::File_Exist(zip));
    ASSERT_TRUE(ZipManager::Zip(source, zip, "pw"));
    auto bytes = JFileMgr::File_Read_Bytes(zip);
    ASSERT_TRUE(bytes);
    const ZipManager::TextResult r =
        ZipManager::UnZipText(*bytes, engine::EncodeHexUtf16Password("pw").value());
    EXPECT_EQ(r.text, "{\"a\":1}") << r.error;
}

using JFileMgrTest = StoreTest;

TEST_F(JFileMgrTest, BackslashesBecomeSlashes) {
    EXPECT_EQ(JFileMgr::NormalizePath("Assets\\Data\\Stage/A\\1.txt"), "Assets/Data/Stage/A/1.txt");
    std::string folder = dir().string() + "\\sub\\deeper";
    EXPECT_FALSE(JFileMgr::Directory_Exist(folder));
    ASSERT_TRUE(JFileMgr::Directory_Create(folder));
    // Asking the file system with separate path parts proves there are two nested folders, not one
    // folder with backslashes in its name.
    EXPECT_TRUE(std::filesystem::is_directory(dir() / "sub" / "deeper"));
    const std::string file = folder + "\\f.txt";
    ASSERT_TRUE(JFileMgr::File_Create_String(file, "hello"));
    EXPECT_TRUE(std::filesystem::exists(dir() / "sub/deeper/f.txt"));
    EXPECT_TRUE(JFileMgr::File_Exist(file));
}

TEST_F(JFileMgrTest, TextFilesCarryAByteOrderMarkThatReadingSkips) {
    const std::string file = (dir() / "t.txt").string();
    ASSERT_TRUE(JFileMgr::File_Create_String(file, "long text"));
    // The second text is shorter on purpose: written over "long text" without truncation, it would
    // read back as "shorttext".
    ASSERT_TRUE(JFileMgr::File_Create_String(file, "short"));  // replaces, no leftovers
    EXPECT_EQ(JFileMgr::File_Read_Bytes(file), Bytes("\xEF\xBB\xBF"
                                                     "short"));
    EXPECT_EQ(JFileMgr::File_Read_String(file), "short");
    const std::vector<uint8_t> raw = Bytes("no mark");
    // File_Create writes the bytes as given, so this file has no mark and reading must not cut its
    // first three characters.
    ASSERT_TRUE(JFileMgr::File_Create(file, raw));
    EXPECT_EQ(JFileMgr::File_Read_String(file), "no mark");
}

TEST_F(JFileMgrTest, FailuresAreReported) {
    std::string error;
    const std::string none = (dir() / "none.txt").string();
    EXPECT_FALSE(JFileMgr::File_Read_String(none, &error));
    EXPECT_NE(error.find("none.txt"), std::string::npos);
    // Deleting a file that isn't there counts as a failure, not as work already done.
    EXPECT_FALSE(JFileMgr::File_Delete(none, &error));
    EXPECT_FALSE(JFileMgr::File_Move(none, (dir() / "x.txt").string(), &error));
    // Missing parent folders are not created on the way; Directory_Create has to be called first.
    EXPECT_FALSE(JFileMgr::File_Create_String((dir() / "no/such/folder/f.txt").string(), "x", &error));
    EXPECT_FALSE(error.empty());

    const std::string a = (dir() / "a.txt").string();
    const std::string b = (dir() / "b.txt").string();
    ASSERT_TRUE(JFileMgr::File_Create_String(a, "x"));
    ASSERT_TRUE(JFileMgr::File_Move(a, b));
    EXPECT_FALSE(JFileMgr::File_Exist(a));
    ASSERT_TRUE(JFileMgr::File_Delete(b));
    EXPECT_FALSE(JFileMgr::File_Exist(b));
}

}  // namespace
