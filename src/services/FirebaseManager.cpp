/*
 * Turns game events into JSON lines appended to a local log, and keeps a stored record that limits
 * retention and daily events to one per day. The public loggers build a parameter object and end
 * in Write; attribution events first pass through Token, and those without a token are dropped.
 * Daily events load the record on first use, then mark and save it before writing. Awake has to
 * read the stored screen flag before LogScreen can rely on it, and Start chooses the attribution
 * service name.
 */
#include "services/FirebaseManager.h"

#include <chrono>
#include <cstdio>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "foundation/core/Util.h"
#include "foundation/startup/GameManager.h"
#include "foundation/store/DataManager.h"
#include "foundation/store/SecurityPlayerPrefs.h"
#include "foundation/time/DateTimeText.h"
#include "foundation/time/TimeManager.h"

namespace {

// Whole calendar days from `from` to `to` (UTC). Day-of-year numbers alone would stall every
// daily event for a year at the turn of the year.
int DaysBetween(DateTime from, DateTime to) {
    using std::chrono::days;
    using std::chrono::floor;
    // Both times are cut to midnight before subtracting, so 23:50 to 00:10 the next day counts as
    // 1 although only 20 minutes passed. The result is negative if the clock went back.
    return static_cast<int>((floor<days>(to) - floor<days>(from)).count());
}

bool IsOneOf(int value, std::initializer_list<int> set) {
    for (int v : set)
        if (v == value)
            return true;
    return false;
}

// The attribution token field of a stage clear, or null for other stages.
const char* StageClearToken(int stage) {
    switch (stage) {
        case 50:
            return "log_stage_clear_50";
        case 100:
            return "log_stage_clear_100";
        case 200:
            return "log_stage_clear_200";
        case 500:
            return "log_stage_clear_500";
        default:
            return nullptr;
    }
}

// A braced list whose items are all pairs starting with a string becomes a JSON object: stage 42
// with "Count" and 3 gives {"Stage": 42, "Count": 3}.
nlohmann::json StageParams(int stage, const char* name, int value) {
    return {{"Stage", stage}, {name, value}};
}

}  // namespace

void FirebaseManager::Awake() {
    SceneInstance::Awake();
    isLogScreen = SecurityPlayerPrefs::GetInt(kLogScreenKey, 0);
}

void FirebaseManager::Start() {
    m_attributionSandbox = GameManager::SandBoxMode();
    // Creates the stored record on a first run, so day counting starts now and not at the first
    // retention event.
    Record();
}

// The scene goes when the game quits (or switches to the editor): later starts no longer report the
// stage map's screen.
void FirebaseManager::OnDestroy() {
    // The flag goes from 0 to 1 once and is never reset here, so later quits skip the write.
    if (isLogScreen == 0) {
        isLogScreen = 1;
        SecurityPlayerPrefs::SetInt(kLogScreenKey, 1);
        SecurityPlayerPrefs::Save();
    }
    SceneInstance::OnDestroy();
}

DateTime FirebaseManager::Now() {
    if (const TimeManager* time = TimeManager::Instance())
        return time->Now();
    // The cast drops any precision finer than milliseconds, to match DateTime.
    return std::chrono::time_point_cast<std::chrono::milliseconds>(engine::Platform::UtcNow());
}

// Loads the record once and creates and saves a fresh one if none is stored. Methods that change
// m_logDataSave call this first, since they may run before Start and would otherwise overwrite the
// stored record with defaults.
const FirebaseManager::LogDataSave& FirebaseManager::Record() {
    if (!m_recordLoaded) {
        m_recordLoaded = true;
        if (std::optional<LogDataSave> stored = DataManager::LoadFromPlayerPrefs<LogDataSave>(kRecordKey)) {
            m_logDataSave = *stored;
        } else {
            m_logDataSave = LogDataSave{};
            m_logDataSave.Init(Now());
            SaveRecord();
        }
    }
    return m_logDataSave;
}

void FirebaseManager::SaveRecord() {
    DataManager::SaveToPlayerPrefs(kRecordKey, m_logDataSave);
    SecurityPlayerPrefs::Save();
}

// ---- plain events

void FirebaseManager::LogEvent(std::string_view eventCategory) {
    Write("analytics", eventCategory, nlohmann::json::object());
}

void FirebaseManager::LogEvent(std::string_view eventCategory, std::string_view eventLabel, int64_t value) {
    Write("analytics", eventCategory, {{eventLabel, value}});
}

void FirebaseManager::LogEvent(std::string_view eventCategory, std::string_view eventLabel,
                               std::string_view value) {
    Write("analytics", eventCategory, {{eventLabel, value}});
}

void FirebaseManager::LogEvent(std::string_view eventCategory, const nlohmann::json& params) {
    Write("analytics", eventCategory, params.is_object() ? params : nlohmann::json::object());
}

// ---- stage events

