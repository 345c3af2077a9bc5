#include <gtest/gtest.h>

#include <functional>

#include "ServicesFixture.h"
#include "foundation/store/DataManager.h"
#include "foundation/time/DateTimeText.h"
#include "services/FirebaseManager.h"

namespace servicestest {
namespace {

using namespace std::chrono;

class FirebaseManagerTest : public ServicesFixture {
  protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        clock = std::make_shared<engine::FakeClock>();
        clock->Set(2024y / March / 5, 9h);
        engine::Platform::SetClock(clock);
        analytics = Make("FirebaseManager");
    }
    FirebaseManager* Make(const std::string& name) {
        auto* f = scene.CreateGameObject(name)->AddComponent<FirebaseManager>();
        f->m_attributionTokens = {{"log_retention_d2", "tok2"},
                                  {"log_retention_d3", "tok3"},
                                  {"log_retention_d7", "tok7"},
                                  {"log_first_open", "tokOpen"},
                                  {"log_stage_clear_50", "tokC50"}};
        return f;
    }
    // The day `day` after the first start, at 9:00 UTC.
    void OnDay(int day) { clock->Set(sys_days{2024y / March / 5} + days{day} + 9h); }
    // A new start of the game: the retention and daily-open events of start-up.
    std::vector<std::string> StartGame() {
        const size_t before = Names().size();
        analytics->Log_Retention();
        analytics->Log_Daily_First_Open();
        const std::vector<std::string> all = Names();
        return {all.begin() + static_cast<long>(before), all.end()};
    }
    std::shared_ptr<engine::FakeClock> clock;
    FirebaseManager* analytics = nullptr;
};

// Each operation writes one line with the designed name and integer parameters.
TEST_F(FirebaseManagerTest, EventsCarryTheirNamesAndParameters) {
    struct Case {
        std::function<void(FirebaseManager&)> send;
        const char* event;
        nlohmann::json params;
    };
    const Case cases[] = {
        {[](FirebaseManager& f) { f.LogEvent_Play(12, 4); }, "Stage_Play", {{"Stage", 12}, {"Count", 4}}},
        {[](FirebaseManager& f) { f.LogEvent_Clear(12, 2, 3); },
         "Stage_Clear",
         {{"Stage", 12}, {"Rate", 66}}},
        {[](FirebaseManager& f) { f.LogEvent_Fail(7, 1, 8); }, "Stage_Fail", {{"Stage", 7}, {"Rate", 12}}},
        {[](FirebaseManager& f) { f.LogEvent_Fail(7, 1, 0); }, "Stage_Fail", {{"Stage", 7}, {"Rate", 0}}},
        {[](FirebaseManager& f) { f.LogEvent_CashItem_B(3, 2); },
         "Item_Use",
         {{"Stage", 3}, {"CashItem_B", 2}}},
        {[](FirebaseManager& f) { f.LogEvent_PlayTime(3, 95); },
         "Stage_PlayTime",
         {{"Stage", 3}, {"Time", 95}}},
        {[](FirebaseManager& f) { f.LogEvent_AdLocation(0, "Shop"); },
         "Ad_Location",
         {{"Stage", 0}, {"Shop", 1}}},
        {[](FirebaseManager& f) { f.LogEvent_UseGold(21, "Continu", 900); },
         "Gold_Use",
         {{"Stage", 21}, {"Continu", 900}}},
        {[](FirebaseManager& f) { f.LogDayCounter(5, 40); }, "Day_Counter", {{"Day", 5}, {"Stage", 40}}},
        // A name that is not UTF-8 (a broken text row) is written with a replacement character.
        {[](FirebaseManager& f) { f.LogEvent_UseGold(3, "bad\xff", 10); },
         "Gold_Use",
         {{"Stage", 3}, {"bad\xef\xbf\xbd", 10}}},
        {[](FirebaseManager& f) { f.LogScreen("ThreeMatch Screen ", 7); },
         "screen_view",
         {{"screen_name", "ThreeMatch Screen "}, {"screen_class", "Stage_00007"}}},
    };
    for (const Case& c : cases)
        c.send(*analytics);
    const std::vector<nlohmann::json> events = Events();
    ASSERT_EQ(events.size(), std::size(cases));
    for (size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].at("service"), "analytics") << i;
        EXPECT_EQ(events[i].at("event"), cases[i].event) << i;
        EXPECT_EQ(events[i].at("params"), cases[i].params) << i;
        EXPECT_EQ(events[i].at("time"), "2024-03-05 09:00:00") << i;
    }
}

