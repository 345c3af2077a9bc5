#include "services/FirebaseManager.h"

#include <chrono>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "foundation/core/Util.h"
#include "foundation/startup/GameManager.h"
#include "foundation/store/DataManager.h"
#include "foundation/store/SecurityPlayerPrefs.h"
#include "foundation/time/DateTimeText.h"
#include "foundation/time/TimeManager.h"

namespace {

std::chrono::sys_days Day(DateTime t) {
    return std::chrono::floor<std::chrono::days>(t);
}

// "yyyy-MM-dd" of a day.
std::string DayText(std::chrono::sys_days day) {
    return DateTimeText::Format(DateTime{day}).substr(0, 10);
}

bool IsOneOf(int day, std::initializer_list<int> days) {
    for (int d : days)
        if (d == day)
            return true;
    return false;
}

}  // namespace

void FirebaseManager::Start() {
    m_attributionSandbox = GameManager::SandBoxMode();
}

DateTime FirebaseManager::Now() {
    if (const TimeManager* time = TimeManager::Instance())
        return time->Now();
    return std::chrono::time_point_cast<std::chrono::milliseconds>(engine::Platform::UtcNow());
}

LogDataSave FirebaseManager::LoadRecord() {
    return DataManager::LoadFromPlayerPrefs<LogDataSave>(kRecordKey).value_or(LogDataSave{});
}

void FirebaseManager::SaveRecord(const LogDataSave& record) {
    DataManager::SaveToPlayerPrefs(kRecordKey, record);
    SecurityPlayerPrefs::Save();
}

void FirebaseManager::Log_Retention() {
    const std::chrono::sys_days today = Day(Now());
    LogDataSave record = LoadRecord();
    const std::optional<DateTime> installed = DateTimeText::ParseUtc(record.InstallDate);
    if (!installed)
        record.InstallDate = DayText(today);
    // A clock set back before the install day counts as the install day.
    const int day = installed ? std::max(0, static_cast<int>((today - Day(*installed)).count())) : 0;
    if (installed && day == record.RetentionDay)
        return;  // a record without its install day is stored even when the day count matches
    record.RetentionDay = day;
    SaveRecord(record);
    const std::string name = "retention_d" + std::to_string(day);
    if (IsOneOf(day, {3, 7, 14}))
        LogEvent(name);
    if (IsOneOf(day, {2, 3, 7}))
        LogAttribution(name);
}

void FirebaseManager::Log_Daily_First_Open() {
    const std::chrono::sys_days today = Day(Now());
    LogDataSave record = LoadRecord();
    if (record.DailyOpenDate == DayText(today))
        return;
    record.DailyOpenDate = DayText(today);
    SaveRecord(record);
    LogEvent("daily_first_open", {{"date", DayText(today).substr(2)}});  // "yy-MM-dd"
    LogAttribution("daily_first_open");
}

void FirebaseManager::LogEvent(std::string_view name, const nlohmann::json& params) {
    Write("analytics", name, params);
}

void FirebaseManager::LogAttribution(std::string_view name) {
    const auto token = m_attributionTokens.find(std::string(name));
    const std::string_view sent = token == m_attributionTokens.end() ? name : std::string_view(token->second);
    if (m_attributionSandbox)
        Util::Debug::Log("attribution (sandbox): " + std::string(sent));
    Write(m_attributionSandbox ? "attribution-sandbox" : "attribution", sent, nlohmann::json::object());
}

std::filesystem::path FirebaseManager::LogFilePath() {
    engine::Engine* eng = engine::Engine::TryCurrent();
    if (!eng || eng->settings().DataDir().empty())
        return {};
    return eng->settings().DataDir() / kLogFile;
}

void FirebaseManager::Write(std::string_view service, std::string_view name, const nlohmann::json& params) {
    const std::filesystem::path path = LogFilePath();
    if (path.empty()) {
        Util::Debug::LogWarning("analytics: no data folder for event " + std::string(name));
        return;
    }
    const nlohmann::json line = {{"service", service},
                                 {"event", name},
                                 {"params", params.is_object() ? params : nlohmann::json::object()},
                                 {"time", DateTimeText::Format(Now())}};
    std::ofstream out(path, std::ios::app | std::ios::binary);
    out << line.dump() << '\n';
    if (!out)
        Util::Debug::LogError("analytics: cannot write " + path.string());
}
