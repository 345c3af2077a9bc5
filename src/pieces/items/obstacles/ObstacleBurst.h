#pragma once

#include <algorithm>
#include <string_view>

#include "foundation/sound/SoundManager.h"
#include "match/board/Board.h"
#include "match/board/Item.h"
#include "match/board/MissionReport.h"
#include "match/services/EffectDispenser.h"

// What the obstacle pieces share when they burst, report or come and go from the pool.
namespace obstacle {

// Default burst layers: the ring always, plus powder (1) or flash (2).
inline constexpr std::uint8_t kPowder = 1;
inline constexpr std::uint8_t kFlash = 2;

// Effects play at the cell, so a piece still sliding in bursts where the player sees its cell.
inline engine::Vec3 CellPosition(Item& item) {
    return item.m_Board ? item.m_Board->transform().Position() : item.transform().Position();
}

inline EffectDispenser* Effects() {
    return EffectDispenser::Current();
}

inline void Sound(std::string_view clip) {
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayEffect(clip);
}

// Reports the goal once in the piece's life on the board.
inline void ReportOnce(Item& item, MissionType type, MissionKind kind) {
    if (item.m_MissionApplied)
        return;
    item.Item::MissionApply();
    MissionReport::Report(&item.gameObject(), type, kind);
}

// Live counters follow activation; a stage start may have zeroed one while a piece was out.
inline void Raise(int& count) {
    ++count;
}
inline void Lower(int& count) {
    count = std::max(0, count - 1);
}

}  // namespace obstacle
