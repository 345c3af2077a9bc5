#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StartupFixture.h"
#include "engine/ui/UILabel.h"

namespace startuptest {
namespace {

using Frames = std::vector<std::vector<std::string>>;  // what each frame saw, from frame 1

const std::vector<std::string> kTables = {"table:Text",           "table:2_goldbox",  "table:5_store",
                                          "table:4_daily_reward", "table:8_buyprice", "table:9_gpgs",
                                          "table:11_freecoin",    "table:13_freeBox"};

std::vector<std::string> TablesThen(const std::string& last) {
    std::vector<std::string> out = kTables;
    out.push_back(last);
    return out;
}

class StartupTest : public StartupFixture {
  protected:
    Frames RunFrames(int count) {
        for (int i = 0; i < count; ++i)
            eng.Step();
        Frames out;
        for (int f = 1; f <= count; ++f)
            out.push_back(InFrame(static_cast<uint64_t>(f)));
        return out;
    }
    std::vector<Seen> KwLines() const {
        std::vector<Seen> out;
        for (const Seen& s : logLines)
            if (s.what.rfind("KW-", 0) == 0)
                out.push_back(s);
        return out;
    }
};

// One step per frame: the bar advances six times, the record loads before the language and the
// tables (in their order), the clocks come before the four ad requests, and loading ends with the
// two analytics events.
TEST_F(StartupTest, NormalStartRunsOneStepPerFrameInItsOrder) {
    Build();
    const Frames expected = {
        {"start:Title", "loading", "progress"},
        {"progress"},
        {"data", "progress"},
        TablesThen("progress"),
        {"progress"},
        {"time", "progress"},
        {"native"},
        {"interstitial"},
        {"rewarded"},
        {"banner"},
        {"loadingEnd", "retention", "dailyFirstOpen"},
        {},
        {},
    };
    EXPECT_EQ(RunFrames(13), expected);
    EXPECT_EQ(manager->GetGameState(), GAMESTATE::Main);
}

// The development switch starts straight into the in-game state: no loading bar, no network time,
// no ads, no analytics, and the task ends there.
TEST_F(StartupTest, PlayFromEditorSkipsTheLoadingBarTimeAndAds) {
    Build([](GameManager& gm) { gm.isPlayFromEditor = true; });
    const Frames expected = {
        {"start:Title", "progress"},
        {"data", "progress"},
        TablesThen("progress"),
        {"end:Title", "start:Game"},
        {},
        {},
        {},
        {},
        {},
        {},
        {},
        {},
        {},
        {},
        {},
    };
    EXPECT_EQ(RunFrames(15), expected);
    EXPECT_EQ(manager->GetGameState(), GAMESTATE::ThreeMatch);
}

// Each step writes its line through the log gate: silent while the gate is off, and with it on the
// lines come one frame apart, "KW-Process 7" never written.
TEST_F(StartupTest, LogLinesGoThroughTheGateOneFrameApart) {
    CaptureLog();
    Build();
    RunFrames(12);
    EXPECT_TRUE(KwLines().empty());

    NewScene();
    logLines.clear();
    Util::Debug::bLog = true;
    const uint64_t first = eng.FrameCount() + 1;
    Build();
    RunFrames(12);
    std::vector<Seen> expected;
    const char* lines[] = {"KW-StartProcess1", "KW-Process 2",  "KW-Process 3", "KW-Process 4",
                           "KW-Process 5",     "KW-Process 6",  "KW-Process 8", "KW-Process 9",
                           "KW-Process 10",    "KW-Process 11", "KW-Process 12"};
    for (uint64_t i = 0; i < std::size(lines); ++i)
        expected.push_back({first + i, lines[i]});
    EXPECT_EQ(KwLines(), expected);
}

TEST_F(StartupTest, PlayFromEditorWritesStepOnesLineInStepZero) {
    CaptureLog();
    Util::Debug::bLog = true;
    Build([](GameManager& gm) { gm.isPlayFromEditor = true; });
    RunFrames(8);
    const std::vector<Seen> expected = {{1, "KW-StartProcess1"},
                                        {1, "KW-Process 2"},
                                        {2, "KW-Process 3"},
                                        {3, "KW-Process 4"},
                                        {4, "KW-Process 5"}};
    EXPECT_EQ(KwLines(), expected);
}

// The first play takes the device language and stores it; later starts read the stored choice,
// which is Korean when the key is missing, whatever the device says.
TEST_F(StartupTest, LanguageComesFromTheDeviceOnlyOnTheFirstPlay) {
    using L = TableDataManager::Language;
    struct Case {
        const char* name;
        bool firstPlay;
        int storedLanguage;  // -1: no key
        engine::SystemLanguage device;
        L expected;
    };
    const Case cases[] = {
        {"first play, German device", true, -1, engine::SystemLanguage::German, L::DE},
        {"first play, Chinese without a script", true, -1, engine::SystemLanguage::Chinese, L::EN},
        {"first play, unoffered language", true, 2, engine::SystemLanguage::Other, L::EN},
        {"later start, no stored language", false, -1, engine::SystemLanguage::German, L::KO},
        {"later start, stored Japanese", false, 2, engine::SystemLanguage::French, L::JA},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewScene();
        SecurityPlayerPrefs::DeleteAll();
        if (!c.firstPlay)
            SecurityPlayerPrefs::SetInt("GamePalyFirst", 0);
        if (c.storedLanguage >= 0)
            SecurityPlayerPrefs::SetInt("CurrenLanguage", c.storedLanguage);
        engine::Platform::SetSystemLanguageOverride(c.device);
        Build();
        for (int i = 0; i < 4; ++i)
            eng.Step();
        EXPECT_EQ(TableDataManager::Instance()->CurrentLanguage(), c.expected);
        const int stored = SecurityPlayerPrefs::GetInt("CurrenLanguage", -1);
        EXPECT_EQ(stored, c.firstPlay ? static_cast<int>(c.expected) : c.storedLanguage);
    }
}

// Only this run counts as the first play: the store says so no more, the record still does.
TEST_F(StartupTest, FirstPlayIsStoredAsOverAtOnceButKeptForThisRun) {
    Build();
    for (int i = 0; i < 3; ++i)
        eng.Step();
    EXPECT_TRUE(manager->m_GameData.GamePlayFirst);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("GamePalyFirst", -1), 0);

