/*
 * Keeps the goals, the moves and the food supply of the current stage, and answers whether it is
 * won or lost. MissionSetting has to run first for an attempt: it stores the stage, recounts
 * board-based goals and fills two goal lists that share their indexes. List_MsInfo_PC drops as
 * soon as something is collected and is what the win check reads; List_MsInfo_UI follows when the
 * display's collect animation calls back. List_MsInfo_Food separately counts the foods still to be
 * spawned. The moves live in the stage's own limit_Move, which played moves lower and continue
 * offers raise.
 */
#include "match/mission/MissionManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "foundation/sound/SoundManager.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/board/Item.h"
#include "match/board/MissionReport.h"
#include "match/board/Panel.h"
#include "match/board/PanelMaker.h"
#include "match/services/EffectDispenser.h"
#include "match/services/InGameDisplay.h"
#include "match/stage/Stage.h"

namespace {

constexpr int kFirstFood = static_cast<int>(ItemType::Misson_Food1);
constexpr int kMaxSequence = 5;

// Converts by offset from the first food, so the foods must stand in the same unbroken order in
// ItemType and MissionKind: the item one after Misson_Food1 becomes the kind one after
// StrawberryCake. FoodItemOf is the reverse and rests on the same order.
MissionKind FoodKindOf(ItemType type) {
    return static_cast<MissionKind>(static_cast<int>(MissionKind::StrawberryCake) + static_cast<int>(type) -
                                    kFirstFood);
}

ItemType FoodItemOf(MissionKind kind) {
    return static_cast<ItemType>(kFirstFood + static_cast<int>(kind) -
                                 static_cast<int>(MissionKind::StrawberryCake));
}

// The goals whose counts come from the board's obstacles, with the panel kind they sum.
struct ObstacleGoal {
    MissionKind kind;
    PanelType panel;
    bool perHit;  // sum of defences; else one per entry
};
constexpr ObstacleGoal kOrderNObstacles[] = {
    {MissionKind::Bread, PanelType::Bread_Block, true},
    {MissionKind::LollyCage, PanelType::Lolly_Cage, true},
    {MissionKind::IceCage, PanelType::Ice_Cage, true},
    {MissionKind::Cracker, PanelType::Cracker, false},
    {MissionKind::Bottle, PanelType::Bottle_Cage, true},
    {MissionKind::S_Tree, PanelType::S_Tree, true},
};

}  // namespace

void MissionManager::ResetStatics() {
    ForEachTimeBomb = nullptr;
}

void MissionManager::Awake() {
    SceneInstance::Awake();
    // The handler captures this manager, so it must not be called once the manager is gone.
    MissionReport::MissionApply = [this](engine::GameObject* target, MissionType type, MissionKind kind) {
        MissionApply(target, type, kind);
    };
}

void MissionManager::Start() {
    Matchmgr = MatchManager::Instance();
    MatchUI = InGameDisplay::Current();
}

void MissionManager::OnDestroy() {
    MissionReport::ResetStatics();
    SceneInstance::OnDestroy();
}

InGameDisplay* MissionManager::Display() const {
    // The display registers itself; a cached one may belong to a scene that has gone.
    return InGameDisplay::Current();
}

bool MissionManager::IsTypeOn(MissionType type) const {
    if (!m_stage)
        return false;
    switch (type) {
        case MissionType::OrderN:
            return m_stage->isOrderNMission;
        case MissionType::OrderS:
            return m_stage->isOrderSMission;
        case MissionType::Wafer:
            return m_stage->isWaferMission;
        case MissionType::Food:
            return m_stage->isFoodMission;
        case MissionType::Bear:
            return m_stage->isBearMission;
        case MissionType::IceCream:
            return m_stage->isIceCreamMission;
        case MissionType::Jam:
            return m_stage->isJamMission;
        // Steles have no flag in the stage; MissionSetting adds their goal from the board when the
        // stage does not list one.
        case MissionType::Stele:
            return true;
    }
    return false;
}

