#pragma once

#include <vector>

#include "engine/tween/SequenceHandle.h"
#include "match/board/Item.h"
#include "pieces/items/ObstacleCounts.h"

namespace engine {
class TextRenderer;
class TweenScale;
}  // namespace engine

// A coloured piece that counts the player's moves down; the time-bomb step loses the stage when a
// count reaches zero. Its label shows the count; from 5 down each new count pulses with a tick, from
// 3 down a looping alarm pulses it.
class TimeBombItem : public Item {
  public:
    static constexpr int TimeBombAlarmValue1 = 5;
    static constexpr int TimeBombAlarmValue2 = 3;
    static constexpr float kPulseScale = 1.5f;
    static constexpr float kPulseTime = 0.3f;

    // Active time bombs in the scene.
    static inline int& m_Count = ObstacleCounts::TimeBombCount;

    engine::TextRenderer* m_Text = nullptr;      // the count, always white
    engine::TweenScale* m_TweenScale = nullptr;  // the looping alarm; enabled while it runs
    int m_Value = 0;                             // the count
    bool m_Firstset = true;                      // the first count after creation or copy is not shown yet
    engine::SequenceHandle m_Seq;                // the lead-in pulse into the alarm, while it runs

    // The count property: reading gives m_Value, writing shows it and drives the alarm.
    int m_TimeBombCnt() const { return m_Value; }
    void m_TimeBombCnt(int v);
    // One accepted move: the count goes down by one.
    void SwitchingApply();
    bool IsAlarmOn() const;

    // The active bombs, in the order they came on (the time-bomb step and the continue bonus walk it).
    static const std::vector<TimeBombItem*>& Live() { return s_Live; }
    // Sets every active bomb's count from its old one.
    static void ForEachCount(const std::function<int(int)>& set);

    void OnCreate() override;
    void Init(Board* board, ItemType type, ColorType color) override;
    void Copy(Item* item) override;
    void Brust(Complete complete) override;
    void MissionApply() override;
    void SetSprite(int index) override;
    void OnShow() override;
    void OnHide() override;

  private:
    // Pulses the piece once (to 1.5 and back), as a plain tween or as the lead-in sequence.
    void Pulse();
    void StartLeadIn();
    void StopLeadIn();
    void SetAlarm(bool on);
    void FindParts();

    static inline std::vector<TimeBombItem*> s_Live;
};