// A clear of stage 50 also sends its attribution event; other stages and empty tokens send none.
TEST_F(FirebaseManagerTest, StageClearAttribution) {
    analytics->LogEvent_Clear(49, 1, 1);
    analytics->LogEvent_Clear(50, 1, 1);
    analytics->LogEvent_Clear(100, 1, 1);  // no token configured
    EXPECT_EQ(Names(), (std::vector<std::string>{"analytics:Stage_Clear", "analytics:Stage_Clear",
                                                 "attribution:tokC50", "analytics:Stage_Clear"}));
}

// Consecutive days of play from the first start: attribution on days 2, 3 and 7, analytics on 3, 7 and
// 14; a second start on a day sends nothing again; the daily open goes out once per calendar day.
TEST_F(FirebaseManagerTest, RetentionOverConsecutiveDays) {
    const std::pair<int, std::vector<std::string>> starts[] = {
        {0, {"analytics:daily_first_open", "attribution:tokOpen"}},
        {0, {}},
        {1, {"analytics:daily_first_open", "attribution:tokOpen"}},
        {2, {"attribution:tok2", "analytics:daily_first_open", "attribution:tokOpen"}},
        {3,
         {"analytics:retention_d3", "attribution:tok3", "analytics:daily_first_open", "attribution:tokOpen"}},
        {3, {}},
    };
    for (const auto& [day, expected] : starts) {
        OnDay(day);
        EXPECT_EQ(StartGame(), expected) << "day " << day;
    }
    const std::vector<nlohmann::json> events = Events();
    EXPECT_EQ(events[0].at("params"), (nlohmann::json{{"date", "24-03-05"}}));
    EXPECT_EQ(events[1].at("params"), (nlohmann::json{{"date", "24-03-05"}}));

    // Stage starts and ad ends on day 3: each kind once.
    for (int i = 0; i < 2; ++i) {
        analytics->Log_Retention_Play();
        analytics->Log_Retention_inter_ad();
        analytics->Log_Retention_reward_ad();
    }
    const std::vector<std::string> all = Names();
    EXPECT_EQ(std::vector<std::string>(all.end() - 3, all.end()),
              (std::vector<std::string>{"analytics:play_retention_d3", "analytics:inter_ad_retention_d3",
                                        "analytics:reward_ad_retention_d3"}));
}

// A skipped day ends the retention count for good; the daily open goes on.
TEST_F(FirebaseManagerTest, SkippedDayEndsRetention) {
    StartGame();
    OnDay(1);
    StartGame();
    OnDay(3);  // day 2 skipped
    EXPECT_EQ(StartGame(), (std::vector<std::string>{"analytics:daily_first_open", "attribution:tokOpen"}));
    OnDay(4);
    analytics->Log_Retention_Play();
    EXPECT_EQ(analytics->GetRetentionCounter(), -1);
    EXPECT_EQ(StartGame(), (std::vector<std::string>{"analytics:daily_first_open", "attribution:tokOpen"}));
}

// New Year's Day follows New Year's Eve: both the daily open and the count go on.
TEST_F(FirebaseManagerTest, TurnOfTheYearIsTheNextDay) {
    clock->Set(2024y / December / 30, 22h);
    StartGame();
    clock->Set(2024y / December / 31, 22h);
    StartGame();
    clock->Set(2025y / January / 1, 1h);
    EXPECT_EQ(StartGame(), (std::vector<std::string>{"attribution:tok2", "analytics:daily_first_open",
                                                     "attribution:tokOpen"}));
    EXPECT_EQ(Events().back().at("params"), (nlohmann::json{{"date", "25-01-01"}}));
}

