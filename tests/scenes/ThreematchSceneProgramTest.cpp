#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "ScenesFixture.h"
#include "engine/backend/HeadlessBackend.h"

namespace scenestest {
namespace {

namespace fs = std::filesystem;

using enginetest::ReadFile;

// The game program beside a copy of the built assets in a temporary folder (the program reads the
// "assets" folder next to itself), so a test can change a settings file. Network time is off.
class ThreematchSceneProgramTest : public testing::Test {
  protected:
    void SetUp() override {
        std::error_code ec;
        const fs::path self = fs::read_symlink("/proc/self/exe", ec);
        const fs::path program = self.parent_path().parent_path() / "app" / "threematch";
        if (ec || !fs::exists(program))
            GTEST_SKIP() << "the game program is not built: " << program;
        bin = temp.path() / "bin";
        fs::create_directories(bin / "assets");
        fs::create_hard_link(program, bin / "threematch", ec);
        if (ec)
            fs::copy_file(program, bin / "threematch");
        for (const char* folder : {"Art", "Sound", "Table", "config"})
            fs::copy(fs::path(THREEMATCH_ASSET_OUT) / folder, bin / "assets" / folder,
                     fs::copy_options::recursive);
        WriteConfig("time.json", R"({"host": ""})");
        dataDir = temp.path() / "data";
    }
    void WriteConfig(const std::string& name, const std::string& text) {
        std::ofstream(bin / "assets" / "config" / name, std::ios::trunc) << text;
    }
    // Runs the program headless; the exit code, stderr in `err`.
    int Run(int frames, std::string& err) {
        const fs::path errFile = temp.path() / "stderr.txt";
        const std::string command = (bin / "threematch").string() + " --headless --frames " +
                                    std::to_string(frames) + " --data-dir " + dataDir.string() +
                                    " >/dev/null 2>" + errFile.string();
        const int status = std::system(command.c_str());
        err = ReadFile(errFile);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    gametest::ScratchDir temp;
    fs::path bin;
    fs::path dataDir;
};

// A headless run through the logo and the whole start-up leaves a store with hashed keys and
// enciphered values only: no readable key name, no plain number.
TEST_F(ThreematchSceneProgramTest, StoreHoldsOnlyHashedKeysAndEncipheredValues) {
    std::string err;
    ASSERT_EQ(Run(120, err), 0) << err;
    const nlohmann::json store = nlohmann::json::parse(ReadFile(dataDir / "settings.json"));
    ASSERT_TRUE(store.is_object());
    EXPECT_GE(store.size(), 6u);  // first-play flag, language, the three tools, the retention record
    const std::regex hashed("^[0-9a-f]{32}$");
    const std::regex base64("^[A-Za-z0-9+/]+={0,2}$");
    const char* plain[] = {"MyGold", "GamePalyFirst", "CurrenLanguage", "LogDataSave",
                           "isBGM",  "InstallDate",   "True",           "False"};
    for (const auto& [key, value] : store.items()) {
        EXPECT_TRUE(std::regex_match(key, hashed)) << key;
        ASSERT_TRUE(value.is_string()) << key;
        const std::string text = value.get<std::string>();
        EXPECT_TRUE(std::regex_match(text, base64)) << text;
        // At least one cipher block for the value and its 32-character tag.
        EXPECT_GE(text.size() / 4 * 3, 48u) << text;
        for (const char* word : plain)
            EXPECT_EQ(text.find(word), std::string::npos) << text;
        for (const char* number : {"0", "1", "2", "24", "300"})
            EXPECT_NE(text, number);
    }
    EXPECT_NE(ReadFile(dataDir / "analytics.jsonl").find("daily_first_open"), std::string::npos);

    {  // read back with the game's own store settings
        ResetGameStatics();
        engine::Engine eng(std::make_unique<engine::HeadlessBackend>(540, 960));
        ASSERT_TRUE(eng.settings().Open(dataDir));
        ASSERT_EQ(SecurityPlayerPrefs::LoadSettings(), "");
        EXPECT_TRUE(store.contains(SecurityPlayerPrefs::StoredKey("GamePalyFirst")));
        EXPECT_EQ(SecurityPlayerPrefs::GetInt("GamePalyFirst", -1), 0);
        EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyItem0", -1), 2);
        const int language = SecurityPlayerPrefs::GetInt("CurrenLanguage", -1);
        EXPECT_TRUE(language >= 0 && language <= 6) << language;
        ResetGameStatics();
    }

    ASSERT_EQ(Run(120, err), 0) << err;  // a second start reads the store back
}

// Settings the game cannot run without stop it with a message naming the file and the field, and
// nothing is written.
TEST_F(ThreematchSceneProgramTest, BadSettingsStopTheGameWithAClearMessage) {
    struct Case {
        const char* file;
        const char* text;
        const char* mentions;
    };
    const Case cases[] = {
        {"security.json", "{ not json", "security.json"},
        {"security.json",
         R"({"keyNamePassPhrase": "short", "valuePassPhrase": "x", "saltHex": "0011223344556677"})",
         "keyNamePassPhrase"},
        {"resources.json", "{}", "zipPasswordHex"},
        {"services.json", R"({"achievements": {"stars": [1]}})", "achievements.stars[0]"},
        {"testmode.json", R"({"markerRoot": 5})", "markerRoot"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.text);
        const std::string good = ReadFile(bin / "assets" / "config" / c.file);
        WriteConfig(c.file, c.text);
        std::string err;
        EXPECT_EQ(Run(30, err), 1);
        EXPECT_NE(err.find("cannot start"), std::string::npos) << err;
        EXPECT_NE(err.find(c.mentions), std::string::npos) << err;
        EXPECT_FALSE(fs::exists(dataDir / "settings.json"));
        WriteConfig(c.file, good);
    }
    std::string err;
    EXPECT_EQ(Run(2, err), 0) << err;
}

}  // namespace
}  // namespace scenestest
