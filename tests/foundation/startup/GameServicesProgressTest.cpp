/*
 * Checks how reported values turn into leaderboard posts and achievement unlocks, using short ids
 * and a small table that SetUp puts in place of the shipped ones. Calls on the manager pass
 * through the recording hooks of the shared fixture into one log, and the tests compare that log
 * with the counters in the game data and their stored copies. A counter moves along its ladder one
 * rung per call, so the order and number of calls matter. The last tests cover reading the ids
 * from configuration, both the shipped file and malformed input.
 */
#include <gtest/gtest.h>

#include "StartupFixture.h"
#include "foundation/core/GameConfig.h"

namespace startuptest {
namespace {

class GameServicesProgressTest : public StartupFixture {
  protected:
    void SetUp() override {
        // The base SetUp must run first because it opens the settings store and configures the
        // encrypted one, which the manager built next works with.
        StartupFixture::SetUp();
        Build();
        // Both kinds of report are held back while this flag is false, so it is set here and the
        // signed-out tests clear it again.
        manager->m_GameData.LoginChk = true;
        GameServicesIds& ids = manager->m_gameServicesIds;
        // The position in the list is the leaderboard type. Types 1 and 4 get an empty id, which
        // stands for a type without a board.
        ids.leaderboards = {"lb-score", "", "lb-stage", "lb-stars", ""};
        ids.achievements[0] = {"stage-1", "stage-2"};
        ids.achievements[2] = {"star-1", "star-2", "star-3"};
        ids.achievements[3] = {"combo-1"};
        // Kinds follow each other in ladder order, as in the table file.
        TableDataManager::Instance()->m_achivement = {
            {0, 5, 0, 10},  {1, 10, 0, 30}, {2, 5, 2, 10}, {3, 10, 2, 30},
            {4, 15, 2, 60}, {5, 5, 3, 4},   {6, 10, 3, 6},
        };
    }
    // Keeps only what the service hooks wrote, in call order, so start-up entries such as the
    // background or ad requests can't disturb a comparison. A result of 0 from rfind with start 0
    // means the text begins with that prefix.
    std::vector<std::string> Reports() const {
        std::vector<std::string> out;
        for (const Seen& s : seen)
            if (s.what.rfind("score:", 0) == 0 || s.what.rfind("progress:", 0) == 0 || s.what == "popups")
                out.push_back(s.what);
        return out;
    }
};

using AchievementTest = GameServicesProgressTest;
using LeaderboardTest = GameServicesProgressTest;

// One report unlocks at most one achievement even past several thresholds; the next report of the
// same value unlocks the next, until the rows of the kind run out.
TEST_F(AchievementTest, LadderUnlocksOneRungPerReport) {
    // Each pair holds the ladder position and the reports expected after one more call with 65.
    // That value is past all three star thresholds (10, 30 and 60), so the first three calls
    // unlock one rung each and the last two find no row left.
    const std::vector<std::pair<int, std::vector<std::string>>> steps = {
        {1, {"popups", "progress:star-1=100"}},
        {2, {"popups", "progress:star-2=100"}},
        {3, {"popups", "progress:star-3=100"}},
        {3, {}},
        {3, {}},
    };
    for (const auto& [ladder, reports] : steps) {
        // Clearing before each call makes the comparison cover that call alone.
        seen.clear();
        manager->GPGS_AchivenmentCompare(2, 65);
        EXPECT_EQ(manager->m_GameData.NowMyStarIndex, ladder);
        // The default of -1 differs from every expected position, so a key that was never written
        // can't pass for a stored one.
        EXPECT_EQ(SecurityPlayerPrefs::GetInt("GPGSmystarindex", -1), ladder);
        EXPECT_EQ(Reports(), reports);
    }
}

TEST_F(AchievementTest, ValueBelowTheNextThresholdUnlocksNothing) {
    manager->GPGS_AchivenmentCompare(2, 10);  // first rung
    seen.clear();
    // One below the second threshold of 30, so the position stays at 1; the call with exactly 30
    // then shows that reaching the threshold is enough.
    manager->GPGS_AchivenmentCompare(2, 29);
    EXPECT_EQ(manager->m_GameData.NowMyStarIndex, 1);
    EXPECT_TRUE(Reports().empty());
    manager->GPGS_AchivenmentCompare(2, 30);
    EXPECT_EQ(manager->m_GameData.NowMyStarIndex, 2);
}

TEST_F(AchievementTest, SignedOutNothingMovesOrPosts) {
    manager->m_GameData.LoginChk = false;
    // 1000 is past every threshold in the table, so only the signed-out flag can be what keeps the
    // counters at 0.
    manager->GPGS_AchivenmentCompare(2, 1000);
    manager->GPGS_AchivenmentCompare(0, 1000);
    EXPECT_EQ(manager->m_GameData.NowMyStarIndex, 0);
    EXPECT_EQ(manager->m_GameData.NowClearStageIndex, 0);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("GPGSmystarindex", -1), -1);
    EXPECT_TRUE(Reports().empty());
}

// A ladder whose ids are used up keeps counting without posting; a kind without a ladder changes
// nothing.
TEST_F(AchievementTest, UpdateCountsPastTheIdsAndIgnoresKindsWithoutLadder) {
    // Kind 3 has a single id. The first call posts it, while the second and third move the
    // position to 2 and 3 with no id to send, so neither the popups nor a progress entry appears
    // again.
    for (int i = 0; i < 3; ++i)
        manager->GPGS_AchivementUpdate(3);
    EXPECT_EQ(manager->m_GameData.NowComboIndex, 3);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("GPGScomboindex", -1), 3);
    EXPECT_EQ(Reports(), (std::vector<std::string>{"popups", "progress:combo-1=100"}));

