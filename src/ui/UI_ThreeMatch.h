#pragma once

#include <array>
#include <vector>

#include "foundation/startup/SceneInstance.h"
#include "foundation/startup/UI_Base.h"

namespace engine {
class GameObject;
}

// The in-game screen's root and display. The goals, score, tool buttons and banners come with the
// in-game display; for now it holds the anchors and counters that the board reads.
class UI_ThreeMatch : public SceneInstance<UI_ThreeMatch, UI_Base> {
  public:
    static constexpr int kToolCount = 3;

    engine::GameObject* m_topPoint = nullptr;           // anchor above the playing area (scene setting)
    engine::GameObject* m_bottomPoint = nullptr;        // anchor below the playing area (scene setting)
    std::array<int, kToolCount> m_cashUseCnt{};         // tool uses in the current attempt, by tool index
    std::vector<engine::GameObject*> m_cashItemCovers;  // the tool buttons' tutorial covers (scene setting)

    UI_ThreeMatch() { m_GameState = GAMESTATE::ThreeMatch; }
    void StartUI() override {}
    void EndUI() override {}
};
