#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"

#include "match/services/Registered.h"
#include "match/stage/MissionInfo.h"
#include "match/stage/enums/ColorType.h"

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

    // Score, moves, goals, banners
    // Empties the score gauge and places its three star marks.
    virtual void ScoreUIInit() = 0;
    // Floating points at a world position, styled by colour.
    virtual void ScoreText(int Score, engine::Vec3 pos, ColorType type) = 0;
    virtual void ComboText(int combo) = 0;
    virtual void BonusTime() = 0;
    // The stage-clear animation; `done` when it has been shown (at once when there is none).
    virtual void StageClearEvent(std::function<void()> done) = 0;
    virtual void MoveWarning() = 0;
    // The move-gain label "+conut"; `endCall` when it has gone (always called once).
    virtual void MoveCountAni(int conut, std::function<void()> endCall) = 0;
    virtual void MissionUpdate(int index, const MissionInfo& info) = 0;
    // A goal sprite flies from `target` to goal widget `index`; `action` once on arrival.
    virtual void GetMissionItemAnim(engine::GameObject* target, int index, MissionKind kind, int sequence,
                                    bool scale, std::function<void()> action) = 0;
    virtual void GetMissionItemAnim_Stele(engine::GameObject* target, int index, MissionKind kind,
                                          int sequence, bool scale, int steletype,
                                          std::function<void()> action) = 0;
    // Tool uses in the current attempt by tool index 0..2 (0 for other indexes).
    virtual int CashUseCount(int index) const = 0;

    // Turn, swap, shuffle and hints
    // The shuffle banner.
    virtual void ShufflingText() {}
    // The board cover and the jelly monster's hint text, shown while a full monster waits for a target.
    virtual void JellyMon_Select(bool /*show*/) {}
};
