/*
 * Checks the keeper that combines the device clock with network time and uses the result for
 * cool-downs, the gap between ads, the rating prompt, the day counter and daily notifications. The
 * fixture's clock moves only when a test sets or advances it, so limits can be tested to the
 * second. Restart puts a new keeper in place while stored preferences stay, which is how the tests
 * tell stored state from state held in memory. The clock and the time server have to be set before
 * Init, because Init asks the server and reads the stored values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "foundation/store/SecurityPlayerPrefs.h"
#include "foundation/time/ClockFixture.h"

// Network time comes only from a FakeSntpServer on 127.0.0.1.
namespace timetest {
namespace {

using TimeManagerTest = ClockFixture;

TEST_F(TimeManagerTest, NetworkTimeCorrectsNowButNotTheLocalClock) {
    FakeSntpServer server;
    SetUtc(UtcAt(2024, 1, 1, 10h));
    // Taken before Init, so the last check can show that the correction left local time alone.
    const LocalDateTime localBefore = TimeManager::LocalNow();
    const DateTime serverTime = UtcAt(2024, 1, 5, 6h) + 500ms;
    InitWithNetwork(server, serverTime);

    EXPECT_EQ(time->NetTime(), serverTime);
    // From 1 January 10:00 to 5 January 06:00 is four days less four hours, 92 hours or 331200
    // seconds, plus the half second.
    EXPECT_DOUBLE_EQ(time->OffsetTimeSec(), (4 * 24 - 4) * 3600.0 + 0.5);
    EXPECT_EQ(time->Now(), serverTime);
    // The offset is worked out once in Init and then added to the device clock, so the corrected
    // time runs on without another request.
    clock->Advance(10s);
    EXPECT_EQ(time->Now(), serverTime + 10s);
    EXPECT_EQ(TimeManager::LocalNow(), localBefore + 10s) << "local time is the device's, uncorrected";
}

TEST_F(TimeManagerTest, SilentOrMalformedServerLeavesTheDeviceClock) {
    FakeSntpServer server;
    // Years ahead of the device clock, so an answer taken by mistake would show in every check
    // below.
    server.SetTime(UtcAt(2030, 1, 1));
    SetUtc(UtcAt(2024, 1, 1, 10h));
    // Silence, an answer of stratum 16 and an answer to another request all have to end the same
    // way: no network time and an offset of exactly 0.
    for (const std::vector<FakeSntpServer::Reply>& script : {std::vector<FakeSntpServer::Reply>{},
                                                             {FakeSntpServer::Reply::Stratum16},
                                                             {FakeSntpServer::Reply::WrongOriginate}}) {
        SCOPED_TRACE(script.size());
        server.SetScript(script);
        TimeManager::OverrideTimeServer(server.Config(150));
        Restart()->Init();
        EXPECT_FALSE(time->NetTime().has_value());
        EXPECT_EQ(time->OffsetTimeSec(), 0.0);
        EXPECT_EQ(time->Now(), UtcAt(2024, 1, 1, 10h));
    }
}

TEST_F(TimeManagerTest, SceneSettingNamesTheServerUnlessOverridden) {
    FakeSntpServer server;
    server.SetTime(UtcAt(2030, 1, 1));
    server.SetScript({FakeSntpServer::Reply::Good});
    // No override at all, so the keeper's own m_timeServer is used. This differs from overriding
    // with an empty configuration, as below, which turns the query off.
    TimeManager::OverrideTimeServer(std::nullopt);
    time->m_timeServer = server.Config(2000);
    time->Init();
    EXPECT_EQ(time->NetTime(), UtcAt(2030, 1, 1));

    TimeManager::OverrideTimeServer(TimeServerConfig{});
    // An unchanged count shows that nothing was sent, not just that an answer was ignored.
    const int before = server.Requests();
    Restart()->m_timeServer = server.Config(2000);
    time->Init();
    EXPECT_FALSE(time->NetTime().has_value());
    EXPECT_EQ(server.Requests(), before) << "the override wins";
}

// Lambdas rather than member pointers: g++'s sanitizer misreads calls through the latter.
struct CoolDownCase {
    const char* name;
    std::function<void(TimeManager&)> set;
    // Time left until the stored end; it turns negative once the end has passed.
    std::function<chr::milliseconds(const TimeManager&)> remaining;
    std::function<bool(const TimeManager&)> cooling;
    // The preference that holds the end of the cool-down as UTC text.
    const char* key;
    // Gives the length setting itself by reference, not a copy.
    std::function<int&(TimeManager&)> seconds;
};

// Both cool-downs follow the same rules, so one test runs over this table. The preferences are not
// cleared between rows, which works because each row has its own key.
const CoolDownCase kCoolDowns[] = {
    {"coin", [](TimeManager& t) { t.SetAdCoinCoolTime(); },
     [](const TimeManager& t) { return t.GetAdCoinCoolTime(); },
     [](const TimeManager& t) { return t.IsAdCoinCoolTime(); }, "adrewardcoin",
     [](TimeManager& t) -> int& { return t.COOL_TIME_COIN; }},
    {"gift", [](TimeManager& t) { t.SetAdGiftCoolTime(); },
     [](const TimeManager& t) { return t.GetAdGiftCoolTime(); },
     [](const TimeManager& t) { return t.IsAdGiftCoolTime(); }, "adrewardgift",
     [](TimeManager& t) -> int& { return t.COOL_TIME_GIFT; }},
};

TEST_F(TimeManagerTest, CoolDownsRunOnTheCorrectedClockAndSurviveARestart) {
    EXPECT_EQ(time->COOL_TIME_COIN, 180);
    EXPECT_EQ(time->COOL_TIME_GIFT, 1800);
    FakeSntpServer server;
    for (const CoolDownCase& c : kCoolDowns) {
        SCOPED_TRACE(c.name);
        SetUtc(UtcAt(2024, 1, 1, 10h));
        const DateTime network = UtcAt(2024, 1, 1, 11h);  // device clock an hour behind
        Restart();
        InitWithNetwork(server, network);
        EXPECT_FALSE(c.cooling(*time)) << "nothing stored: no cool-down";
        const int length = c.seconds(*time);

        // The end is fixed and stored at this moment, on the corrected clock. For the coin case
        // 11:00:00 plus 180 seconds stores "2024-01-01 11:03:00", although the device clock says
        // 10:00.
        c.set(*time);
        EXPECT_EQ(SecurityPlayerPrefs::GetString(c.key),
                  DateTimeText::Format(network + chr::seconds{length}));
        // One second before the end, for example 179 of 180 seconds.
        clock->Advance(chr::seconds{length - 1});
        EXPECT_TRUE(c.cooling(*time));
        EXPECT_EQ(c.remaining(*time), 1s);

        // A new run without network reads the stored end on the device clock.
        SetUtc(network + chr::seconds{length / 2});
        // An empty configuration keeps the new keeper from asking the server, so its time is the
        // device clock alone.
        TimeManager::OverrideTimeServer(TimeServerConfig{});
        Restart()->Init();
        EXPECT_TRUE(c.cooling(*time));

        // The end itself no longer counts as cooling: exactly 0 ms remain.
        SetUtc(network + chr::seconds{length});
        EXPECT_FALSE(c.cooling(*time));
        EXPECT_EQ(c.remaining(*time), 0ms);
        clock->Advance(5s);
        EXPECT_EQ(c.remaining(*time), -5s) << "negative once over";

        // An unreadable stored end counts as the earliest date-time: over.
        SecurityPlayerPrefs::SetString(c.key, "5 March, late");
        // Back to the moment the cool-down was set, where a readable end would still lie ahead.
        SetUtc(network);
        Restart()->Init();
        EXPECT_FALSE(c.cooling(*time));
    }
}

TEST_F(TimeManagerTest, CoolDownLengthIsASceneSetting) {
    time->Init();
    // Changed before the cool-down is set, because the length is used when the end is worked out.
    // A running cool-down keeps its stored end.
    time->COOL_TIME_COIN = 60;
    time->SetAdCoinCoolTime();
    clock->Advance(59s);
    EXPECT_TRUE(time->IsAdCoinCoolTime());
    clock->Advance(1s);
    EXPECT_FALSE(time->IsAdCoinCoolTime());
}

TEST_F(TimeManagerTest, InterstitialGapIsMoreThan120SecondsFromStartOrTheLastAd) {
    EXPECT_TRUE(time->IsAdTime()) << "before start-up the gap is open";
    time->Init();
    // The gap must be longer than 120 seconds, so exactly 120 is still too early and 121 is
    // enough.
    clock->Advance(120s);
    EXPECT_FALSE(time->IsAdTime());
    clock->Advance(1s);
    EXPECT_TRUE(time->IsAdTime());
    // Starts the gap again from the current time.
    time->SetAdTime();
    EXPECT_FALSE(time->IsAdTime());
    clock->Advance(121s);
    EXPECT_TRUE(time->IsAdTime());
}

TEST_F(TimeManagerTest, EleventhEndedInterstitialMakesTheAdFreeOfferDueOnce) {
    time->Init();
    // Ten ended ads are still too few; the offer becomes due with the eleventh.
    for (int i = 0; i < 10; ++i)
        TimeManager::InterstitialEndCall().Raise();
    EXPECT_FALSE(time->IsAdRemove());
    TimeManager::InterstitialEndCall().Raise();
    EXPECT_TRUE(time->IsAdRemove());
    // Marks the offer as made. The count may go past eleven again, but this keeper does not offer
    // a second time.
    time->SetAdRemove(true);
    for (int i = 0; i < 20; ++i)
        TimeManager::InterstitialEndCall().Raise();
    EXPECT_FALSE(time->IsAdRemove()) << "offered once per run";

    // A new run starts counting afresh, and the keeper that went no longer listens.
    Restart()->Init();
    for (int i = 0; i < 11; ++i)
        TimeManager::InterstitialEndCall().Raise();
    EXPECT_TRUE(time->IsAdRemove());
    // One listener is left, the new keeper. If the old one had stayed registered, the event would
    // still call an object that has been replaced.
    EXPECT_EQ(TimeManager::InterstitialEndCall().Count(), 1u);
}

TEST_F(TimeManagerTest, RatePromptMovesOn50StagesEachTime) {
    time->Init();
    EXPECT_FALSE(time->IsRateStage(23));
    // The first prompt is due at stage 24.
    EXPECT_TRUE(time->IsRateStage(24));
    // Moves the prompt on by 50, from 24 to 74, and stores it, so the new keeper below starts at
    // 74.
    time->SetRateStage();
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("ratestage"), 74);
    EXPECT_FALSE(time->IsRateStage(73));
    Restart()->Init();
    EXPECT_EQ(time->RateStage(), 74);
    EXPECT_TRUE(time->IsRateStage(74));
}

TEST_F(TimeManagerTest, DayCounterCountsUtcDatesAndReportsZeroFromDay31) {
    SetUtc(UtcAt(2024, 12, 20, 14h));  // 23:00 local
    time->Init();
    // Asking for the counter also does the counting: it compares today's UTC date with the stored
    // one, and a new date adds one and is saved. Repeated calls on one date change nothing.
    EXPECT_EQ(time->GetDayCounter(), 1);
    clock->Advance(2h);  // 01:00 local the next day, the same UTC date
    EXPECT_EQ(time->GetDayCounter(), 1);
    // 14:00 plus 2 and 8 hours is exactly midnight UTC, the first moment of 21 December.
    clock->Advance(8h);  // the next UTC date
    EXPECT_EQ(time->GetDayCounter(), 2);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("daycounter"), 2);
    EXPECT_EQ(SecurityPlayerPrefs::GetString("lastplaytime"), "2024-12-21 00:00:00");

    // One play a day, over the year end, in new runs.
    for (int day = 3; day <= 30; ++day) {
        clock->Advance(24h);
        Restart()->Init();
        EXPECT_EQ(time->GetDayCounter(), day);
    }
    clock->Advance(24h);
    EXPECT_EQ(time->GetDayCounter(), 0) << "day 31";
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("daycounter"), 31) << "storage keeps counting";
}

TEST_F(TimeManagerTest, DayCounterCountsTheSameDateOfTheNextYear) {
    SetUtc(UtcAt(2024, 3, 5, 12h));
    time->Init();
    EXPECT_EQ(time->GetDayCounter(), 1);
    // Month and day are the same as before, so the comparison has to include the year. The long
    // break adds one, because days played are counted, not days passed.
    SetUtc(UtcAt(2025, 3, 5, 12h));
    EXPECT_EQ(time->GetDayCounter(), 2);
}

// Adds a record of log lines to the fixture, since the number of channel registrations is checked
// through the log.
class HotTimeNotificationTest : public ClockFixture {
  protected:
    void SetUp() override {
        ClockFixture::SetUp();
        previousSink = engine::EngineLog::SetSink(
            [this](engine::LogLevel, std::string_view line) { logLines.emplace_back(line); });
    }
    // The sink writes into this object, so the earlier one has to be back before the fixture is
    // destroyed.
    void TearDown() override { engine::EngineLog::SetSink(std::move(previousSink)); }

    // The scheduled fire times, as local wall-clock text, by id.
    std::vector<std::string> FireTimes() const {
        std::vector<std::string> times;
        // Fire times are held in UTC. They are cut to whole seconds and moved by the fixture's
        // offset: 02:00 UTC becomes 11:00 at nine hours ahead.
        for (const auto& r : notifications->Scheduled())
            times.push_back(DateTimeText::Format(LocalDateTime{
                chr::floor<chr::seconds>(r.fireAt.time_since_epoch()) + chr::seconds{kUtcOffset}}));
        return times;
    }

    std::vector<std::string> logLines;
    engine::EngineLog::Sink previousSink;
};

TEST_F(HotTimeNotificationTest, StartUpSchedulesTheTwoDailyNotificationsInLocalTime) {
    struct Case {
        int hour;
        int minute;
        std::vector<std::string> fires;
    };
    // Each notification takes the next time its hour comes round. At 10:59 the first is still due
    // today; at exactly 11:00 it has moved to tomorrow while the 20:00 one stays today. The order
    // is by id, so the first entry can be the later one.
    const Case cases[] = {
        {9, 30, {"2024-01-10 11:00:00", "2024-01-10 20:00:00"}},
        {10, 59, {"2024-01-10 11:00:00", "2024-01-10 20:00:00"}},
        {11, 0, {"2024-01-11 11:00:00", "2024-01-10 20:00:00"}},
        {19, 59, {"2024-01-11 11:00:00", "2024-01-10 20:00:00"}},
        {20, 0, {"2024-01-11 11:00:00", "2024-01-11 20:00:00"}},
        {23, 59, {"2024-01-11 11:00:00", "2024-01-11 20:00:00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hour * 100 + c.minute);
        SetLocal(LocalDay(2024, 1, 10) + chr::hours{c.hour} + chr::minutes{c.minute});
        // Every pass schedules again, yet only two requests are ever found, so a new start
        // replaces the old pair instead of adding to it.
        Restart()->Init();
        EXPECT_EQ(FireTimes(), c.fires);
        for (const auto& r : notifications->Scheduled()) {
            EXPECT_EQ(r.channelId, "HotTime");
            EXPECT_EQ(r.repeatInterval, 24h);
            EXPECT_EQ(r.title, "Hot time!");
            EXPECT_EQ(r.text, "Free gifts now");
        }
    }
    // Six starts still leave a single channel.
    ASSERT_EQ(notifications->Channels().size(), 1u);
    EXPECT_EQ(notifications->Channels()[0].id, "HotTime");
    EXPECT_EQ(notifications->Channels()[0].name, "HotTime");
}

TEST_F(HotTimeNotificationTest, SwitchRemovesAndRestoresExactlyTwoNotifications) {
    SetLocal(LocalDay(2024, 1, 10) + 9h);
    // Stands for a request left over from elsewhere, with an id and texts the keeper does not use
    // itself.
    engine::Notifications::Request foreign{99, "HotTime", "old", "old", {}, {}};
    time->Init();
    EXPECT_TRUE(time->IsNotification()) << "on by default";
    EXPECT_EQ(std::count(logLines.begin(), logLines.end(), "RegisterNotificationChannel"), 1);
    notifications->Schedule(foreign);
    // Cancels everything that is scheduled, the foreign request included, and then schedules its
    // own two again.
    time->Initialize_Notification();
    EXPECT_EQ(notifications->Scheduled().size(), 2u) << "everything else is cancelled";
    EXPECT_EQ(std::count(logLines.begin(), logLines.end(), "RegisterNotificationChannel"), 1)
        << "the channel is registered once";

    time->SetNotification(false);
    EXPECT_FALSE(time->IsNotification());
    EXPECT_TRUE(notifications->Scheduled().empty());
    // The default of -1 tells a stored 0 from a value that was never written.
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("notification", -1), 0);
    Restart()->Init();
    EXPECT_FALSE(time->IsNotification()) << "the switch is stored";
    EXPECT_TRUE(notifications->Scheduled().empty());

    time->SetNotification(true);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("notification", -1), 1);
    EXPECT_EQ(FireTimes(), (std::vector<std::string>{"2024-01-10 11:00:00", "2024-01-10 20:00:00"}));
    // Each keeper registers the channel once for itself: one line from the first and one from the
    // keeper made by Restart.
    EXPECT_EQ(std::count(logLines.begin(), logLines.end(), "RegisterNotificationChannel"), 2);
}

}  // namespace
}  // namespace timetest
