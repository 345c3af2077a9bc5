#pragma once

#include <vector>

#include "match/services/Registered.h"
#include "match/stage/MissionInfo.h"

namespace engine {
class GameObject;
}
class Board;

// What the match engine asks of the in-game display (the screen layer implements it).
class InGameDisplay : public Registered<InGameDisplay> {
  public:
    virtual ~InGameDisplay() = default;

    // Anchors above and below the playing area; the board is centred between them.
    virtual engine::GameObject* TopPoint() const = 0;
    virtual engine::GameObject* BottomPoint() const = 0;
    // Resets the display for a new stage.
    virtual void UI_Init() = 0;
    virtual void ScoreUpdate(int score) = 0;
    // Shows the moves left.
    virtual void MoveLimitSetting(int cnt) = 0;
    // Shows the goals of the stage.
    virtual void MissionInit(const std::vector<MissionInfo>& listInfo) = 0;
    // Uses the armed bought tool on the cell.
    virtual void CashItemUse(Board* board) = 0;
};
