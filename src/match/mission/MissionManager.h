#pragma once

#include <array>
#include <functional>
#include <vector>

#include "foundation/startup/SceneInstance.h"
#include "match/mission/GameContinueType.h"
#include "match/stage/MissionInfo.h"
#include "match/stage/enums/FailType.h"
#include "match/stage/enums/ItemType.h"
#include "match/stage/enums/PanelType.h"

namespace engine {
class GameObject;
}
class Board;
class InGameDisplay;
class Item;
class MatchManager;
class Stage;

// The keeper of the stage's goals: builds them from the stage, counts the events pieces and panels
// report, spends and adds moves, keeps the reason of a loss and decides when a food piece comes on.
// Pieces report through MissionReport (set here on wake); the Mission step asks CheckMissionClear,
// IsTimeBombOver and MovesLeft.
class MissionManager : public SceneInstance<MissionManager> {
  public:
    enum class MoveAddType : int { None = 0, Continue = 1 };
    static constexpr int MaxMissionCount = 4;  // one goal widget each
    static constexpr int kWarningMoves = 5;    // a move that leaves this many warns the player
    static constexpr int kContinueMoves = 5;
    static constexpr float kMoveAddInterval = 0.15f;

    MatchManager* Matchmgr = nullptr;
    InGameDisplay* MatchUI = nullptr;
    Stage* m_stage = nullptr;  // the match manager's record; its limit_Move is the live move count
    std::vector<MissionInfo> List_MsInfo_PC;    // the counts the game logic uses
    std::vector<MissionInfo> List_MsInfo_UI;    // the counts shown; lag until a flying goal lands
    std::vector<MissionInfo> List_MsInfo_Food;  // food pieces still to bring onto the board
    // The logic goals under their earlier name (the board-state dump reads it).
    std::array<int, MaxMissionCount> oder_speed{};
    bool IsTimeBombOver = false;
    Item* TimeBombOver = nullptr;
    FailType m_FailType = FailType::None;
    int Jam_RemainCnt = 0;
    MoveAddType m_MoveAddtype = MoveAddType::None;
    std::vector<int> fool_indexlist;
    bool food_Spawn = false;
    int food_Interval = 0;
    int food_SpawnCnt = 0;
    // Sets each time bomb's count from its old one (the time-bomb kind sets it); unset: no time bombs.
    static inline std::function<void(const std::function<int(int)>&)> ForEachTimeBomb;
    static void ResetStatics();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Stage start: builds the goal lists from the stage (the match manager's record, edited in place).
    void MissionSetting(Stage& stage);
    void MoveLimitInit();
    int CheckPanelCnt(PanelType type) const;
    int CheckPanelCnt_NotDef(PanelType type) const;
    int CheckItemCnt(ItemType type) const;
    int CheckIceCreamCnt() const;
    int CheckNotJamBoard() const;

    // Counting.
    void MissionApply(engine::GameObject* target, MissionType type, MissionKind kind);
    void MissionApply_Stele(engine::GameObject* target, MissionType type, MissionKind kind, int steletype);
    void MissionPlusCount(MissionType type, MissionKind kind, int cnt);
    int GetMissionLeftCnt(MissionType type, MissionKind kind) const;
    bool CheckMissionClear() const;
    bool CheckMissionFail();
    void MissionFailAnimation(std::function<void()> complete);
    engine::Task Co_MissionFailAnimation(std::function<void()> complete);
    void SequenceInit() { oder_speed.fill(0); }
    // Whether a goal type counts in this stage (its flag; Stele always).
    bool IsTypeOn(MissionType type) const;

    // Moves.
    int MovesLeft() const;
    void MoveLimitApply();
    void MissionInterval();
    void ApplyOfBonusTime(int remainmove);
    void MoveAddCnt(MoveAddType type, int add, std::function<void()> endAction);
    void ContinueBonus(GameContinueType continueType);

    // Food pieces.
    int FoodOnBoard() const;
    bool CreatFoodItem(Board* bd, bool istop);
    void CreatFoodItemApply(ItemType type);

  private:
    engine::Task Co_MoveAdd(int add, std::function<void()> endAction);
    void ShowGoal(int index);
    int FindOpenGoal(MissionKind kind) const;
    InGameDisplay* Display() const;
};