int FirebaseManager::Rate(int count, int playcnt) {
    // Multiplying first keeps the fraction: 3 of 7 plays is 300 / 7 = 42, while 3 / 7 would
    // already be 0.
    return playcnt >= 1 ? count * 100 / playcnt : 0;  // a count of 0 would divide by zero
}

void FirebaseManager::LogEvent_PlayTime(int stage, int playtime) {
    LogEvent("Stage_PlayTime", StageParams(stage, "Time", playtime));
}

void FirebaseManager::LogEvent_Play(int stage, int playcnt) {
    LogEvent("Stage_Play", StageParams(stage, "Count", playcnt));
}

void FirebaseManager::LogEvent_Clear(int stage, int clearcnt, int playcnt) {
    LogEvent("Stage_Clear", StageParams(stage, "Rate", Rate(clearcnt, playcnt)));
    if (const char* token = StageClearToken(stage))
        LogAttribution(token);
}

void FirebaseManager::LogEvent_Fail(int stage, int failcnt, int playcnt) {
    LogEvent("Stage_Fail", StageParams(stage, "Rate", Rate(failcnt, playcnt)));
}

void FirebaseManager::LogEvent_Score(int stage, int score) {
    LogEvent("Stage_Score", StageParams(stage, "Score", score));
}

void FirebaseManager::LogEvent_Star(int stage, int starcnt) {
    LogEvent("Stage_Star", StageParams(stage, "Star", starcnt));
}

void FirebaseManager::LogEvent_CashItem_H(int stage, int usecnt) {
    LogEvent("Item_Use", StageParams(stage, "CashItem_H", usecnt));
}

void FirebaseManager::LogEvent_CashItem_B(int stage, int usecnt) {
    LogEvent("Item_Use", StageParams(stage, "CashItem_B", usecnt));
}

void FirebaseManager::LogEvent_CashItem_L(int stage, int usecnt) {
    LogEvent("Item_Use", StageParams(stage, "CashItem_L", usecnt));
}

void FirebaseManager::LogEvent_Continue(int stage, int usecnt) {
    LogEvent("Stage_Continue", StageParams(stage, "Count", usecnt));
}

void FirebaseManager::LogEvent_AdLocation(int stage, std::string_view location) {
    LogEvent("Ad_Location", {{"Stage", stage}, {location, 1}});
}

void FirebaseManager::LogEvent_UseGold(int stage, std::string_view type, int gold) {
    LogEvent("Gold_Use", {{"Stage", stage}, {type, gold}});
}

void FirebaseManager::LogDayCounter(int day, int stage) {
    LogEvent("Day_Counter", {{"Day", day}, {"Stage", stage}});
}

// ---- screens

std::string FirebaseManager::GetCategoryStage(int stage) {
    char text[32];
    // Five digits is a minimum width, so 123456 prints in full; the longest int still fits the
    // buffer.
    std::snprintf(text, sizeof text, "Stage_%05d", stage);
    return text;
}

void FirebaseManager::LogScreen(std::string_view log, int stage) {
    if (stage == -1 && isLogScreen == 1)
        return;
    const std::string screenClass = stage == -1 ? std::string() : GetCategoryStage(stage);
    Util::Debug::Log("LogScreen() : " + std::string(log) + screenClass);
    Write("analytics", "screen_view", {{"screen_name", log}, {"screen_class", screenClass}});
}

// ---- retention

int FirebaseManager::GetRetentionCounter() {
    // Advances the day count as a side effect. With a stored time of 10 May and a counter of 4, a
    // call on 10 May returns 4, on 11 May it returns 5 and clears the sent flags, and on 12 May it
    // returns -1.
    Record();
    LogDataSave& r = m_logDataSave;
    if (r.m_retentionCounter < 0)
        return -1;
    const DateTime now = Now();
    const int d = DaysBetween(r.m_retentionTime, now);
    if (d == 1) {
        r.m_retentionTime = now;
        r.m_retentionCounter += 1;
        r.m_retentionLog.fill(false);
        SaveRecord();
    } else if (d >= 2) {
        // The streak is over for good, because the check above returns -1 from now on. No save is
        // needed: the stored time stays old, so the next run finds the same gap again.
        r.m_retentionCounter = -1;
        r.m_retentionLog.fill(true);
    }
    return r.m_retentionCounter;
}

void FirebaseManager::Log_Retention() {
    const int c = GetRetentionCounter();
    // GetRetentionCounter has to run before this test, as it clears yesterday's flags when a new
    // day begins.
    if (c < 0 || m_logDataSave.Sent(RetentionLog::retention))
        return;
    // Marked and saved before writing, so a crash in between loses the event and does not send it
    // twice. The mark is also set on days that send nothing, such as day 5.
    m_logDataSave.Sent(RetentionLog::retention) = true;
    SaveRecord();
    const std::string name = "retention_d" + std::to_string(c);
    // The two services report different days: day 2 goes to attribution alone, days 3 and 7 to
    // both, day 14 to analytics alone.
    if (IsOneOf(c, {3, 7, 14}))
        LogEvent(name);
    if (IsOneOf(c, {2, 3, 7}))
        LogAttribution("log_" + name);
}

