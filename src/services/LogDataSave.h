#pragma once

#include <array>

#include <nlohmann/json.hpp>

#include "foundation/time/DateTime.h"

// The retention record of the analytics events, stored as JSON under "LogDataSave".
struct LogDataSave {
    // Kinds of retention event, each sent at most once per day count.
    enum class RetentionLog : int32_t {
        retention = 0,
        inter_ad = 1,
        reward_ad = 2,
        play_retention = 3,
        end = 4
    };

    DateTime m_dailyFirstOpen = kEarliestDateTime;  // when "daily_first_open" was last sent
    DateTime m_retentionTime = kEarliestDateTime;   // the day the count last advanced
    int m_retentionCounter = 0;                     // consecutive play days since install; -1: a gap
    std::array<bool, static_cast<size_t>(RetentionLog::end)> m_retentionLog{};  // sent for this count

    bool& Sent(RetentionLog kind) { return m_retentionLog[static_cast<size_t>(kind)]; }

    // A fresh record for a first start at `now`: the daily open counts as last sent yesterday.
    void Init(DateTime now);
};

// Dates as "yyyy-MM-dd HH:mm:ss" (UTC).
void to_json(nlohmann::json& j, const LogDataSave& record);
// Every member is required; a missing or malformed one throws, so the caller starts a fresh record.
void from_json(const nlohmann::json& j, LogDataSave& record);
