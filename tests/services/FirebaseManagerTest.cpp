#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "foundation/store/DataManager.h"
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
        analytics = scene.CreateGameObject("FirebaseManager")->AddComponent<FirebaseManager>();
        analytics->m_attributionTokens = {{"retention_d2", "tok2"}, {"daily_first_open", "tokOpen"}};
    }
    void OnDay(int day) { clock->Set(sys_days{2024y / March / 5} + days{day} + 9h); }
    // "service:event" of every line.
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const nlohmann::json& e : Events())
            out.push_back(e.at("service").get<std::string>() + ":" + e.at("event").get<std::string>());
        return out;
    }
    std::shared_ptr<engine::FakeClock> clock;
    FirebaseManager* analytics = nullptr;
};

// Once per day count since install: days 3, 7 and 14 to analytics, days 2, 3 and 7 to attribution;
// a second start on the same day sends nothing again.
TEST_F(FirebaseManagerTest, RetentionGoesOutOnItsDaysOnce) {
    const std::pair<int, std::vector<std::string>> days[] = {
        {0, {}},
        {1, {}},
        {2, {"attribution:tok2"}},
        {2, {}},
        {3, {"analytics:retention_d3", "attribution:retention_d3"}},
        {7, {"analytics:retention_d7", "attribution:retention_d7"}},
        {14, {"analytics:retention_d14"}},
        {30, {}},
    };
    size_t seen = 0;
    for (const auto& [day, expected] : days) {
        OnDay(day);
        analytics->Log_Retention();
        const std::vector<std::string> all = Names();
        EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(seen), all.end()), expected)
            << day;
        seen = all.size();
    }
}

// The record survives in the encrypted store: a new start on day 3 still counts from the install day.
TEST_F(FirebaseManagerTest, RetentionRecordIsStoredAndAUnreadableOneStartsAfresh) {
    analytics->Log_Retention();
    const auto stored = DataManager::LoadFromPlayerPrefs<LogDataSave>(FirebaseManager::kRecordKey);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->InstallDate, "2024-03-05");
    EXPECT_EQ(stored->RetentionDay, 0);
    OnDay(3);
    analytics->Log_Retention();
    EXPECT_EQ(Names().size(), 2u);

    SecurityPlayerPrefs::SetString(FirebaseManager::kRecordKey, R"({"RetentionDay": "three"})");
    OnDay(10);
    analytics->Log_Retention();  // unreadable: today becomes the install day
    const auto fresh = DataManager::LoadFromPlayerPrefs<LogDataSave>(FirebaseManager::kRecordKey);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->InstallDate, "2024-03-15");
    EXPECT_EQ(Names().size(), 2u);
}

// A record that lost its install day while its day count is 0 still gets today stored, so the days
// after it count from here instead of staying at day 0 for good.
TEST_F(FirebaseManagerTest, RecordWithoutInstallDayIsCompletedEvenOnDayZero) {
    SecurityPlayerPrefs::SetString(FirebaseManager::kRecordKey, R"({"RetentionDay": 0})");
    analytics->Log_Retention();
    const auto stored = DataManager::LoadFromPlayerPrefs<LogDataSave>(FirebaseManager::kRecordKey);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->InstallDate, "2024-03-05");
    OnDay(3);
    analytics->Log_Retention();
    EXPECT_EQ(Names(), (std::vector<std::string>{"analytics:retention_d3", "attribution:retention_d3"}));
}

TEST_F(FirebaseManagerTest, DailyFirstOpenOncePerCalendarDay) {
    analytics->Log_Daily_First_Open();
    clock->Advance(hours(10));
    analytics->Log_Daily_First_Open();
    OnDay(1);
    analytics->Log_Daily_First_Open();
    const std::vector<nlohmann::json> events = Events();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].at("event"), "daily_first_open");
    EXPECT_EQ(events[0].at("params"), (nlohmann::json{{"date", "24-03-05"}}));
    EXPECT_EQ(events[1].at("event"), "tokOpen");
    EXPECT_EQ(events[2].at("params"), (nlohmann::json{{"date", "24-03-06"}}));
    EXPECT_EQ(events[0].at("time"), "2024-03-05 09:00:00");
}

// The clocks' network-corrected time decides the day once they exist.
TEST_F(FirebaseManagerTest, EventsUseTheClocksTime) {
    scene.CreateGameObject("TimeManager")->AddComponent<TimeManager>();
    analytics->LogEvent("Stage_Play", {{"Stage", 3}, {"Count", 1}});
    const std::vector<nlohmann::json> events = Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].at("service"), "analytics");
    EXPECT_EQ(events[0].at("params"), (nlohmann::json{{"Stage", 3}, {"Count", 1}}));
    EXPECT_EQ(events[0].at("time"), "2024-03-05 09:00:00");
}

// On a test-mode device the attribution events go to the service's sandbox.
TEST_F(FirebaseManagerTest, AttributionUsesTheSandboxOnATestModeDevice) {
    TestModeMarkers::SetRoot((dir() / "Download").string());
    eng.Step();
    EXPECT_FALSE(analytics->AttributionSandbox());
    analytics->LogAttribution("retention_d2");

    std::filesystem::create_directories(dir() / "Download" / "kw_sandbox");
    auto* sandboxed = scene.CreateGameObject("FirebaseManager2")->AddComponent<FirebaseManager>();
    eng.Step();
    EXPECT_TRUE(sandboxed->AttributionSandbox());
    sandboxed->LogAttribution("retention_d2");
    EXPECT_EQ(Names(), (std::vector<std::string>{"attribution:tok2", "attribution-sandbox:retention_d2"}));
}

}  // namespace
}  // namespace servicestest