    NewScene();
    Build();
    for (int i = 0; i < 3; ++i)
        eng.Step();
    EXPECT_FALSE(manager->m_GameData.GamePlayFirst);
}

// A label shown before the tables loaded takes its text in the loaded language.
TEST_F(StartupTest, LabelsOnScreenShowTheirTextOnceTheTablesLoad) {
    engine::Platform::SetSystemLanguageOverride(engine::SystemLanguage::French);
    engine::GameObject* labelObject = scene->CreateGameObject("Label");
    auto* label = labelObject->AddComponent<engine::UILabel>();
    labelObject->AddComponent<TextLocalization>()->TextIndex = 10;
    Build();
    for (int i = 0; i < 3; ++i)
        eng.Step();
    EXPECT_EQ(label->text, TableDataManager::kMissingText);
    eng.Step();
    EXPECT_EQ(TableDataManager::Instance()->CurrentLanguage(), TableDataManager::Language::FR);
    EXPECT_EQ(label->text, TableDataManager::Instance()->GetLocalizeText(10));
    EXPECT_NE(label->text, TableDataManager::kMissingText);
}

TEST_F(StartupTest, LanguageCodeMapsTheDeviceLanguages) {
    const std::pair<engine::SystemLanguage, const char*> cases[] = {
        {engine::SystemLanguage::French, "fr"},
        {engine::SystemLanguage::German, "de"},
        {engine::SystemLanguage::Japanese, "ja"},
        {engine::SystemLanguage::Korean, "ko"},
        {engine::SystemLanguage::ChineseSimplified, "zh_CN"},
        {engine::SystemLanguage::ChineseTraditional, "zh_TW"},
        {engine::SystemLanguage::Chinese, "en"},
        {engine::SystemLanguage::English, "en"},
        {engine::SystemLanguage::Other, "en"},
    };
    for (const auto& [device, code] : cases) {
        engine::Platform::SetSystemLanguageOverride(device);
        EXPECT_EQ(GameManager::LanguageCode(), code) << engine::SystemLanguageName(device);
    }
}

}  // namespace
}  // namespace startuptest
