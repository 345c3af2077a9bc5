/*
 * These tests drive the test-mode switches that folders under a download directory turn on. The
 * fixture points TestModeMarkers at an empty folder inside the temporary directory, builds a
 * manager and gives it known star, gold and tool counts. A test then creates marker folders and
 * asks GameManager, which looks at the disk again on each call, so markers can change between
 * calls. The last test follows one ModeCheck() through the player data, the stored preferences and
 * the request to rebuild the map.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "StartupFixture.h"
#include "foundation/startup/TestModeMarkers.h"

namespace startuptest {
namespace {

class TestModeTest : public StartupFixture {
  protected:
    // The root is set before Build(), so the manager never exists while the markers point at
    // another folder. The three values are set afterwards because they live in the built manager.
    void SetUp() override {
        StartupFixture::SetUp();
        root = dir() / "Download";
        std::filesystem::create_directories(root);
        TestModeMarkers::SetRoot(root.string());
        Build();
        manager->m_GameData.MyStar = 7;
        manager->m_GameData.MyReservesGold = 120;
        manager->m_GameData.MyItemCnt = {2, 2, 2};
    }
    // create_directories also makes missing parents, so Mark("kw_stage/stage5") sets the kw_stage
    // marker too.
    void Mark(const std::string& folder) { std::filesystem::create_directories(root / folder); }
    std::vector<std::string> PlatformLines() const {
        std::vector<std::string> out;
        for (const Seen& s : logLines)
            out.push_back(s.what);
        return out;
    }
    std::filesystem::path root;
};

TEST_F(TestModeTest, MarkersCountOnlyWithTheSandbox) {
    // The first three flags say which folders exist, the last three what is expected. The row with
    // both other markers but no sandbox folder expects three times false.
    struct Case {
        bool sandbox, adtest, stage;
        bool sandboxMode, adTest, modeCheck;
    };
    const Case cases[] = {
        {false, false, false, false, false, false}, {false, true, true, false, false, false},
        {true, false, false, true, false, false},   {true, true, false, true, true, false},
        {true, false, true, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sandbox << c.adtest << c.stage);
        // remove_all deletes the root itself as well, so it has to be created again before the
        // next markers.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        if (c.sandbox)
            Mark("kw_sandbox");
        if (c.adtest)
            Mark("kw_adtest");
        if (c.stage)
            Mark("kw_stage");
        EXPECT_EQ(GameManager::SandBoxMode(), c.sandboxMode);
        EXPECT_EQ(GameManager::AdTest(), c.adTest);
        EXPECT_EQ(manager->ModeCheck(), c.modeCheck);
    }
}

// A file with a marker's name is not a marker folder; neither is a missing root.
TEST_F(TestModeTest, OnlyFoldersAreMarkers) {
    // The temporary stream closes at the end of the statement, so the file is on disk before the
    // check.
    std::ofstream(root / "kw_sandbox") << "not a folder";
    EXPECT_FALSE(GameManager::SandBoxMode());
    TestModeMarkers::SetRoot((dir() / "no-such-folder").string());
    EXPECT_FALSE(GameManager::SandBoxMode());
}

// The three lines bypass the log gate (which is off).
TEST_F(TestModeTest, MarkerLinesGoStraightToThePlatformLog) {
    CaptureLog();
    Mark("kw_sandbox");
    Mark("kw_adtest");
    Mark("kw_stage/stage5");
    EXPECT_TRUE(GameManager::AdTest());
    EXPECT_TRUE(manager->ModeCheck());
    // KW-SANDBOX appears twice because AdTest() and ModeCheck() each test the sandbox marker for
    // themselves before their own.
    EXPECT_EQ(PlatformLines(), (std::vector<std::string>{"KW-SANDBOX", "AdTest", "KW-SANDBOX", "ModeCheck"}));
}

TEST_F(TestModeTest, StageFolderNamesKeepTheirDigits) {
    // All digits are joined whatever stands between them, so "s5x0" gives 50. No digits, or a
    // number too large for an int, gives 0.
    const std::pair<const char*, int> cases[] = {{"stage50", 50}, {"s5x0", 50}, {"x120", 120},     {"abc", 0},
                                                 {"", 0},         {"007", 7},   {"99999999999", 0}};
    for (const auto& [name, number] : cases)
        EXPECT_EQ(TestModeMarkers::NumberOfName(name), number) << name;
}

// Every press grants 100 stars and fills the reserve box, opens the stages below the largest number
// named (capped by the map's last stage) with three stars and 9999 points, uncovers the tools and
// rebuilds the stage map.
TEST_F(TestModeTest, ModeCheckOpensTheStagesNamedByItsSubFolders) {
    struct Case {
        std::vector<std::string> folders;
        int lastStage;
        // This is min(largest number, lastStage) - 1: folders 50 and 120 with last stage 100 give
        // 99. Without any usable number the whole map opens, so last stage 30 gives 29.
        int opened;  // stored as CurrentStage
    };
    const Case cases[] = {
        {{"stage50"}, 300, 49}, {{"s50", "x120"}, 300, 119}, {{"s50", "x120"}, 100, 99},
        {{}, 300, 299},         {{"abc"}, 30, 29},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.folders.size() << " folders, last " << c.lastStage);
        // Records and cached stars of the previous case must go: the second case opens stage 100,
        // which the third expects to be untouched.
        SecurityPlayerPrefs::DeleteAll();
        manager->m_GameData.BestStars.clear();
        std::filesystem::remove_all(root);
        Mark("kw_sandbox");
        Mark("kw_stage");
        for (const std::string& f : c.folders)
            Mark("kw_stage/" + f);
        // If this file counted, 900 would be capped to 300 and the first case would open 299
        // stages, not 49.
        std::ofstream(root / "kw_stage" / "stage900") << "a file names no stages";
        lastStage = c.lastStage;
        seen.clear();
        // The manager lives through all cases and its stars keep growing, so the gain is measured
        // from here.
        const int stars = manager->m_GameData.MyStar;

        ASSERT_TRUE(manager->ModeCheck());
        EXPECT_EQ(manager->m_GameData.MyStar, stars + 100);
        EXPECT_EQ(manager->m_GameData.MyReservesGold, PlayerAssetManager::RESERVES_COIN_MAX);
        EXPECT_EQ(SecurityPlayerPrefs::GetInt("CurrentStage", -1), c.opened);
        EXPECT_EQ(SecurityPlayerPrefs::GetInt("CurrenPart", -1), 0);
        EXPECT_EQ(manager->m_GameData.CurrentStage, c.opened);
        for (int stage : {1, c.opened}) {
            const StageSaveData sd = manager->m_GameData.SSD_GetData(stage);
            EXPECT_EQ(sd.BestScore, 9999) << stage;
            EXPECT_EQ(sd.BestStartCnt, 3) << stage;
            EXPECT_EQ(manager->m_GameData.GetBestStarCount(stage), 3) << stage;
        }
        EXPECT_EQ(manager->m_GameData.SSD_GetData(c.opened + 1).BestScore, 0);
        // The default is true, so a missing key fails here; only a stored false passes.
        for (int i = 0; i < 3; ++i)
            EXPECT_FALSE(SecurityPlayerPrefs::GetBool("ItemCovers" + std::to_string(i), true)) << i;
        EXPECT_EQ(InFrame(0), (std::vector<std::string>{"initStageMap:refresh"}));
    }
}

}  // namespace
}  // namespace startuptest
