#pragma once

#include <nlohmann/json.hpp>

// Scores and counters of one stage, stored as JSON under "SSD_" + stage number
// (GameData::SSD_Load / SSD_Save).
struct StageSaveData {
    int BestScore = 0;      // best score of the stage
    int BestStartCnt = 0;   // best star count, 0..3
    int FailCount = 0;      // failures in a row; a non-failure resets it
    int TotalPlayCnt = 0;   // plays
    int TotalClearCnt = 0;  // clears
    int TotalFailCnt = 0;   // failures

    // Clears the best score, best stars and the failure run; keeps the totals.
    void Init();

    bool operator==(const StageSaveData&) const = default;
};

// Members named after the fields. Reading: a missing member keeps 0; a member that is not an int
// in range, or a negative one, throws an error naming it (the record then reads as none).
void to_json(nlohmann::json& j, const StageSaveData& sd);
void from_json(const nlohmann::json& j, StageSaveData& sd);
