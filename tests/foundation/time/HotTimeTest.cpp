/*
 * Checks when the hot time reward is paid and what each kind of table row gives. A test sets the
 * local clock, starts a new keeper with StartAt and then enters the map with EnterMapAt, which
 * asks for the reward. The order matters, because start-up decides from the clock and the stored
 * text when each window next pays. Hooks set in SetUp collect coins and notices in vectors that
 * outlive a restart of the keeper.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "foundation/store/SecurityPlayerPrefs.h"
#include "foundation/time/ClockFixture.h"

namespace timetest {
namespace {

// In these tests type 0 pays coins, type 1 gives a tool chosen by kind, and type 2 gives nothing.
// The reward is the amount shown, and for coins also the amount paid.
FreeReward Row(int type, int kind, int reward) {
    FreeReward row;
    row.type = type;
    row.kind = kind;
    row.reward = reward;
    return row;
}

// The clock keeper with a free-reward table and the stage map's hooks recorded.
class HotTimeTest : public ClockFixture {
  protected:
    void SetUp() override {
        ClockFixture::SetUp();
        // With a single row the random draw has one outcome, 300 coins, so tests that keep this
        // table can expect exact amounts.
        SetRows({Row(0, 0, 300)});
        TimeManager::hooks().goldSetting = [this](int coins) { goldShown.push_back(coins); };
        TimeManager::hooks().openOneButtonWindow = [this](const TimeManager::RewardNotice& n) {
            notices.push_back(n);
        };
    }
    static void SetRows(std::vector<FreeReward> rows) {
        TableDataManager::Instance()->m_FreeRewardlist = std::move(rows);
    }
    // Acts as an app start: a new keeper that reads what earlier ones stored. The clock is set
    // first because Init works from it.
    void StartAt(LocalDateTime local) {
        SetLocal(local);
        Restart()->Init();
    }
    void EnterMapAt(LocalDateTime local) {
        SetLocal(local);
        time->HotTimeReward();
    }
    // Window is 1 or 2. The tests read an empty result as "no grant stored yet".
    static std::string StoredWindow(int window) {
        return SecurityPlayerPrefs::GetString("hottimereward" + std::to_string(window));
    }

    std::vector<int> goldShown;
    std::vector<TimeManager::RewardNotice> notices;
};

TEST_F(HotTimeTest, HotTimeWindowsAreLocalHoursStartIncludedEndNot) {
    for (int hour = 0; hour < 24; ++hour) {
        SCOPED_TRACE(hour);
        // Half past each hour shows which whole hours count: 11 and 12 for the first window, 20
        // and 21 for the second.
        SetLocal(LocalDay(2024, 1, 10) + chr::hours{hour} + 30min);
        const bool expected = hour == 11 || hour == 12 || hour == 20 || hour == 21;
        EXPECT_EQ(time->IsHotTime(), expected);
    }
    time->HOT_TIME1_START = 8;
    time->HOT_TIME1_END = 9;
    // Exactly 08:00, so this also shows that the start itself belongs to the window.
    SetLocal(LocalDay(2024, 1, 10) + 8h);
    EXPECT_TRUE(time->IsHotTime()) << "the windows are scene settings";
}

TEST_F(HotTimeTest, HotTimeFirstStartInsideAWindowPaysAtTheFirstMapEntryOnly) {
    StartAt(LocalDay(2024, 1, 10) + 12h + 30min);
    EXPECT_EQ(StoredWindow(1), "") << "the first reward time is not stored before a grant";
    EnterMapAt(LocalDay(2024, 1, 10) + 12h + 31min);
    EXPECT_EQ(goldShown, std::vector<int>{300});
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].titleIndex, 152);
    EXPECT_EQ(notices[0].noticeIndex, 153);
    EXPECT_EQ(notices[0].count, 300);
    EXPECT_EQ(notices[0].imageName, "gold_02");
    // The stored time is one minute before the same window opens on the next day: 11:00 less a
    // minute is 10:59.
    EXPECT_EQ(StoredWindow(1), "2024-01-11 10:59:00");
    EXPECT_FALSE(time->IsDailyReward()) << "no network: no daily reward, hot time still pays";

    // Inside the window, but earlier than the stored 2024-01-11 10:59:00, so nothing is paid. A
    // payment needs both an open window and a reward time that has passed.
    EnterMapAt(LocalDay(2024, 1, 10) + 12h + 50min);
    EnterMapAt(LocalDay(2024, 1, 11) + 10h + 59min + 30s);  // past the reward time but outside the window
    EXPECT_EQ(goldShown.size(), 1u);
    EnterMapAt(LocalDay(2024, 1, 11) + 11h);
    EXPECT_EQ(goldShown.size(), 2u) << "the next day's window";
    EXPECT_EQ(StoredWindow(1), "2024-01-12 10:59:00");
}

TEST_F(HotTimeTest, HotTimeFirstStartBeforeTheWindowsPaysNothingThatRun) {
    StartAt(LocalDay(2024, 1, 10) + 9h);
    // A start at 09:00, outside both windows, puts both reward times on the next day. They live in
    // the keeper only, so the stored texts stay empty until a grant.
    EXPECT_EQ(time->HotTimeRewardTime(1), LocalDay(2024, 1, 11) + 10h + 59min);
    EXPECT_EQ(time->HotTimeRewardTime(2), LocalDay(2024, 1, 11) + 19h + 59min);
    EnterMapAt(LocalDay(2024, 1, 10) + 11h + 30min);
    EnterMapAt(LocalDay(2024, 1, 10) + 20h + 30min);
    EXPECT_TRUE(goldShown.empty());
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(StoredWindow(1), "");
    EXPECT_EQ(StoredWindow(2), "");

    // Both reward times have passed by now, but only the second window is open, so only its time
    // is stored.
    EnterMapAt(LocalDay(2024, 1, 11) + 20h + 1min);
    EXPECT_EQ(goldShown.size(), 1u);
    EXPECT_EQ(StoredWindow(2), "2024-01-12 19:59:00");
    EXPECT_EQ(StoredWindow(1), "") << "each window keeps its own time";
}

TEST_F(HotTimeTest, HotTimeGrantSurvivesARestartWithinTheWindow) {
    StartAt(LocalDay(2024, 1, 10) + 11h + 5min);
    EnterMapAt(LocalDay(2024, 1, 10) + 11h + 5min);
    // The second keeper knows of the grant only through the stored text. At 12:50 the window is
    // still open, so without that text it would pay again.
    StartAt(LocalDay(2024, 1, 10) + 12h + 50min);
    EnterMapAt(LocalDay(2024, 1, 10) + 12h + 50min);
    EXPECT_EQ(goldShown.size(), 1u);
    EXPECT_EQ(time->HotTimeRewardTime(1), LocalDay(2024, 1, 11) + 10h + 59min);
}

TEST_F(HotTimeTest, HotTimeUnreadableStoredTimeIsDueAtOnceInsideAWindow) {
    // Text that is not a date must not lock the player out of the reward.
    SecurityPlayerPrefs::SetString("hottimereward1", "tomorrow-ish");
    StartAt(LocalDay(2024, 1, 10) + 11h);
    EnterMapAt(LocalDay(2024, 1, 10) + 11h);
    EXPECT_EQ(goldShown.size(), 1u);
}

TEST_F(HotTimeTest, HotTimeCoinsGoStraightIntoTheWalletWithoutTheMapHook) {
    // Without the hook the keeper has to add the coins to the record and save them itself: 50 +
    // 300 = 350.
    TimeManager::hooks().goldSetting = nullptr;
    record().MyGold = 50;
    StartAt(LocalDay(2024, 1, 10) + 21h);
    EnterMapAt(LocalDay(2024, 1, 10) + 21h);
    EXPECT_EQ(record().MyGold, 350);
    EXPECT_EQ(Stored("MyGold"), 350);
    EXPECT_EQ(mapRefreshes, 1);
    EXPECT_EQ(notices.size(), 1u);
}

// Two rows can be involved: the one at the stored index names the tool, the drawn one gives the
// count in the notice. The tool is kind - 1, so kinds 1 to 3 fit the three tools.
TEST_F(HotTimeTest, HotTimeToolKindComesFromTheStoredRowIndex) {
    struct Case {
        const char* name;
        int storedIndex;
        std::vector<FreeReward> rows;
        int tool;  // -1: nothing granted
    };
    // In the first case index 0 has kind 3, which gives tool 2 whichever row is drawn. In the
    // second, index 7 lies past the single row, so the drawn row's kind 2 gives tool 1.
    const std::vector<Case> cases = {
        {"row at the stored index", 0, {Row(1, 3, 2), Row(1, 1, 4)}, 2},
        {"stored index past the table: the drawn row", 7, {Row(1, 2, 4)}, 1},
        {"kind naming no tool", 0, {Row(1, 0, 4)}, -1},
        {"kind past the tools", 0, {Row(1, 4, 4)}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the window time stored by the case before. Otherwise the reward would not be due
        // again on the same day.
        SecurityPlayerPrefs::DeleteAll();
        record().MyItemCnt = {0, 0, 0};
        record().FreeRewardnowindex = c.storedIndex;
        SetRows(c.rows);
        notices.clear();
        toolRefreshes.clear();
        StartAt(LocalDay(2024, 1, 10) + 11h + 30min);
        EnterMapAt(LocalDay(2024, 1, 10) + 11h + 30min);

        EXPECT_EQ(StoredWindow(1), "2024-01-11 10:59:00") << "the window moves on either way";
        EXPECT_TRUE(goldShown.empty());
        if (c.tool < 0) {
            EXPECT_EQ(record().MyItemCnt, (std::vector<int>{0, 0, 0}));
            EXPECT_TRUE(notices.empty());
            continue;
        }
        std::vector<int> expected = {0, 0, 0};
        expected[static_cast<size_t>(c.tool)] = 1;
        EXPECT_EQ(record().MyItemCnt, expected) << "one tool whatever count is shown";
        EXPECT_EQ(Stored("MyItem" + std::to_string(c.tool)), 1);
        EXPECT_EQ(toolRefreshes, std::vector<int>{c.tool});
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(notices[0].itemIdx, c.tool);
        EXPECT_TRUE(notices[0].imageName.empty());
        // The draw may land on either row of the first case, so both counts are allowed.
        EXPECT_TRUE(notices[0].count == 2 || notices[0].count == 4) << "the drawn row's count";
    }
}

TEST_F(HotTimeTest, HotTimeOtherRowTypesAndAnEmptyTableGrantNothingButUseTheWindow) {
    for (std::vector<FreeReward> rows : {std::vector<FreeReward>{Row(2, 1, 10)}, std::vector<FreeReward>{}}) {
        SCOPED_TRACE(rows.size());
        SecurityPlayerPrefs::DeleteAll();
        SetRows(rows);
        StartAt(LocalDay(2024, 1, 10) + 12h);
        EnterMapAt(LocalDay(2024, 1, 10) + 12h);
        EXPECT_TRUE(goldShown.empty());
        EXPECT_TRUE(notices.empty());
        EXPECT_EQ(record().MyGold, 0);
        // The reward time moves on although nothing was given, so entering the map again that day
        // does not draw again.
        EXPECT_EQ(StoredWindow(1), "2024-01-11 10:59:00");
    }
}

TEST_F(HotTimeTest, HotTimeDrawCoversEveryRow) {
    SetRows({Row(0, 0, 100), Row(0, 0, 200), Row(0, 0, 300)});
    // Each day's 11:00 is just past the 10:59 stored the day before, so every pass pays once. With
    // even, independent draws the chance of missing one given row is (2/3)^60, about 3 in 10^11.
    for (int day = 0; day < 60; ++day) {
        StartAt(LocalDay(2024, 1, 10) + chr::days{day} + 11h);
        EnterMapAt(LocalDay(2024, 1, 10) + chr::days{day} + 11h);
    }
    ASSERT_EQ(goldShown.size(), 60u);
    for (int coins : {100, 200, 300})
        EXPECT_NE(std::find(goldShown.begin(), goldShown.end(), coins), goldShown.end()) << coins;
}

}  // namespace
}  // namespace timetest
