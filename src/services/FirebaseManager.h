#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "foundation/startup/SceneInstance.h"
#include "foundation/time/DateTime.h"
#include "services/LogDataSave.h"

// Analytics and attribution events, as a local stand-in: each event is appended as one JSON line to
// "analytics.jsonl" in the player's data folder,
//   {"time": "yyyy-MM-dd HH:mm:ss", "service": "analytics" | "attribution", "event": name, "params": {}}
// and the file is closed after every line, so a crash loses at most the line being written. A failed
// write is logged once (until a write succeeds again) and never reaches the caller.
class FirebaseManager : public SceneInstance<FirebaseManager> {
  public:
    using LogDataSave = ::LogDataSave;
    using RetentionLog = LogDataSave::RetentionLog;

    static constexpr std::string_view kLogFile = "analytics.jsonl";
    static constexpr const char* kRecordKey = "LogDataSave";
    static constexpr const char* kLogScreenKey = "LogScreen";

    // Attribution event tokens by their field name ("log_first_open", "log_retention_d2",
    // "log_ad_revenue", "log_stage_clear_50", ...): account settings. An empty or missing token skips
    // its event.
    std::map<std::string, std::string> m_attributionTokens;

    int isLogScreen = 0;  // the stored "LogScreen": 1 once the game has quit in an orderly way

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Attribution goes to the service's sandbox on a test-mode device (decided at start).
    bool AttributionSandbox() const { return m_attributionSandbox; }

    // Plain events: no parameter, one integer or one text parameter, or an object of parameters.
    void LogEvent(std::string_view eventCategory);
    void LogEvent(std::string_view eventCategory, std::string_view eventLabel, int64_t value);
    void LogEvent(std::string_view eventCategory, std::string_view eventLabel, std::string_view value);
    void LogEvent(std::string_view eventCategory, const nlohmann::json& params);

    // Stage events; rates are integer percentages of the play count (0 for a count below 1).
    void LogEvent_PlayTime(int stage, int playtime);
    void LogEvent_Play(int stage, int playcnt);
    void LogEvent_Clear(int stage, int clearcnt, int playcnt);
    void LogEvent_Fail(int stage, int failcnt, int playcnt);
    void LogEvent_Score(int stage, int score);
    void LogEvent_Star(int stage, int starcnt);
    void LogEvent_CashItem_H(int stage, int usecnt);
    void LogEvent_CashItem_B(int stage, int usecnt);
    void LogEvent_CashItem_L(int stage, int usecnt);
    void LogEvent_Continue(int stage, int usecnt);
    void LogEvent_AdLocation(int stage, std::string_view location);
    void LogEvent_UseGold(int stage, std::string_view type, int gold);
    void LogDayCounter(int day, int stage);

    // Reports the current screen; the stage map (stage -1) only until the first orderly quit.
    void LogScreen(std::string_view log, int stage);
    // "Stage_" and the stage in five digits: Stage_00042.
    static std::string GetCategoryStage(int stage);

    // Retention and daily-open events, each at most once per day (see LogDataSave).
    void Log_Retention();
    void Log_Retention_Play();
    void Log_Retention_inter_ad();
    void Log_Retention_reward_ad();
    void Log_Daily_First_Open();
    // Consecutive play days since install, advanced on the first call of a new day; -1 after a gap.
    int GetRetentionCounter();
    const LogDataSave& Record();

    // One attribution event by the token of a field, with callback parameters; nothing when the token
    // is empty.
    void LogAttribution(std::string_view tokenField, const nlohmann::json& callbackParams = {});
    // The revenue of one paid ad impression (micros of `currency`) and its attribution event.
    void LogAdRevenue(std::string_view place, std::string_view network, int64_t valueMicros,
                      std::string_view currency);
    const std::string& Token(std::string_view field) const;

    // The file events go to; empty while the settings store has no folder.
    static std::filesystem::path LogFilePath();

  private:
    void Write(std::string_view service, std::string_view name, const nlohmann::json& params);
    void WriteFailed(const std::string& why);
    void Retention(RetentionLog kind, std::string_view prefix);
    void SaveRecord();
    static int Rate(int count, int playcnt);
    // The clocks' network-corrected time, or the device's UTC time before they exist.
    static DateTime Now();

    LogDataSave m_logDataSave;
    bool m_recordLoaded = false;
    bool m_attributionSandbox = false;
    bool m_writeFailed = false;  // a failure was logged; quiet until a write succeeds
};
