/*
 * Maps one stage's record to and from JSON and resets the part of it that is not a running total.
 */
#include "foundation/store/StageSaveData.h"

#include "foundation/store/JsonField.h"

void StageSaveData::Init() {
    BestScore = 0;
    BestStartCnt = 0;
    FailCount = 0;
}

void to_json(nlohmann::json& j, const StageSaveData& sd) {
    j = nlohmann::json{{"BestScore", sd.BestScore},         {"BestStartCnt", sd.BestStartCnt},
                       {"FailCount", sd.FailCount},         {"TotalPlayCnt", sd.TotalPlayCnt},
                       {"TotalClearCnt", sd.TotalClearCnt}, {"TotalFailCnt", sd.TotalFailCnt}};
}

void from_json(const nlohmann::json& j, StageSaveData& sd) {
    JsonField::RequireObject(j, "stage record");
    // Members are read into a fresh record and copied out only at the end, so a throw halfway, say
    // on a BestStartCnt of 4, leaves the caller's record as it was.
    StageSaveData read;
    JsonField::Int(j, "BestScore", read.BestScore, false, 0);
    JsonField::Int(j, "BestStartCnt", read.BestStartCnt, false, 0, 3);
    JsonField::Int(j, "FailCount", read.FailCount, false, 0);
    JsonField::Int(j, "TotalPlayCnt", read.TotalPlayCnt, false, 0);
    JsonField::Int(j, "TotalClearCnt", read.TotalClearCnt, false, 0);
    JsonField::Int(j, "TotalFailCnt", read.TotalFailCnt, false, 0);
    sd = read;
}