// Prepares a new attempt. `goals` refers to the stage's own list, so the recounted numbers and an
// added Stele goal are written into the stage itself. m_stage has to be set before the move
// display and the Check functions are used, because they read it and return 0 without it.
void MissionManager::MissionSetting(Stage& stage) {
    StopAllTasks();  // a fail animation or move count-up of the last attempt ends with it
    IsTimeBombOver = false;
    TimeBombOver = nullptr;
    m_FailType = FailType::None;
    m_MoveAddtype = MoveAddType::None;
    m_stage = &stage;
    Matchmgr = MatchManager::Instance();
    MatchUI = Display();
    MoveLimitInit();
    if (InGameDisplay* display = Display())
        display->ScoreUIInit();

    std::vector<MissionInfo>& goals = stage.missionInfo;
    const bool hasStele = std::any_of(goals.begin(), goals.end(),
                                      [](const MissionInfo& g) { return g.type == MissionType::Stele; });
    // Only an entry whose value equals its own cell index is counted, so a stele spread over cells
    // 12 and 13, both with value 12, adds one. The test on hasStele also keeps a second call on
    // the same stage from adding the goal again.
    if (!hasStele) {
        int anchors = 0;
        for (int i = 0; i < Stage::kCells; ++i)
            for (const PanelData& data : stage.panels[static_cast<size_t>(i)].listinfo)
                if (data.paneltype == PanelType::Stele && data.value == i)
                    ++anchors;
        // Placed at the front so that the MaxMissionCount limit below cannot cut it off.
        if (anchors > 0)
            goals.insert(goals.begin(), MissionInfo{MissionType::Stele, MissionKind::Stele, anchors});
    }
    // Goals tied to things on the board get their count from the board, replacing the number in
    // the stage data. Goals that match none of these cases keep theirs.
    for (MissionInfo& goal : goals) {
        if (stage.isOrderNMission && goal.type == MissionType::OrderN)
            for (const ObstacleGoal& o : kOrderNObstacles)
                if (goal.kind == o.kind)
                    goal.count = o.perHit ? CheckPanelCnt(o.panel) : CheckPanelCnt_NotDef(o.panel);
        if (stage.isOrderSMission && goal.type == MissionType::OrderS && goal.kind == MissionKind::TimeBomb)
            goal.count = CheckItemCnt(ItemType::TimeBomb);
        if (stage.isWaferMission && goal.type == MissionType::Wafer)
            goal.count = CheckPanelCnt(PanelType::Wafer_floor);
        if (stage.isIceCreamMission && goal.type == MissionType::IceCream)
            goal.count = CheckIceCreamCnt();
        if (stage.isJamMission && goal.type == MissionType::Jam) {
            Jam_RemainCnt = CheckNotJamBoard();
            goal.count = Jam_RemainCnt;
        }
    }

    // The spawn list has to be filled before the stage's items are scanned, because each food
    // already on the board is subtracted from it by CreatFoodItemApply. With a goal of 3 cakes and
    // 1 on the board, 2 are left to spawn, while the goal shown stays at 3.
    List_MsInfo_Food.clear();
    food_Spawn = false;
    food_Interval = 0;
    food_SpawnCnt = 0;
    if (stage.isFoodMission) {
        for (const MissionInfo& goal : goals)
            if (goal.type == MissionType::Food)
                List_MsInfo_Food.push_back(goal);
        for (ItemType item : stage.items)
            if (IsFoodItem(item))
                CreatFoodItemApply(item);
    }

    List_MsInfo_PC.clear();
    List_MsInfo_UI.clear();
    for (const MissionInfo& goal : goals) {
        if (static_cast<int>(List_MsInfo_PC.size()) == MaxMissionCount)
            break;  // the display has one widget per goal
        List_MsInfo_PC.push_back(goal);
        List_MsInfo_UI.push_back(goal);
    }
    if (InGameDisplay* display = Display())
        display->MissionInit(List_MsInfo_UI);
    SequenceInit();
}

