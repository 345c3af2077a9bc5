/*
 * Gives a retention record its first-start values and converts it to and from JSON, with dates
 * passing through DateTimeText both ways.
 */
#include "services/LogDataSave.h"

#include <chrono>
#include <stdexcept>
#include <string>

#include "foundation/time/DateTimeText.h"

void LogDataSave::Init(DateTime now) {
    // kEarliestDateTime marks a date as not set yet, so a date that was already filled in
    // survives; the counter and flags are reset either way.
    if (m_dailyFirstOpen == kEarliestDateTime)
        m_dailyFirstOpen = now - std::chrono::days{1};
    if (m_retentionTime == kEarliestDateTime)
        m_retentionTime = now;
    m_retentionCounter = 0;
    m_retentionLog.fill(false);
}

void to_json(nlohmann::json& j, const LogDataSave& record) {
    j = {{"m_dailyFirstOpen", DateTimeText::Format(record.m_dailyFirstOpen)},
         {"m_retentionTime", DateTimeText::Format(record.m_retentionTime)},
         {"m_retentionCounter", record.m_retentionCounter},
         {"m_retentionLog", record.m_retentionLog}};
}

namespace {

DateTime ReadDate(const nlohmann::json& j, const char* field) {
    const std::optional<DateTime> date = DateTimeText::ParseUtc(j.at(field).get<std::string>());
    if (!date)
        throw std::invalid_argument(std::string(field) + " is not a date");
    return *date;
}

}  // namespace

void from_json(const nlohmann::json& j, LogDataSave& record) {
    // Everything is read into a local copy first, so a throw part-way leaves the caller's record
    // untouched.
    LogDataSave read;
    read.m_dailyFirstOpen = ReadDate(j, "m_dailyFirstOpen");
    read.m_retentionTime = ReadDate(j, "m_retentionTime");
    read.m_retentionCounter = j.at("m_retentionCounter").get<int>();
    const nlohmann::json& log = j.at("m_retentionLog");
    // The size must match exactly: with end = 4, an array of three or five flags is refused.
    if (!log.is_array() || log.size() != read.m_retentionLog.size())
        throw std::invalid_argument("m_retentionLog must hold one flag per kind");
    for (size_t i = 0; i < read.m_retentionLog.size(); ++i)
        read.m_retentionLog[i] = log[i].get<bool>();
    record = read;
}
