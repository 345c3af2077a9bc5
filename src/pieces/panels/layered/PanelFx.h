#pragma once

#include "engine/core/Engine.h"
#include "match/board/MissionReport.h"
#include "match/board/Panel.h"
#include "match/stage/enums/ColorType.h"
#include "pieces/PieceFx.h"

// What the breakable panels share when they take a hit, report or come and go from the pool.
namespace panelfx {

using piecefx::CellPosition;
using piecefx::Effects;
using piecefx::Lower;
using piecefx::Raise;
using piecefx::Sound;

inline void Report(Panel& panel, MissionType type, MissionKind kind) {
    MissionReport::Report(&panel.gameObject(), type, kind);
}

// The cell wants its piece looked at again: the Matching step picks it up.
inline void RequestMatch(Board* cell) {
    if (!cell)
        return;
    cell->IsMatchingCheck = true;
    MatchManager* mgr = MatchManager::Instance();
    if (mgr && mgr->m_StepType != StepType::Matching)
        mgr->SetStep(StepType::Matching);
}

// A stage colour value: 1..6 as written, anything else (7 stands for any) a colour of the stage.
inline ColorType StageColor(int def) {
    if (def >= static_cast<int>(ColorType::RED) && def <= static_cast<int>(ColorType::ORANGE))
        return static_cast<ColorType>(def);
    if (MatchManager* mgr = MatchManager::Instance())
        if (const ColorType drawn = mgr->GetRandomColor(); drawn != ColorType::None)
            return drawn;
    return static_cast<ColorType>(engine::Engine::Current().BoardRandom().Range(1, 7));
}

}  // namespace panelfx
