#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "match/board/Panel.h"
#include "match/board/SteleAnchor.h"

// A slab buried under covers over 2 to 6 cells: one object listed by every cell it covers. It is
// found, counted and taken away once none of its cells still holds a cover with layers left.
class StelePanel : public Panel, public SteleAnchor {
  public:
    std::vector<Board*> m_ListSteleBoard;  // the covered cells, anchor first

    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    // Looks whether the stele is free; answers the hit as not taken (the stele keeps no layers).
    void Brust(Board* arroundRoot, Complete complete) override;
    void MissionApply() override;
    void SetSteleBoards(int steleType) override;

    // The sprite's offset from the anchor cell's centre to the middle of the footprint.
    static engine::Vec3 GetCorrectPos(int steleType);
    bool IsFound() const { return m_found; }

    void OnDisable() override;

  private:
    bool IsCovered() const;
    bool m_found = false;
};
