#pragma once

#include "engine/core/Object.h"
#include "foundation/startup/GameEvent.h"
#include "foundation/startup/UI_Base.h"

namespace engine {
class GameObject;
class UILabel;
}  // namespace engine

// The stage map screen's root and its wallet counters. The map itself (stage buttons, scrolling, the
// daily and hot-time rewards on entry) comes with the stage map screen.
class WorldMapUI : public UI_Base {
  public:
    // Scene settings.
    engine::UILabel* m_coinLabel = nullptr;
    engine::UILabel* m_starLabel = nullptr;
    engine::UILabel* m_reserveLabel = nullptr;
    engine::GameObject* m_reserveFullAnim = nullptr;    // pulses while the reserve box is full
    engine::GameObject* m_exchangeReadyAnim = nullptr;  // pulses while a star exchange is affordable

    // Set while the stage map exists.
    static WorldMapUI* instance;

    WorldMapUI() { m_GameState = GAMESTATE::WorldMap; }
    void Awake() override;
    void OnDestroy() override;
    void StartUI() override { UpdateAssets(); }
    void EndUI() override {}

    // Writes the coin, star and reserve labels and switches the two pulses on or off.
    void UpdateAssets();

  private:
    GameEvent::Token m_assetsToken = 0;
};
