/*
 * Checks when the daily reward is due: when the UTC date of the network time differs from the date
 * stored under "dailyreward", or when no readable date is stored. Without network time it is not
 * due. Each test sets the fake device clock, starts the clock keeper, against a local time server
 * where one is needed, and then asks IsDailyReward.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "foundation/store/SecurityPlayerPrefs.h"
#include "foundation/time/ClockFixture.h"

// Network time comes only from a FakeSntpServer on 127.0.0.1.
namespace timetest {
namespace {

using DailyRewardTest = ClockFixture;

struct DailyCase {
    const char* name;
    DateTime taken;
    // Moment of the second look, reached once by moving the clock within a run and once by a
    // restart.
    DateTime checked;
    bool due;
};

TEST_F(DailyRewardTest, DailyRewardIsDueWhenTheUtcDateChanges) {
    const DailyCase cases[] = {
        {"same day", UtcAt(2024, 3, 5, 0h), UtcAt(2024, 3, 5, 23h + 59min + 59s), false},
        {"next day", UtcAt(2024, 3, 5, 23h), UtcAt(2024, 3, 6, 0h), true},
        {"month end", UtcAt(2024, 1, 31, 23h + 59min + 59s), UtcAt(2024, 2, 1, 0h), true},
        {"leap day to March", UtcAt(2024, 2, 29, 12h), UtcAt(2024, 3, 1, 0h), true},
        {"year end", UtcAt(2024, 12, 31, 23h + 59min + 59s), UtcAt(2025, 1, 1, 0h + 1s), true},
        // Whole dates: the same day of another month or year is another date.
        {"same day next month", UtcAt(2024, 3, 5, 10h), UtcAt(2024, 4, 5, 10h), true},
        {"same date next year", UtcAt(2024, 3, 5, 10h), UtcAt(2025, 3, 5, 10h), true},
        // 14:00 UTC is 23:00 local and 16:00 UTC is 01:00 local the next day: the UTC date decides.
        {"local date changed, UTC not", UtcAt(2024, 3, 5, 14h), UtcAt(2024, 3, 5, 16h), false},
        {"UTC date changed, local not", UtcAt(2024, 3, 5, 23h), UtcAt(2024, 3, 6, 1h), true},
    };
    FakeSntpServer server;
    for (const DailyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared before the restart, because a new keeper reads the stored date back and would
        // carry over the previous case's.
        SecurityPlayerPrefs::DeleteKey("dailyreward");
        SetUtc(c.taken);
        Restart();
        InitWithNetwork(server, c.taken);
        EXPECT_TRUE(time->IsDailyReward()) << "never taken";
        time->SetDailyReward();
        EXPECT_FALSE(time->IsDailyReward());
        EXPECT_EQ(SecurityPlayerPrefs::GetString("dailyreward"), DateTimeText::Format(c.taken));

        // Moves only the device clock, with no new query. The keeper's network time has to advance
        // along with it for the date to change.
        SetUtc(c.checked);
        EXPECT_EQ(time->IsDailyReward(), c.due) << "in the same run";
        // The new keeper has nothing in memory, so this answer rests on the stored text alone.
        Restart();
        InitWithNetwork(server, c.checked);
        EXPECT_EQ(time->IsDailyReward(), c.due) << "in a later run";
    }
}

TEST_F(DailyRewardTest, DailyRewardUsesTheNetworkDateNotTheDevices) {
    FakeSntpServer server;
    SecurityPlayerPrefs::SetString("dailyreward", "2024-03-05 08:00:00");
    SetUtc(UtcAt(2024, 3, 9, 8h));  // the player moved the device clock on
    InitWithNetwork(server, UtcAt(2024, 3, 5, 20h));
    EXPECT_FALSE(time->IsDailyReward());
}

TEST_F(DailyRewardTest, DailyRewardNeverWithoutNetworkTime) {
    SetUtc(UtcAt(2024, 3, 5, 8h));
    // SetUp configured no time server, so this starts the keeper without a query.
    time->Init();
    EXPECT_FALSE(time->IsDailyReward()) << "never taken, but no network time";
    clock->Advance(24h * 40);
    EXPECT_FALSE(time->IsDailyReward()) << "for the whole run";
}

TEST_F(DailyRewardTest, DailyRewardUnreadableStoredDateIsDue) {
    FakeSntpServer server;
    // Plain words, a well-formed date that does not exist, and a real date in another format: none
    // may block the reward.
    for (const char* stored : {"not a date", "2024-02-30 00:00:00", "1/1/2024 12:00:00 AM"}) {
        SCOPED_TRACE(stored);
        SecurityPlayerPrefs::SetString("dailyreward", stored);
        SetUtc(UtcAt(2025, 1, 1, 8h));  // even on 1 January
        Restart();
        InitWithNetwork(server, UtcAt(2025, 1, 1, 8h));
        EXPECT_TRUE(time->IsDailyReward());
    }
}

}  // namespace
}  // namespace timetest
