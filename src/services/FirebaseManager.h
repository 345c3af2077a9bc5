#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "foundation/startup/SceneInstance.h"
#include "foundation/time/DateTime.h"
#include "services/LogDataSave.h"

// Analytics and attribution events, as a local stand-in: each event is appended as one JSON line to
// "analytics.jsonl" in the player's data folder, {"service", "event", "params", "time"}.
class FirebaseManager : public SceneInstance<FirebaseManager> {
  public:
    static constexpr std::string_view kLogFile = "analytics.jsonl";
    static constexpr const char* kRecordKey = "LogDataSave";

    // Attribution tokens by event name (account settings); an event without one is sent by its name.
    std::map<std::string, std::string> m_attributionTokens;

    // The attribution service runs in its sandbox environment, with verbose logging, on a test-mode
    // device (decided when the manager starts).
    bool AttributionSandbox() const { return m_attributionSandbox; }
    void Start() override;

    // Once per day count since install: "retention_d3", "_d7", "_d14" to analytics and days 2, 3 and 7
    // to attribution; other days are only recorded.
    void Log_Retention();
    // On the first start of a calendar day: "daily_first_open" with "date" ("yy-MM-dd").
    void Log_Daily_First_Open();

    // One analytics event with its parameters (an object).
    void LogEvent(std::string_view name, const nlohmann::json& params = nlohmann::json::object());
    void LogAttribution(std::string_view name);

    // The file events go to; empty while the settings store has no folder.
    static std::filesystem::path LogFilePath();

  private:
    void Write(std::string_view service, std::string_view name, const nlohmann::json& params);
    // The clocks' network-corrected time, or the device's UTC time before they exist.
    static DateTime Now();
    static LogDataSave LoadRecord();
    static void SaveRecord(const LogDataSave& record);

    bool m_attributionSandbox = false;
};