void MissionManager::MoveLimitInit() {
    if (InGameDisplay* display = Display())
        display->MoveLimitSetting(MovesLeft());
}

// Adds up the remaining defence, not the panels: entries with defence 3, 1 and 0 give 4, where
// CheckPanelCnt_NotDef gives 3.
int MissionManager::CheckPanelCnt(PanelType type) const {
    int sum = 0;
    if (m_stage)
        for (const Pannels& cell : m_stage->panels)
            for (const PanelData& data : cell.listinfo)
                if (data.paneltype == type && data.defence > 0)
                    sum += data.defence;
    return sum;
}

int MissionManager::CheckPanelCnt_NotDef(PanelType type) const {
    int count = 0;
    if (m_stage)
        for (const Pannels& cell : m_stage->panels)
            for (const PanelData& data : cell.listinfo)
                if (data.paneltype == type)
                    ++count;
    return count;
}

int MissionManager::CheckItemCnt(ItemType type) const {
    return m_stage ? static_cast<int>(std::count(m_stage->items.begin(), m_stage->items.end(), type)) : 0;
}

int MissionManager::CheckIceCreamCnt() const {
    return CheckPanelCnt(PanelType::IceCream_Block);
}

// Counts the cells that still have to be covered with jam. A cell counts when it has panels, none
// of them is empty or jam, and each one can either be destroyed or holds an item and has
// TogetherMission set. One panel that fails the test rules out the whole cell. Without a
// PanelMaker no panel can be looked up, so the result is 0.
int MissionManager::CheckNotJamBoard() const {
    if (!m_stage)
        return 0;
    const PanelMaker* maker = PanelMaker::Current();
    int count = 0;
    for (const Pannels& cell : m_stage->panels) {
        if (cell.listinfo.empty())
            continue;
        bool counts = true;
        for (const PanelData& data : cell.listinfo) {
            if (data.paneltype == PanelType::Default_Empty || data.paneltype == PanelType::Jam) {
                counts = false;
                break;
            }
            const Panel* info = maker ? maker->GetPanelInfo(data.paneltype) : nullptr;
            if (!info || !(info->PanelDestroy || (info->ItemExist && info->TogetherMission))) {
                counts = false;
                break;
            }
        }
        if (counts)
            ++count;
    }
    return count;
}

// Compares the kind alone and skips finished goals, so when two goals share a kind the second
// starts counting after the first reaches 0.
int MissionManager::FindOpenGoal(MissionKind kind) const {
    for (size_t i = 0; i < List_MsInfo_PC.size(); ++i)
        if (List_MsInfo_PC[i].kind == kind && List_MsInfo_PC[i].count > 0)
            return static_cast<int>(i);
    return -1;
}

// May run well after the goal was counted, when a display animation ends, so the index is checked
// against the present list and the shown count is kept from going below 0.
void MissionManager::ShowGoal(int index) {
    if (index < 0 || static_cast<size_t>(index) >= List_MsInfo_UI.size())
        return;
    MissionInfo& shown = List_MsInfo_UI[static_cast<size_t>(index)];
    shown.count = std::max(0, shown.count - 1);
    if (InGameDisplay* display = Display())
        display->MissionUpdate(index, shown);
}

