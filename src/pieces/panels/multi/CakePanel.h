#pragma once

#include <memory>

#include "match/board/Panel.h"

// One quarter of a 2 x 2 cake. Each quarter loses a layer per hit; the eighth hit on the whole cake
// sets off the cake blast, which takes all four quarters away.
class CakePanel : public Panel {
  public:
    static constexpr int kHitsToBlast = 8;

    CakePanel* CakePanel_A = nullptr;  // the top-left quarter; null while it is missing
    int CakeBrustCnt = 0;              // hits on the whole cake (read on the top-left quarter)

    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    void Brust(Board* arroundRoot, Complete complete) override;

    // The cake's top-left cell; null when the quarter found no top-left quarter.
    Board* CakeBoard() const { return m_cake ? m_cake->topLeft : nullptr; }
    // Removes the four quarters and clears the cake mark of their cells.
    static void RemoveCake(Board* topLeft);

  private:
    // Shared by the four quarters, so the count survives a quarter that was eaten up and removed.
    struct Cake {
        Board* topLeft = nullptr;
        int hits = 0;
        bool blasting = false;  // the blast starts once
    };
    std::shared_ptr<Cake> m_cake;

    static Board* TopLeftCell(Board* cell, PanelType type);
    void Count();
};