// Shared by the play and ad variants, each with its own sent flag. Unlike Log_Retention, it leaves
// the flag untouched on days that are not reported. Prefix "play" on day 7 gives
// play_retention_d7.
void FirebaseManager::Retention(RetentionLog kind, std::string_view prefix) {
    const int c = GetRetentionCounter();
    if (!IsOneOf(c, {3, 7, 14}) || m_logDataSave.Sent(kind))
        return;
    m_logDataSave.Sent(kind) = true;
    SaveRecord();
    LogEvent(std::string(prefix) + "_retention_d" + std::to_string(c));
}

void FirebaseManager::Log_Retention_Play() {
    Retention(RetentionLog::play_retention, "play");
}

void FirebaseManager::Log_Retention_inter_ad() {
    Retention(RetentionLog::inter_ad, "inter_ad");
}

void FirebaseManager::Log_Retention_reward_ad() {
    Retention(RetentionLog::reward_ad, "reward_ad");
}

void FirebaseManager::Log_Daily_First_Open() {
    Record();
    const DateTime now = Now();
    // Below 1 also covers a clock set back to an earlier day, which sends nothing and keeps the
    // stored date.
    if (DaysBetween(m_logDataSave.m_dailyFirstOpen, now) < 1)
        return;
    m_logDataSave.m_dailyFirstOpen = now;
    SaveRecord();
    const std::string date = DateTimeText::Format(now).substr(2, 8);  // "yy-MM-dd"
    LogEvent("daily_first_open", "date", date);
    LogAttribution("log_first_open", {{"date", date}});
}

// ---- attribution

const std::string& FirebaseManager::Token(std::string_view field) const {
    // Static because the method returns a reference, which must outlive the call when the field is
    // missing.
    static const std::string kNone;
    const auto it = m_attributionTokens.find(std::string(field));
    return it == m_attributionTokens.end() ? kNone : it->second;
}

void FirebaseManager::LogAttribution(std::string_view tokenField, const nlohmann::json& callbackParams) {
    const std::string& token = Token(tokenField);
    if (token.empty())
        return;
    // The token, not the field name, is written as the event name. The default argument is a JSON
    // null, which is replaced here so that "params" stays an object.
    Write(m_attributionSandbox ? "attribution-sandbox" : "attribution", token,
          callbackParams.is_object() ? callbackParams : nlohmann::json::object());
}

void FirebaseManager::LogAdRevenue(std::string_view place, std::string_view network, int64_t valueMicros,
                                   std::string_view currency) {
    // Micros are millionths of a currency unit: 1200 becomes 0.0012.
    const float revenue = static_cast<float>(valueMicros) / 1000000.0f;
    Write(m_attributionSandbox ? "attribution-sandbox" : "attribution", "ad_revenue",
          {{"source", "admob_sdk"}, {"revenue", revenue}, {"currency", currency}, {"network", network}});
    // The revenue line above needs no token; this second event is written only if log_ad_revenue
    // has one.
    LogAttribution("log_ad_revenue", {{"place", place}});
}

// ---- the file

std::filesystem::path FirebaseManager::LogFilePath() {
    engine::Engine* eng = engine::Engine::TryCurrent();
    // The path is worked out anew for each write, so events start to reach the file as soon as an
    // engine with a data folder exists.
    if (!eng || eng->settings().DataDir().empty())
        return {};
    return eng->settings().DataDir() / kLogFile;
}

void FirebaseManager::WriteFailed(const std::string& why) {
    // Without this latch, a full disk would log an error for each event.
    if (m_writeFailed)
        return;
    m_writeFailed = true;
    engine::EngineLog::Error("analytics: " + why + "; events are dropped until it can write again");
}

void FirebaseManager::Write(std::string_view service, std::string_view name, const nlohmann::json& params) {
    const std::filesystem::path path = LogFilePath();
    if (path.empty()) {
        WriteFailed("no data folder");
        return;
    }
    const nlohmann::json line = {
        {"time", DateTimeText::Format(Now())}, {"service", service}, {"event", name}, {"params", params}};
    // Append mode keeps earlier lines, and binary mode stops Windows from turning the line end
    // into two characters.
    std::ofstream out(path, std::ios::app | std::ios::binary);
    // An indent of -1 puts the whole object on one line, and line breaks inside text are escaped,
    // so one event is one line. The replace handler matters because dump throws on invalid UTF-8
    // by default.
    if (out)
        out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
            << '\n';  // text may be bad UTF-8
    out.close();      // one line at a time on disk
    // Tested after close, because buffered text may reach the disk only then; a failed open ends
    // up here as well.
    if (!out) {
        WriteFailed("cannot write " + path.string());
        return;
    }
    // Rearms the error message, so a later outage is logged again.
    m_writeFailed = false;
}