// The record survives in the encrypted store; an unreadable one starts afresh (count 0, daily open
// due), without reaching the caller.
TEST_F(FirebaseManagerTest, RecordIsStoredAndAnUnreadableOneStartsAfresh) {
    StartGame();
    OnDay(1);
    StartGame();
    const auto stored = DataManager::LoadFromPlayerPrefs<LogDataSave>(FirebaseManager::kRecordKey);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->m_retentionCounter, 1);
    EXPECT_TRUE(stored->m_retentionLog[0]);

    OnDay(2);
    FirebaseManager* again = Make("Restarted");  // a new run reads the stored count
    again->Log_Retention();
    EXPECT_EQ(Names().back(), "attribution:tok2");

    SecurityPlayerPrefs::SetString(FirebaseManager::kRecordKey, R"({"m_retentionCounter": "three"})");
    OnDay(3);
    FirebaseManager* fresh = Make("Fresh");
    EXPECT_EQ(fresh->GetRetentionCounter(), 0);
    const size_t before = Names().size();
    fresh->Log_Daily_First_Open();
    EXPECT_EQ(Names().size(), before + 2);
}

// The stage map's screen is reported only until the game has once quit in an orderly way.
TEST_F(FirebaseManagerTest, StageMapScreenOnlyBeforeTheFirstQuit) {
    analytics->LogScreen("WorldMap Screen", -1);
    ASSERT_EQ(Events().size(), 1u);
    EXPECT_EQ(Events()[0].at("params"),
              (nlohmann::json{{"screen_name", "WorldMap Screen"}, {"screen_class", ""}}));
    scene.DestroyImmediate(&analytics->gameObject());  // the game quits
    EXPECT_EQ(SecurityPlayerPrefs::GetInt(FirebaseManager::kLogScreenKey, 0), 1);
    FirebaseManager* next = Make("NextRun");
    next->LogScreen("WorldMap Screen", -1);
    next->LogScreen("ThreeMatch Screen ", 1);
    EXPECT_EQ(Events().size(), 2u);
}

// A file that cannot be written is logged once; the events are dropped, the stored record is not, and
// writing resumes once the file can be written again.
TEST_F(FirebaseManagerTest, UnwritableFileIsLoggedOnceAndLosesNothingElse) {
    std::filesystem::create_directories(dir() / "analytics.jsonl");  // a folder where the file belongs
    StartGame();
    analytics->LogEvent_Play(1, 1);
    analytics->LogEvent_Score(1, 5000);
    EXPECT_EQ(errors.size(), 1u);
    const auto stored = DataManager::LoadFromPlayerPrefs<LogDataSave>(FirebaseManager::kRecordKey);
    ASSERT_TRUE(stored);
    EXPECT_EQ(DateTimeText::Format(stored->m_dailyFirstOpen), "2024-03-05 09:00:00");

    std::filesystem::remove(dir() / "analytics.jsonl");
    analytics->LogEvent_Star(1, 3);
    EXPECT_EQ(Names(), (std::vector<std::string>{"analytics:Stage_Star"}));
    EXPECT_EQ(errors.size(), 1u);
}

// The clocks' network-corrected time stamps the lines once they exist.
TEST_F(FirebaseManagerTest, EventsUseTheClocksTime) {
    scene.CreateGameObject("TimeManager")->AddComponent<TimeManager>();
    analytics->LogEvent_Play(3, 1);
    EXPECT_EQ(Events().at(0).at("time"), "2024-03-05 09:00:00");
}

// On a test-mode device the attribution events go to the service's sandbox.
TEST_F(FirebaseManagerTest, AttributionUsesTheSandboxOnATestModeDevice) {
    TestModeMarkers::SetRoot((dir() / "Download").string());
    eng.Step();
    EXPECT_FALSE(analytics->AttributionSandbox());
    analytics->LogAttribution("log_retention_d2");

    std::filesystem::create_directories(dir() / "Download" / "kw_sandbox");
    auto* sandboxed = Make("FirebaseManager2");
    eng.Step();
    EXPECT_TRUE(sandboxed->AttributionSandbox());
    sandboxed->LogAttribution("log_retention_d2");
    sandboxed->LogAttribution("log_unknown");  // no token: nothing
    EXPECT_EQ(Names(), (std::vector<std::string>{"attribution:tok2", "attribution-sandbox:tok2"}));
}

}  // namespace
}  // namespace servicestest
