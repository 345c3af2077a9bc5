/*
 * DataManager is tested here as the layer that turns records into JSON text and back, over player
 * preferences, plain files and mounted resources. A small Probe record stands for the callers'
 * types, and the fixture sets the archive password and the stage folder that the calls share.
 * Loads give an empty result on failure, and the tests separate a record that is absent from one
 * that is damaged. Depending on the call, the reason for damage arrives in an error string, in the
 * log, or in both.
 */
#include "foundation/store/DataManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/resource/HexPassword.h"
#include "engine/resource/PackedArchiveWriter.h"
#include "foundation/store/JFileMgr.h"
#include "foundation/store/StoreTestFixture.h"

namespace {

// A record as the higher layers write theirs (stages, odds tables).
struct Probe {
    int moves = 0;
    std::string name;
    bool operator==(const Probe&) const = default;
};
// nlohmann::json finds this function and from_json by argument-dependent lookup, so both have to
// stay in the namespace of Probe.
void to_json(nlohmann::json& j, const Probe& p) {
    j = {{"moves", p.moves}, {"name", p.name}};
}
// "moves" is required: at() throws when it is absent. "name" may be missing and then reads as
// empty.
void from_json(const nlohmann::json& j, Probe& p) {
    j.at("moves").get_to(p.moves);
    p.name = j.value("name", "");
}

constexpr const char* kPassword = "Zip pass \xED\x95\x9C";  // not ASCII on purpose

// Packed with the password of the setting in use.
std::vector<uint8_t> PackGame(const std::vector<engine::PackedEntry>& entries) {
    return Pack(entries, kPassword);
}

class DataManagerTest : public StoreTest {
  protected:
    // The password setting takes the hex form of the UTF-16 text, while Pack() takes the plain
    // text. Path_Stage needs its closing slash, because set letters and file names are appended
    // directly, as in "B/12.txt".
    void SetUp() override {
        StoreTest::SetUp();
        ZipManager::SetPasswordSetting(engine::EncodeHexUtf16Password(kPassword).value());
        DataManager::Path_Stage = (dir() / "Assets/Data/Stage/").string();
    }
    // Log lines of the gate while it is switched on.
    std::vector<std::string> CaptureErrors(const std::function<void()>& f) {
        // The sink writes into this local list by reference, so the previous sink is put back
        // before the function returns.
        std::vector<std::string> lines;
        Util::Debug::bLogError = true;
        auto previous =
            engine::EngineLog::SetSink([&](engine::LogLevel, std::string_view m) { lines.emplace_back(m); });
        f();
        engine::EngineLog::SetSink(previous);
        Util::Debug::bLogError = false;
        return lines;
    }
};

TEST_F(DataManagerTest, SerializeIsCompactAndReadsBack) {
    const Probe p{30, "a \"quoted\" name"};
    const std::string text = DataManager::Serialize(p);
    // The members come out in alphabetical order because nlohmann::json keeps object keys sorted,
    // whatever order to_json uses.
    EXPECT_EQ(text, R"({"moves":30,"name":"a \"quoted\" name"})");
    EXPECT_EQ(DataManager::Deserialize<Probe>(text), p);
    std::string error;
    // The text is valid JSON without the required member, so the message has to name "moves". The
    // next text fails earlier, in the parser.
    EXPECT_FALSE(DataManager::Deserialize<Probe>("{\"name\":1}", &error));
    EXPECT_NE(error.find("moves"), std::string::npos) << error;
    EXPECT_FALSE(DataManager::Deserialize<Probe>("{", &error));
    EXPECT_FALSE(error.empty());
}

TEST_F(DataManagerTest, PlayerPrefsRecords) {
    DataManager::SaveToPlayerPrefs("LogDataSave", Probe{3, "x"});
    EXPECT_FALSE(std::filesystem::exists(store().FilePath()));  // stored, not flushed
    EXPECT_EQ(DataManager::LoadFromPlayerPrefs<Probe>("LogDataSave"), (Probe{3, "x"}));
    EXPECT_FALSE(DataManager::LoadFromPlayerPrefs<Probe>("missing"));
    // "-1" parses as JSON but stands for no record.
    SecurityPlayerPrefs::SetString("minus", "-1");
    EXPECT_FALSE(DataManager::LoadFromPlayerPrefs<Probe>("minus"));
    SecurityPlayerPrefs::SetString("bad", "{\"moves\":\"many\"}");
    std::string error;
    std::vector<std::string> lines =
        CaptureErrors([&] { EXPECT_FALSE(DataManager::LoadFromPlayerPrefs<Probe>("bad", &error)); });
    EXPECT_FALSE(error.empty());
    ASSERT_EQ(lines.size(), 1u);
    // rfind with position 0 can only match at the start, so this tests the prefix and leaves the
    // rest of the message free.
    EXPECT_EQ(lines[0].rfind("error Load Data bad ", 0), 0u) << lines[0];
    // With the gate off (as shipped) nothing is written.
    lines.clear();
    auto previous =
        engine::EngineLog::SetSink([&](engine::LogLevel, std::string_view m) { lines.emplace_back(m); });
    EXPECT_FALSE(DataManager::LoadFromPlayerPrefs<Probe>("bad"));
    engine::EngineLog::SetSink(previous);
    EXPECT_TRUE(lines.empty());
}

