/*
 * Lets game code that talks to the in-game display run in a test without any UI: display updates
 * do nothing, and calls that take a completion callback run it at once, so logic waiting for an
 * animation carries on.
 */
#pragma once

#include <vector>

#include "match/services/InGameDisplay.h"

// An in-game display that only records the cells handed to the armed tool; it is the display while
// it lives.
class ToolUseDisplay : public InGameDisplay {
  public:
    ToolUseDisplay() { Register(); }
    ~ToolUseDisplay() override { Unregister(); }

    // Filled by CashItemUse in call order, repeats included; the boards are not owned.
    std::vector<Board*> used;

    engine::GameObject* TopPoint() const override { return nullptr; }
    engine::GameObject* BottomPoint() const override { return nullptr; }
    void UI_Init() override {}
    void ScoreUpdate(int) override {}
    void MoveLimitSetting(int) override {}
    void MissionInit(const std::vector<MissionInfo>&) override {}
    void CashItemUse(Board* board) override { used.push_back(board); }
    void ScoreUIInit() override {}
    void ScoreText(int, engine::Vec3, ColorType) override {}
    void ComboText(int) override {}
    void BonusTime() override {}
    void StageClearEvent(std::function<void()> done) override {
        // Runs before this call returns, so the caller's state must be ready beforehand. The check
        // is needed because calling an empty std::function throws std::bad_function_call.
        if (done)
            done();
    }
    void MoveWarning() override {}
    void MoveCountAni(int, std::function<void()> endCall) override {
        if (endCall)
            endCall();
    }
    void MissionUpdate(int, const MissionInfo&) override {}
    void GetMissionItemAnim(engine::GameObject*, int, MissionKind, int, bool,
                            std::function<void()> action) override {
        if (action)
            action();
    }
    void GetMissionItemAnim_Stele(engine::GameObject*, int, MissionKind, int, bool, int,
                                  std::function<void()> action) override {
        if (action)
            action();
    }
    // Reports no use at all, whatever `used` holds.
    int CashUseCount(int) const override { return 0; }
};
