/*
 * A plain value record joining a goal's type and kind to a count; a default one holds OrderN, None
 * and 0.
 */
#pragma once

#include "match/stage/enums/MissionKind.h"
#include "match/stage/enums/MissionType.h"

// One goal of a stage.
struct MissionInfo {
    MissionType type = MissionType::OrderN;
    MissionKind kind = MissionKind::None;
    int count = 0;

    void Copy(const MissionInfo& info) {
        type = info.type;
        kind = info.kind;
        count = info.count;
    }
    bool operator==(const MissionInfo&) const = default;
};