// Counts one collected target. Does nothing when the stage lacks that type of goal or no goal of
// the kind is open, so further pieces after the last needed one are ignored.
void MissionManager::MissionApply(engine::GameObject* target, MissionType type, MissionKind kind) {
    if (type != MissionType::Stele && !IsTypeOn(type))
        return;
    const int i = FindOpenGoal(kind);
    if (i < 0)
        return;
    // Lowered before any animation starts, so CheckMissionClear sees the new count without waiting
    // for the display.
    List_MsInfo_PC[static_cast<size_t>(i)].count -= 1;
    // Jam has no collect animation here, so its shown count changes at once and its sequence
    // number is left alone.
    if (kind == MissionKind::Jam) {
        ShowGoal(i);
        return;
    }
    // Each goal has its own running number for the collect animation. It goes from 0 to
    // kMaxSequence and then starts again at 0.
    int& sequence = oder_speed[static_cast<size_t>(i)];
    if (InGameDisplay* display = Display())
        display->GetMissionItemAnim(target, i, kind, sequence, type == MissionType::Food,
                                    [this, i] { ShowGoal(i); });
    else
        ShowGoal(i);
    if (++sequence > kMaxSequence)
        sequence = 0;
}

// Same bookkeeping as MissionApply, but without the check on the goal type and with the stele type
// handed on to the animation.
void MissionManager::MissionApply_Stele(engine::GameObject* target, MissionType /*type*/, MissionKind kind,
                                        int steletype) {
    const int i = FindOpenGoal(kind);
    if (i < 0)
        return;
    List_MsInfo_PC[static_cast<size_t>(i)].count -= 1;
    int& sequence = oder_speed[static_cast<size_t>(i)];
    if (InGameDisplay* display = Display())
        display->GetMissionItemAnim_Stele(target, i, kind, sequence, true, steletype,
                                          [this, i] { ShowGoal(i); });
    else
        ShowGoal(i);
    if (++sequence > kMaxSequence)
        sequence = 0;
}

// Raises both lists by the same amount, so targets still on their way to the display keep their
// difference. Unlike MissionApply it also takes a goal that has reached 0, which opens that goal
// again.
void MissionManager::MissionPlusCount(MissionType type, MissionKind kind, int cnt) {
    if (type != MissionType::Stele && !IsTypeOn(type))
        return;
    for (size_t i = 0; i < List_MsInfo_PC.size(); ++i) {
        if (List_MsInfo_PC[i].kind != kind)
            continue;
        List_MsInfo_PC[i].count += cnt;
        List_MsInfo_UI[i].count += cnt;
        if (InGameDisplay* display = Display())
            display->MissionUpdate(static_cast<int>(i), List_MsInfo_UI[i]);
        return;
    }
}

// A result of 0 means either that the goal is met or that there is no goal of this kind.
int MissionManager::GetMissionLeftCnt(MissionType /*type*/, MissionKind kind) const {
    for (const MissionInfo& goal : List_MsInfo_PC)
        if (goal.kind == kind)
            return goal.count;
    return 0;
}

// With no goals at all this is true.
bool MissionManager::CheckMissionClear() const {
    return std::none_of(List_MsInfo_PC.begin(), List_MsInfo_PC.end(),
                        [](const MissionInfo& goal) { return goal.count > 0; });
}

// Looks at the bomb and the moves but not at the goals: when the last move meets the last goal,
// this still returns true, so the win has to be asked for separately. A bomb that ran out takes
// precedence over spent moves as the reason. When it returns false, m_FailType keeps its earlier
// value.
bool MissionManager::CheckMissionFail() {
    if (IsTimeBombOver) {
        m_FailType = FailType::TimeBombOver;
        return true;
    }
    if (MovesLeft() > 0)
        return false;
    m_FailType = FailType::Limit_Move;
    return true;
}

void MissionManager::MissionFailAnimation(std::function<void()> complete) {
    StartTask(Co_MissionFailAnimation(std::move(complete)));
}

// `complete` is called at once unless a time bomb ended the stage and its piece is still active;
// then it follows after 0.3 + 1.0 seconds of effects.
engine::Task MissionManager::Co_MissionFailAnimation(std::function<void()> complete) {
    if (IsTimeBombOver && TimeBombOver && TimeBombOver->gameObject().ActiveInHierarchy()) {
        // The position is copied before the waits, so the second effect does not need the piece
        // any more.
        const engine::Vec3 pos = TimeBombOver->transform().Position();
        if (EffectDispenser* effects = EffectDispenser::Current())
            effects->BombEffect(pos, engine::Color::White());
        co_await engine::Seconds{0.3f};
        if (EffectDispenser* effects = EffectDispenser::Current())
            effects->BigBrustEffect(pos);
        if (SoundManager* sound = SoundManager::Instance())
            sound->PlayEffect("timebomb_explode");
        co_await engine::Seconds{1.0f};
    }
    if (complete)
        complete();
}

