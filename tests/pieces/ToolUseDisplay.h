#pragma once

#include <vector>

#include "match/services/InGameDisplay.h"

// An in-game display that only records the cells handed to the armed tool; it is the display while
// it lives.
class ToolUseDisplay : public InGameDisplay {
  public:
    ToolUseDisplay() { Register(); }
    ~ToolUseDisplay() override { Unregister(); }

    std::vector<Board*> used;

    engine::GameObject* TopPoint() const override { return nullptr; }
    engine::GameObject* BottomPoint() const override { return nullptr; }
    void UI_Init() override {}
    void ScoreUpdate(int) override {}
    void MoveLimitSetting(int) override {}
    void MissionInit(const std::vector<MissionInfo>&) override {}
    void CashItemUse(Board* board) override { used.push_back(board); }
};