    seen.clear();
    manager->GPGS_AchivementUpdate(1);
    manager->GPGS_AchivementUpdate(7);
    EXPECT_TRUE(Reports().empty());
    // Pairs each remaining kind with its stored key and, through a pointer to member, its counter,
    // so one loop checks them all. Each counter is still 0 here, as only kind 3 has counted so
    // far, and one call must bring it to 1.
    const struct {
        int kind;
        const char* key;
        int GameData::*field;
    } ladders[] = {{0, "GPGSclearstageindex", &GameData::NowClearStageIndex},
                   {2, "GPGSmystarindex", &GameData::NowMyStarIndex},
                   {4, "GPGSclearpoint", &GameData::NowClearPointIndex}};
    for (const auto& l : ladders) {
        manager->GPGS_AchivementUpdate(l.kind);
        EXPECT_EQ(manager->m_GameData.*l.field, 1) << l.kind;
        EXPECT_EQ(SecurityPlayerPrefs::GetInt(l.key, -1), 1) << l.kind;
    }
}

TEST_F(LeaderboardTest, EachTypePostsToItsBoard) {
    manager->GPGS_LeaderBoardUpdate(2, 41);
    manager->GPGS_LeaderBoardUpdate(3, 120);
    // Types 1 and 4 have empty ids in SetUp, so these two calls must leave no entry.
    manager->GPGS_LeaderBoardUpdate(1, 5);
    manager->GPGS_LeaderBoardUpdate(4, 5);
    EXPECT_EQ(Reports(), (std::vector<std::string>{"score:lb-stage=41", "score:lb-stars=120"}));
}

// The caller posts only better scores; the best is taken as given, lower or not.
TEST_F(LeaderboardTest, BestScoreIsStoredAsPostedEvenWhenLower) {
    manager->GPGS_LeaderBoardUpdate(0, 5000);
    manager->GPGS_LeaderBoardUpdate(0, 1200);
    EXPECT_EQ(manager->m_GameData.MyBestScore, 1200);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("GPGSmybestscore", -1), 1200);
    EXPECT_EQ(Reports(), (std::vector<std::string>{"score:lb-score=5000", "score:lb-score=1200"}));
}

TEST_F(LeaderboardTest, SignedOutNothingIsPostedOrStored) {
    manager->m_GameData.LoginChk = false;
    manager->GPGS_LeaderBoardUpdate(0, 5000);
    manager->GPGS_LeaderBoardUpdate(2, 10);
    EXPECT_EQ(manager->m_GameData.MyBestScore, 0);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("GPGSmybestscore", -1), -1);
    EXPECT_TRUE(Reports().empty());
}

// The shipped ids: the leaderboards and one id per row of each kind's ladder in the shipped table.
TEST_F(LeaderboardTest, ShippedIdsCoverEveryLadderRow) {
    // A separate object is loaded here, so the short ids given to the manager play no part in this
    // test.
    GameServicesIds ids;
    ASSERT_EQ(GameServicesIds::Load(ids), "");
    for (int type : {0, 2, 3})
        EXPECT_NE(ids.Leaderboard(type), nullptr) << type;
    EXPECT_EQ(ids.Leaderboard(1), nullptr);
    TableDataManager& tables = *TableDataManager::Instance();
    // Drops the seven rows from SetUp, so the rows counted below come from the load.
    tables.m_achivement.clear();
    tables.Load_Achivement();
    ASSERT_FALSE(tables.m_achivement.empty());
    // Kind 1 is left out because it has no ladder. For the others the number of ids must equal the
    // number of rows, since an id is picked by its position on the ladder.
    for (int kind : {0, 2, 3, 4}) {
        size_t rows = 0;
        for (const GPGSAchivement& r : tables.m_achivement)
            rows += r.type == kind ? 1 : 0;
        EXPECT_EQ(ids.achievements[static_cast<size_t>(kind)].size(), rows) << kind;
    }
}

TEST_F(LeaderboardTest, BadIdsFileNamesTheField) {
    struct Case {
        const char* json;
        const char* field;
    };
    const Case cases[] = {
        {R"({"leaderboards": {"stage": 5}})", "leaderboards.stage"},
        {R"({"leaderboards": []})", "leaderboards"},
        {R"({"achievements": {"stars": "x"}})", "achievements.stars"},
        {R"({"achievements": {"combo": ["a", ""]}})", "achievements.combo[1]"},
    };
    for (const Case& c : cases) {
        GameConfig config("config/services.json", nlohmann::json::parse(c.json));
        GameServicesIds ids;
        // A marker value: when reading fails, the target must keep what it held before.
        ids.leaderboards[2] = "kept";
        const std::string error = GameServicesIds::FromConfig(config, ids);
        // Looks for the field path and the file name inside the message, so its other wording may
        // change freely.
        EXPECT_NE(error.find(c.field), std::string::npos) << error;
        EXPECT_NE(error.find("config/services.json"), std::string::npos) << error;
        EXPECT_EQ(ids.leaderboards[2], "kept");
    }
    // An empty object is valid input: no error is returned, and asking for an id that isn't there
    // gives null.
    GameConfig empty("config/services.json", nlohmann::json::object());
    GameServicesIds none;
    EXPECT_EQ(GameServicesIds::FromConfig(empty, none), "");
    EXPECT_EQ(none.Achievement(0, 0), nullptr);
}

}  // namespace
}  // namespace startuptest
