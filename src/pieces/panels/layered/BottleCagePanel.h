#pragma once

#include <memory>

#include "engine/task/Task.h"
#include "match/board/Panel.h"
#include "match/stage/enums/ColorType.h"
#include "pieces/items/obstacles/KeyLock.h"

namespace engine {
class GameObject;
}

// A cage over a piece that only keys open: each key that bursts flies a copy to every cage, and each
// arrival takes one layer.
class BottleCagePanel : public Panel, public KeyLock {
  public:
    static constexpr float kFlightTime = 0.8f;
    static constexpr float kFlightLimit = 3;  // a flight that never ends still lets the turn go on

    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    // Bursts do not open it; the cell still hears back.
    void Brust(Board* arroundRoot, Complete complete) override;
    void MissionApply() override;
    void BottleBrust(Item* key) override;

    void OnDisable() override;

  private:
    engine::Task Co_KeyFlight(ColorType color, Board* keyBoard);
    // Starts the copy's flight; the flag turns true once the copy is back in the pool.
    std::shared_ptr<bool> Fly(engine::GameObject& copy, engine::GameObject* shine, engine::Vec3 target);
    void Open();
    int m_flights = 0;  // flights on their way, each counted on the cell until it lands
};
