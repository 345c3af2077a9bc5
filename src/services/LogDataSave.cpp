#include "services/LogDataSave.h"

void to_json(nlohmann::json& j, const LogDataSave& record) {
    j = {{"InstallDate", record.InstallDate},
         {"RetentionDay", record.RetentionDay},
         {"DailyOpenDate", record.DailyOpenDate}};
}

void from_json(const nlohmann::json& j, LogDataSave& record) {
    LogDataSave read;
    if (j.contains("InstallDate"))
        read.InstallDate = j.at("InstallDate").get<std::string>();
    if (j.contains("RetentionDay"))
        read.RetentionDay = j.at("RetentionDay").get<int>();
    if (j.contains("DailyOpenDate"))
        read.DailyOpenDate = j.at("DailyOpenDate").get<std::string>();
    record = std::move(read);
}
