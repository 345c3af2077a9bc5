#include "match/mission/MissionManager.h"

#include "match/services/InGameDisplay.h"
#include "match/stage/Stage.h"

void MissionManager::MissionSetting(const Stage& stage) {
    m_FailType = FailType::None;
    m_ListMission.clear();
    for (const MissionInfo& info : stage.missionInfo) {
        if (static_cast<int>(m_ListMission.size()) == MaxMissionCount)
            break;  // the display has one widget per goal
        m_ListMission.push_back(info);
    }
    MoveLimitInit(stage.limit_Move);
    if (InGameDisplay* display = InGameDisplay::Current())
        display->MissionInit(m_ListMission);
}

void MissionManager::MoveLimitInit(int moves) {
    if (InGameDisplay* display = InGameDisplay::Current())
        display->MoveLimitSetting(moves);
}
