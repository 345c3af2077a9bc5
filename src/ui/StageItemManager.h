#pragma once

#include <vector>

#include "foundation/startup/SceneInstance.h"

// The stage map's progress: which stages are open, their best stars, and the stage being played.
// The map's buttons, the player's marker and the map's own start-up come with the stage map screen.
class StageItemManager : public SceneInstance<StageItemManager> {
  public:
    // One stage of the map.
    struct StageItem {
        int stage = 0;      // 1..LastStage
        bool open = false;  // reachable: its index is at most CurrentStage
        int bestStars = 0;  // 0..3; read only for stages below TotalnowStage
    };

    static constexpr int kLastStage = 300;

    int CurrentStage = 0;        // copied from the player record by Init
    int TotalnowStage = 0;       // copied from the player record by Init
    int LastStage = kLastStage;  // scene setting: the number of stages on the map
    int nowplaystage = 0;        // the stage being played, minus 1 (written when a stage starts)

    // Rebuilds the stage list from the player record; `bRefresh` also redraws the list.
    void Init(bool bRefresh);

    const std::vector<StageItem>& Stages() const { return m_stages; }
    int RefreshCount() const { return m_refreshCount; }

  private:
    std::vector<StageItem> m_stages;
    int m_refreshCount = 0;  // list redraws asked for
};