TEST_F(DataManagerTest, StageFilesOfASet) {
    // The set number picks the folder letter: 0 is A, 1 is B, 2 is C. Only 26 letters exist, so -1
    // and 26 give no path.
    EXPECT_EQ(DataManager::StageFile(12, 1), DataManager::Path_Stage + "B/12.txt");
    EXPECT_EQ(DataManager::MysteryFile(0), DataManager::Path_Stage + "A/Item/MysteryData.txt");
    EXPECT_EQ(DataManager::TreeFile(2), DataManager::Path_Stage + "C/Item/S_TreeData.txt");
    EXPECT_FALSE(DataManager::StageFile(1, -1));
    EXPECT_FALSE(DataManager::StageFile(1, 26));

    ASSERT_TRUE(DataManager::SaveStage(12, Probe{25, "twelve"}, 1));
    // Binary mode keeps each byte as written, so the comparison covers the leading UTF-8 byte
    // order mark. LoadFromFile has to accept that mark, as the next load shows.
    std::ifstream in(*DataManager::StageFile(12, 1), std::ios::binary);
    const std::string file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(file,
              "\xEF\xBB\xBF"
              R"({"moves":25,"name":"twelve"})");
    EXPECT_EQ(DataManager::LoadFromFile<Probe>(*DataManager::StageFile(12, 1)), (Probe{25, "twelve"}));
    ASSERT_TRUE(DataManager::SaveMysteryData(Probe{1, "m"}, 0));
    ASSERT_TRUE(DataManager::SaveSTreeData(Probe{2, "t"}, 0));
    EXPECT_EQ(DataManager::LoadFromFile<Probe>(*DataManager::TreeFile(0)), (Probe{2, "t"}));

    std::string error;
    EXPECT_FALSE(DataManager::SaveStage(1, Probe{}, 30, &error));
    EXPECT_FALSE(error.empty());
    // A missing plain file is an error that names its path, unlike a missing packed resource,
    // which leaves the error empty.
    EXPECT_FALSE(DataManager::LoadFromFile<Probe>(DataManager::Path_Stage + "Z/1.txt", &error));
    EXPECT_NE(error.find("Z/1.txt"), std::string::npos) << error;
}

TEST_F(DataManagerTest, StagesComeFromTheOnePackedResourceWhateverTheSet) {
    engine::Resources::Mount("Data/Stage/57.zip", PackGame({{"57.txt", Bytes(R"({"moves":57})")}}));
    EXPECT_EQ(DataManager::LoadStage<Probe>(57, 0), (Probe{57, ""}));
    EXPECT_EQ(DataManager::LoadStage<Probe>(57, 3), (Probe{57, ""}));
    // The starting text shows that the call clears the string itself; an untouched string would
    // fail the check below.
    std::string error = "untouched";
    EXPECT_FALSE(DataManager::LoadStage<Probe>(58, 0, &error));
    EXPECT_EQ(error, "");  // missing, not an error
    engine::Resources::Mount("Data/Stage/Item/MysteryData.zip",
                             PackGame({{"MysteryData.txt", Bytes(R"({"moves":3})")}}));
    EXPECT_EQ(DataManager::LoadMysteryData<Probe>(1), (Probe{3, ""}));
}

TEST_F(DataManagerTest, PackedResourceFailuresReachTheCaller) {
    // Each archive breaks at a later step than the one before: opening the zip, decrypting the
    // entry, parsing the text, and converting JSON that lacks "moves".
    const struct {
        const char* what;
        std::vector<uint8_t> archive;
    } cases[] = {
        {"garbage", Bytes("PK not really a zip")},
        {"wrong password", Pack({{"57.txt", Bytes(R"({"moves":57})")}}, "other password")},
        {"not JSON", PackGame({{"57.txt", Bytes("moves: 57")}})},
        {"JSON of another record", PackGame({{"57.txt", Bytes(R"({"name":"x"})")}})},
    };
    for (const auto& c : cases) {
        engine::Resources::Mount("Data/Stage/57.zip", c.archive);
        std::string error;
        EXPECT_FALSE(DataManager::LoadStage<Probe>(57, 0, &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

TEST_F(DataManagerTest, TreeTableFailuresAreLoggedAndGiveNone) {
    // LoadSTreeData is called without an error string, so the log is the only place where a
    // damaged table shows up.
    std::vector<std::string> lines =
        CaptureErrors([] { EXPECT_FALSE(DataManager::LoadSTreeData<Probe>(0)); });
    EXPECT_TRUE(lines.empty());  // missing: silently none
    engine::Resources::Mount("Data/Stage/Item/S_TreeData.zip", Bytes("corrupt"));
    lines = CaptureErrors([] { EXPECT_FALSE(DataManager::LoadSTreeData<Probe>(0)); });
    EXPECT_EQ(lines, std::vector<std::string>{"S_TreeData.txt not exist"});
    // Mounting at the same path replaces the corrupt archive, and the next load reads it, so an
    // earlier failure is not remembered.
    engine::Resources::Mount("Data/Stage/Item/S_TreeData.zip",
                             PackGame({{"S_TreeData.txt", Bytes(R"({"moves":8})")}}));
    EXPECT_EQ(DataManager::LoadSTreeData<Probe>(0), (Probe{8, ""}));
}

TEST_F(DataManagerTest, PlainResources) {
    engine::Resources::MountText("Data/Plain.json", R"({"moves":4})");
    // The resource is mounted with its ".json" extension but loaded by the name without it.
    EXPECT_EQ(DataManager::LoadFromResource<Probe>("Data/Plain"), (Probe{4, ""}));
    EXPECT_FALSE(DataManager::LoadFromResource<Probe>("Data/None"));
}

}  // namespace
