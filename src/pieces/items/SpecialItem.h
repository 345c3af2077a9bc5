#pragma once

#include "match/board/Item.h"
#include "match/stage/enums/MissionKind.h"

namespace engine {
class ParticleSystem;
}

// Base of the special pieces a match leaves behind. Until their abilities arrive a special piece
// bursts like a plain one: the default burst effect, then done. It starts no combination yet.
class SpecialItem : public Item {
  public:
    void Brust(Complete complete) override;
    bool CheckCombine(ItemType combinetype) override;
    void CombineBrust(ItemType combinetype, Complete complete) override;

    engine::ParticleSystem* Light = nullptr;  // the glow, tinted by the piece colour; may be null

  protected:
    // The piece's own goal, then the goal of the pair it made (None: none), once per piece.
    void ReportGoals(MissionKind own, MissionKind pair);
    // Tints the glow with the maker's colour and moves its frame sheet to the colour's sixth.
    void TintLight();
};
