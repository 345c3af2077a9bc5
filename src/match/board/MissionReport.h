#pragma once

#include <functional>

#include "match/stage/enums/MissionKind.h"
#include "match/stage/enums/MissionType.h"

namespace engine {
class GameObject;
}

// Where pieces and panels report a goal event; the mission keeper sets the handler when it wakes.
// Nothing is counted while it is unset.
class MissionReport {
  public:
    using Handler = std::function<void(engine::GameObject*, MissionType, MissionKind)>;
    static inline Handler MissionApply;

    static void Report(engine::GameObject* obj, MissionType type, MissionKind kind) {
        if (MissionApply)
            MissionApply(obj, type, kind);
    }
    static void ResetStatics() { MissionApply = nullptr; }
};
