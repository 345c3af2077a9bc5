#pragma once

#include <algorithm>
#include <string_view>

#include "foundation/sound/SoundManager.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/services/EffectDispenser.h"

// What pieces and panels share when they burst, play or come and go from the pool.
namespace piecefx {

// Effects play at the cell, where the player sees it (a piece may still be sliding in).
template <class PieceOrPanel>
engine::Vec3 CellPosition(const PieceOrPanel& p) {
    return p.m_Board ? p.m_Board->transform().Position() : p.transform().Position();
}

inline EffectDispenser* Effects() {
    return EffectDispenser::Current();
}

inline void Sound(std::string_view clip, float volume = 1) {
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayEffect(clip, false, volume, 1);
}

// Live counters follow activation; a stage start may have zeroed one while its owner was out.
inline void Raise(int& count) {
    ++count;
}
inline void Lower(int& count) {
    count = std::max(0, count - 1);
}

// The stage attempt under way; a restart raises it, so late callbacks can tell they are stale.
inline int Attempt() {
    const MatchManager* match = MatchManager::Instance();
    return match ? match->m_attempt : 0;
}

}  // namespace piecefx