int MissionManager::MovesLeft() const {
    return m_stage ? m_stage->limit_Move : 0;
}

// Does nothing at 0, so the count cannot go negative. The warning comes only on the move that
// lands exactly on kWarningMoves, not on the moves after it.
void MissionManager::MoveLimitApply() {
    if (!m_stage || m_stage->limit_Move <= 0)
        return;
    m_stage->limit_Move -= 1;
    MoveLimitInit();
    if (m_stage->limit_Move == kWarningMoves)
        if (InGameDisplay* display = Display())
            display->MoveWarning();
}

int MissionManager::FoodOnBoard() const {
    int count = 0;
    if (const MatchManager* match = MatchManager::Instance())
        for (const Board* cell : match->m_ListBoard)
            if (cell->m_item && IsFoodItem(cell->m_item->m_ItemType))
                ++count;
    return count;
}

// Advances the wait for the next food. A spawn since the last call restarts the wait and the batch
// count, and this same call already counts towards the new wait: an interval of 4 goes to 0 and
// then to 1 if there is room. While the board holds food_MaxExist foods the wait stands still.
void MissionManager::MissionInterval() {
    if (!m_stage || !m_stage->isFoodMission)
        return;
    if (food_Spawn) {
        food_Spawn = false;
        food_Interval = 0;
        food_SpawnCnt = 0;
    }
    if (FoodOnBoard() < m_stage->food_MaxExist)
        food_Interval += 1;
}

// Changes only the number shown; limit_Move stays as it is.
void MissionManager::ApplyOfBonusTime(int remainmove) {
    if (InGameDisplay* display = Display())
        display->MoveLimitSetting(remainmove);
}

// m_MoveAddtype is set before the display animation and cleared when Co_MoveAdd has added the last
// move, so it covers the whole sequence.
void MissionManager::MoveAddCnt(MoveAddType type, int add, std::function<void()> endAction) {
    m_MoveAddtype = type;
    // Hands endAction on by moving it, so the display should call this only once; a second call
    // would add the moves again with the end action already given away.
    auto start = [this, add, endAction = std::move(endAction)]() mutable {
        StartTask(Co_MoveAdd(add, std::move(endAction)));
    };
    if (InGameDisplay* display = Display())
        display->MoveCountAni(add, std::move(start));
    else
        start();
}

// Adds the moves one by one to make the counter climb, so MovesLeft reaches its full value only
// when endAction runs.
engine::Task MissionManager::Co_MoveAdd(int add, std::function<void()> endAction) {
    for (int i = 0; i < add; ++i) {
        if (m_stage)
            m_stage->limit_Move += 1;
        MoveLimitInit();
        co_await engine::Seconds{kMoveAddInterval};
    }
    m_MoveAddtype = MoveAddType::None;
    if (endAction)
        endAction();
}

