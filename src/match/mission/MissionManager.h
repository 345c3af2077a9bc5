#pragma once

#include <vector>

#include "foundation/startup/SceneInstance.h"
#include "match/stage/MissionInfo.h"
#include "match/stage/enums/FailType.h"

class Stage;

// The keeper of the stage's goals. For now it takes the goals of a stage and shows them with the move
// count; the counting comes with the turn.
class MissionManager : public SceneInstance<MissionManager> {
  public:
    static constexpr int MaxMissionCount = 4;  // one goal widget each

    std::vector<MissionInfo> m_ListMission;  // at most MaxMissionCount, in stage order
    FailType m_FailType = FailType::None;

    // Builds the goal list of the stage and shows it with the moves.
    void MissionSetting(const Stage& stage);
    void MoveLimitInit(int moves);
};
