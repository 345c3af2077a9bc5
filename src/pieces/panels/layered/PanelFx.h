#pragma once

#include <algorithm>
#include <string_view>

#include "engine/core/Engine.h"
#include "foundation/sound/SoundManager.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/board/MissionReport.h"
#include "match/board/Panel.h"
#include "match/services/EffectDispenser.h"
#include "match/stage/enums/ColorType.h"

// What the breakable panels share when they take a hit, report or come and go from the pool.
namespace panelfx {

// Effects play at the cell, where the player sees the obstacle.
inline engine::Vec3 CellPosition(const Panel& panel) {
    return panel.m_Board ? panel.m_Board->transform().Position() : panel.transform().Position();
}

inline EffectDispenser* Effects() {
    return EffectDispenser::Current();
}

inline void Sound(std::string_view clip, float volume = 1) {
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayEffect(clip, false, volume, 1);
}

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

// Live counters follow activation; a stage start may have zeroed one while a panel was out.
inline void Raise(int& count) {
    ++count;
}
inline void Lower(int& count) {
    count = std::max(0, count - 1);
}

}  // namespace panelfx