// Splits the offer by its place in the enum, where the bomb offers repeat the plain ones three
// values higher. Bomb_MovePlus_Item2 is 5, so it counts as a bomb offer with 5 - 3 = 2 items;
// MovePlus_Item1 is a plain offer with 1 item. Reordering the enum breaks this.
void MissionManager::ContinueBonus(GameContinueType continueType) {
    const int type = static_cast<int>(continueType);
    if (type < 0 || type > static_cast<int>(GameContinueType::Bomb_MovePlus_Item2))
        return;
    const bool bomb = type >= static_cast<int>(GameContinueType::Bomb_MovePlus);
    const int items = bomb ? type - static_cast<int>(GameContinueType::Bomb_MovePlus) : type;
    // Runs after the moves have been added. The bomb flag is cleared first, or CheckMissionFail
    // would report the same failure again. A bomb offer adds kContinueMoves to a bomb's count,
    // while a plain offer only lifts counts below kContinueMoves up to it.
    auto rest = [this, bomb, items] {
        IsTimeBombOver = false;
        if (ForEachTimeBomb)
            ForEachTimeBomb(
                [bomb](int cnt) { return bomb ? cnt + kContinueMoves : std::max(cnt, kContinueMoves); });
        MatchManager* match = MatchManager::Instance();
        if (!match)
            return;
        // Play resumes in the callback, after the bonus items. The manager is fetched again there
        // instead of being captured, as it may be gone by then.
        match->Continue_BonusItem(items, [] {
            if (MatchManager* m = MatchManager::Instance())
                m->SetMatchState(MatchState::Playing);
        });
    };
    // A plain offer adds the full kContinueMoves, whereas a bomb offer only fills up to that
    // number: with 2 moves left it adds kContinueMoves - 2, and with enough left it adds none.
    if (!bomb) {
        MoveAddCnt(MoveAddType::Continue, kContinueMoves, rest);
        return;
    }
    const int moves = MovesLeft();
    if (moves >= kContinueMoves)
        rest();
    else
        MoveAddCnt(MoveAddType::Continue, kContinueMoves - moves, rest);
}

// Tries to put a food on the cell and returns whether it did. `istop` asks for the spawn line
// checks; without it the cell is taken wherever it lies.
bool MissionManager::CreatFoodItem(Board* bd, bool istop) {
    if (!bd || !m_stage || !m_stage->isFoodMission)
        return false;
    if (istop) {
        if (bd->X < 0 || bd->X >= Stage::kLines || !m_stage->foodSpawnLine[static_cast<size_t>(bd->X)])
            return false;
        // With gravity in use both the column and the row must be marked as spawn lines.
        if (m_stage->isUseGravity &&
            (bd->Y < 0 || bd->Y >= Stage::kLines || !m_stage->foodSpawnLineY[static_cast<size_t>(bd->Y)]))
            return false;
    }
    // Needs room on the board, a finished wait and space in the batch. A spawn does not reset
    // food_Interval itself, so further foods can follow until food_SpawnCnt is reached or
    // MissionInterval starts the next wait.
    if (FoodOnBoard() >= m_stage->food_MaxExist || food_Interval < m_stage->food_Interval ||
        food_SpawnCnt >= m_stage->food_SpawnCnt)
        return false;
    fool_indexlist.clear();
    for (size_t i = 0; i < List_MsInfo_Food.size(); ++i)
        if (List_MsInfo_Food[i].count > 0)
            fool_indexlist.push_back(static_cast<int>(i));
    if (fool_indexlist.empty())
        return false;
    // An open goal is in the list once, however many foods it still needs, so a goal with 5 left
    // has no more entries than one with 1 left.
    const int pick = fool_indexlist[static_cast<size_t>(
        engine::Engine::Current().BoardRandom().Range(0, static_cast<int>(fool_indexlist.size())))];
    const ItemType food = FoodItemOf(List_MsInfo_Food[static_cast<size_t>(pick)].kind);
    bd->GenItem(food, ColorType::None, true, false);
    CreatFoodItemApply(food);
    return true;
}

// Books a food that is on the board, whether it was spawned or placed by the stage. Setting
// food_Spawn makes the next MissionInterval restart the wait.
void MissionManager::CreatFoodItemApply(ItemType type) {
    food_Spawn = true;
    food_SpawnCnt += 1;
    if (!IsFoodItem(type))
        return;
    const MissionKind kind = FoodKindOf(type);
    for (MissionInfo& food : List_MsInfo_Food)
        if (food.kind == kind) {
            food.count -= 1;
            return;
        }
}
