#pragma once

#include <string>

#include <nlohmann/json.hpp>

// The retention record of the analytics events, stored as JSON under "LogDataSave".
struct LogDataSave {
    std::string InstallDate;    // "yyyy-MM-dd" (UTC) of the first start; empty until then
    int RetentionDay = -1;      // the last day count since install that was recorded; -1: none
    std::string DailyOpenDate;  // "yyyy-MM-dd" (UTC) of the last daily first open; empty: none
};

void to_json(nlohmann::json& j, const LogDataSave& record);
// Throws for a member of the wrong type; missing members keep their defaults.
void from_json(const nlohmann::json& j, LogDataSave& record);
