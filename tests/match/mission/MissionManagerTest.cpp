/*
 * Drives a MissionManager in an otherwise empty scene through goal counting, move limits, fail
 * reasons, continues and food spawning. Setup puts goals and moves into the stage and hands it to
 * MissionSetting; events then enter through MissionReport::Report, and what the player would see
 * arrives in RecordingDisplay. Each goal has a working count, which drops at once, and a shown
 * count, which may wait until a flight lands. Reporting and the manager keep static state, so the
 * fixture resets both before each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "match/board/Board.h"
#include "match/board/MissionReport.h"
#include "match/mission/MissionManager.h"
#include "match/services/InGameDisplay.h"
#include "match/stage/Stage.h"

namespace {

// Records what the goal keeper shows. Goal flights land when `Land` is called, as the display's would.
class RecordingDisplay : public InGameDisplay {
  public:
    // Registration lasts exactly as long as the object, so a later test does not find a display
    // that is gone.
    RecordingDisplay() { Register(); }
    ~RecordingDisplay() override { Unregister(); }

    std::vector<int> moves;
    int warnings = 0;
    std::vector<std::function<void()>> flights;
    std::vector<MissionInfo> shown;

    void Land() {
        // The list is moved out before the loop, because a landing callback may queue another
        // flight and grow the vector being walked. Such a flight waits for the next Land.
        auto pending = std::move(flights);
        for (auto& f : pending)
            f();
    }

    engine::GameObject* TopPoint() const override { return nullptr; }
    engine::GameObject* BottomPoint() const override { return nullptr; }
    void UI_Init() override {}
    void ScoreUpdate(int) override {}
    void MoveLimitSetting(int cnt) override { moves.push_back(cnt); }
    void MissionInit(const std::vector<MissionInfo>& list) override { shown = list; }
    void CashItemUse(Board*) override {}
    void ScoreUIInit() override {}
    void ScoreText(int, engine::Vec3, ColorType) override {}
    void ComboText(int) override {}
    void BonusTime() override {}
    // The end callback runs at once, as it does in MoveCountAni, so these need no animation time.
    // Only goal flights are held back.
    void StageClearEvent(std::function<void()> done) override { done(); }
    void MoveWarning() override { ++warnings; }
    void MoveCountAni(int, std::function<void()> endCall) override { endCall(); }
    void MissionUpdate(int index, const MissionInfo& info) override {
        // Relies on an earlier MissionInit that filled the list, with index inside it.
        shown[static_cast<size_t>(index)] = info;
    }
    void GetMissionItemAnim(engine::GameObject*, int, MissionKind, int, bool,
                            std::function<void()> a) override {
        flights.push_back(std::move(a));
    }
    void GetMissionItemAnim_Stele(engine::GameObject*, int, MissionKind, int, bool, int,
                                  std::function<void()> a) override {
        flights.push_back(std::move(a));
    }
    int CashUseCount(int) const override { return 0; }
};

class MissionManagerTest : public testing::Test {
  protected:
    MissionManagerTest() {
        MissionReport::ResetStatics();
        MissionManager::ResetStatics();
        missions = scene.CreateGameObject("MissionManager")->AddComponent<MissionManager>();
    }
    ~MissionManagerTest() override { MissionManager::ResetStatics(); }

    // Whatever else a test needs in the stage is set before this call. The manager goes on working
    // with the same Stage object, so tests read limit_Move back from it after moves are spent or
    // added.
    void Setup(std::vector<MissionInfo> goals, int moves = 20) {
        stage.missionInfo = std::move(goals);
        stage.limit_Move = moves;
        missions->MissionSetting(stage);
    }
    void Run(float seconds) {
        // The product is cut to a whole number, and two spare frames let a timer finish that ends
        // just after it: Run(1.0f) makes 62 steps.
        for (int i = 0; i < static_cast<int>(seconds * 60) + 2; ++i)
            eng.Step();
    }

    // The engine comes first because scene refers to an object it creates. Destruction runs in
    // reverse, so stage and display are gone before the engine is torn down.
    engine::Engine eng{std::make_unique<engine::HeadlessBackend>(1080, 1920)};
    engine::Scene& scene = eng.CreateEmptyScene("t");
    RecordingDisplay display;
    MissionManager* missions = nullptr;
    Stage stage;
};

// Every goal group counts its events through the report pieces use, and only while the stage's flag for
// it is on (steles always).
TEST_F(MissionManagerTest, EachEventKindCountsItsGoalOnlyWithItsFlag) {
    struct Case {
        MissionType type;
        MissionKind kind;
        bool Stage::*flag;  // null: no flag (stele)
    };
    const Case cases[] = {
        {MissionType::OrderN, MissionKind::Red, &Stage::isOrderNMission},
        {MissionType::OrderN, MissionKind::Rainbow_Bomb, &Stage::isOrderNMission},
        {MissionType::OrderS, MissionKind::TimeBomb, &Stage::isOrderSMission},
        {MissionType::Wafer, MissionKind::Wafer, &Stage::isWaferMission},
        {MissionType::Food, MissionKind::Parfait, &Stage::isFoodMission},
        {MissionType::Bear, MissionKind::Bear, &Stage::isBearMission},
        {MissionType::IceCream, MissionKind::IceCream, &Stage::isIceCreamMission},
        {MissionType::Jam, MissionKind::Jam, &Stage::isJamMission},
        {MissionType::Stele, MissionKind::Stele, nullptr},
    };
    for (const Case& c : cases) {
        for (bool on : {false, true}) {
            SCOPED_TRACE(std::string(EnumName(c.kind)) + (on ? " on" : " off"));
            // A new Stage drops the flag set in the round before. Otherwise an earlier goal group
            // would still be on in the "off" rounds.
            stage = Stage{};
            if (c.flag)
                stage.*c.flag = on;
            Setup({{c.type, c.kind, 3}});
            // Obstacle goals took their count from the (empty) board: give them three to count.
            missions->List_MsInfo_PC[0].count = missions->List_MsInfo_UI[0].count = 3;
            // Read just before the report, so the check is on the change: with three left, an
            // event that counts leaves 2 and one that does not leaves 3.
            const int before = missions->GetMissionLeftCnt(c.type, c.kind);
            MissionReport::Report(nullptr, c.type, c.kind);
            // A stele has no flag, so it must count in both rounds.
            const bool counts = on || !c.flag;
            EXPECT_EQ(missions->GetMissionLeftCnt(c.type, c.kind), counts ? before - 1 : before);
        }
    }
}

TEST_F(MissionManagerTest, ShownCountsFollowTheFlightsButJamAtOnce) {
    stage.isOrderNMission = true;
    stage.isJamMission = true;
    // The order here fixes the indices used below: blue is goal 0 and jam is goal 1. Jam is given
    // as 0 because obstacle goals take their count from the board.
    Setup({{MissionType::OrderN, MissionKind::Blue, 2}, {MissionType::Jam, MissionKind::Jam, 0}});
    missions->List_MsInfo_PC[1].count = missions->List_MsInfo_UI[1].count = 2;  // the jam board count

    MissionReport::Report(nullptr, MissionType::OrderN, MissionKind::Blue);
    MissionReport::Report(nullptr, MissionType::Jam, MissionKind::Jam);
    EXPECT_EQ(missions->List_MsInfo_PC[0].count, 1);
    EXPECT_EQ(display.shown[0].count, 2);  // still flying
    EXPECT_EQ(display.shown[1].count, 1);  // jam: at once
    display.Land();
    EXPECT_EQ(display.shown[0].count, 1);
}

TEST_F(MissionManagerTest, TwoGoalsOfOneKindCountDownInTurnAndClearOnlyWhenAllAreMet) {
    stage.isOrderNMission = true;
    // Green is split into two goals of one instead of a single goal of two. Reports go to the
    // first green goal with something left, so the working counts move from {1, 1} to {0, 1} to
    // {0, 0}.
    Setup({{MissionType::OrderN, MissionKind::Green, 1},
           {MissionType::OrderN, MissionKind::Green, 1},
           {MissionType::OrderN, MissionKind::Donut, 1}});
    EXPECT_FALSE(missions->CheckMissionClear());
    MissionReport::Report(nullptr, MissionType::OrderN, MissionKind::Green);
    EXPECT_EQ(missions->List_MsInfo_PC[0].count, 0);
    EXPECT_EQ(missions->List_MsInfo_PC[1].count, 1);
    MissionReport::Report(nullptr, MissionType::OrderN, MissionKind::Green);
    MissionReport::Report(nullptr, MissionType::OrderN, MissionKind::Green);  // nothing left: ignored
    EXPECT_EQ(missions->List_MsInfo_PC[1].count, 0);
    EXPECT_FALSE(missions->CheckMissionClear());
    MissionReport::Report(nullptr, MissionType::OrderN, MissionKind::Donut);
    EXPECT_TRUE(missions->CheckMissionClear());
}

TEST_F(MissionManagerTest, SteleAnchorsGiveAFirstGoalAndAFifthGoalIsDropped) {
    stage.panels[10].listinfo.push_back({PanelType::Stele, 1, 10, ""});  // an anchor: value is its index
    stage.panels[11].listinfo.push_back({PanelType::Stele, 1, 10, ""});  // a part of the same stele
    Setup({{MissionType::OrderN, MissionKind::Red, 1},
           {MissionType::OrderN, MissionKind::Blue, 1},
           {MissionType::OrderN, MissionKind::Green, 1},
           {MissionType::OrderN, MissionKind::Purple, 1}});
    // The stele covers panels 10 and 11 but counts once, for the panel whose value equals its own
    // index. Its goal goes in front of red, blue and green, which fills the four places, and
    // purple is dropped.
    ASSERT_EQ(missions->List_MsInfo_PC.size(), 4u);
    EXPECT_EQ(missions->List_MsInfo_PC[0], (MissionInfo{MissionType::Stele, MissionKind::Stele, 1}));
    EXPECT_EQ(missions->List_MsInfo_PC[3].kind, MissionKind::Green);
}

TEST_F(MissionManagerTest, MovesAreSpentWithTheWarningAtExactlyFiveAndAddedWithout) {
    Setup({}, 7);
    missions->MoveLimitApply();  // 6
    EXPECT_EQ(display.warnings, 0);
    missions->MoveLimitApply();  // 5
    EXPECT_EQ(display.warnings, 1);
    missions->MoveLimitApply();  // 4
    EXPECT_EQ(display.warnings, 1);
    EXPECT_EQ(stage.limit_Move, 4);

    bool ended = false;
    // The add type is set straight away and goes back to None when the addition has finished, so
    // it has to be read before Run.
    missions->MoveAddCnt(MissionManager::MoveAddType::Continue, 1, [&] { ended = true; });  // up to 5
    EXPECT_EQ(missions->m_MoveAddtype, MissionManager::MoveAddType::Continue);
    Run(0.3f);
    EXPECT_TRUE(ended);
    EXPECT_EQ(stage.limit_Move, 5);
    EXPECT_EQ(missions->m_MoveAddtype, MissionManager::MoveAddType::None);
    EXPECT_EQ(display.warnings, 1);  // adding up to five is no warning

    // With no moves left, spending another must stay at 0 and not go to -1.
    stage.limit_Move = 0;
    missions->MoveLimitApply();
    EXPECT_EQ(stage.limit_Move, 0);
}

TEST_F(MissionManagerTest, FailReasonIsKeptUntilTheNextStage) {
    Setup({{MissionType::OrderN, MissionKind::Red, 1}}, 1);
    EXPECT_FALSE(missions->CheckMissionFail());
    missions->MoveLimitApply();
    EXPECT_TRUE(missions->CheckMissionFail());
    EXPECT_EQ(missions->m_FailType, FailType::Limit_Move);
    // No moves are left here either, so both reasons hold at once and the time bomb has to win
    // over the move limit.
    missions->IsTimeBombOver = true;
    EXPECT_TRUE(missions->CheckMissionFail());
    EXPECT_EQ(missions->m_FailType, FailType::TimeBombOver);
    bool done = false;
    missions->MissionFailAnimation([&] { done = true; });  // no bomb on the board: at once
    EXPECT_TRUE(done);
    // Starting a stage clears both the fail reason and the bomb flag.
    Setup({}, 5);
    EXPECT_EQ(missions->m_FailType, FailType::None);
    EXPECT_FALSE(missions->IsTimeBombOver);
}

TEST_F(MissionManagerTest, ContinuesAddMovesAndRaiseTimeBombsByType) {
    std::vector<int> bombs;
    // Passes each bomb's count through the given function and stores the result, as a board with
    // two time bombs would. The vector is captured by reference, so the callback is valid only
    // while this test's body runs.
    MissionManager::ForEachTimeBomb = [&](const std::function<int(int)>& set) {
        for (int& b : bombs)
            b = set(b);
    };
    struct Case {
        GameContinueType type;
        int movesBefore;
        int movesAfter;
        std::vector<int> bombsAfter;  // from {2, 9}
    };
    // The two MovePlus types add 5 moves (0 to 5, 2 to 7) and lift bombs to at least 5, so 2
    // becomes 5 and 9 stays. The two Bomb types do the reverse: bombs gain 5 (2 to 7, 9 to 14) and
    // moves are lifted to at least 5, so 2 becomes 5 and 6 stays.
    const Case cases[] = {
        {GameContinueType::MovePlus, 0, 5, {5, 9}},
        {GameContinueType::MovePlus_Item2, 2, 7, {5, 9}},
        {GameContinueType::Bomb_MovePlus, 2, 5, {7, 14}},
        {GameContinueType::Bomb_MovePlus_Item1, 6, 6, {7, 14}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Setup({}, c.movesBefore);
        bombs = {2, 9};
        // Set after Setup, which would clear it again.
        missions->IsTimeBombOver = true;
        missions->ContinueBonus(c.type);
        Run(1.0f);
        EXPECT_EQ(stage.limit_Move, c.movesAfter);
        EXPECT_EQ(bombs, c.bombsAfter);
        EXPECT_FALSE(missions->IsTimeBombOver);
    }
}

TEST_F(MissionManagerTest, FoodComesOnlyAfterItsIntervalAndWithinItsGoals) {
    stage.isFoodMission = true;
    stage.food_MaxExist = 2;
    stage.food_Interval = 2;
    stage.food_SpawnCnt = 1;
    stage.foodSpawnLine[3] = true;
    stage.items[0] = ItemType::Misson_Food2;  // one chocolate piece already on the board
    Setup({{MissionType::Food, MissionKind::ChocolatePiece, 1}});
    // One chocolate piece is asked for and one is already on the board, so none is left to spawn.
    EXPECT_EQ(missions->List_MsInfo_Food[0].count, 0);
    EXPECT_TRUE(missions->food_Spawn);
    // Two calls bring the counter up to the stage's interval of 2, so the refusal below cannot be
    // blamed on the interval.
    missions->MissionInterval();
    missions->MissionInterval();
    EXPECT_EQ(missions->food_Interval, 2);
    Board* spawn = scene.CreateGameObject("Spawn")->AddComponent<Board>();
    // Column 3 is the one opened for spawning above, and one food on the board is below the
    // maximum of 2. That leaves the goal's count as the reason to refuse.
    spawn->X = 3;
    EXPECT_FALSE(missions->CreatFoodItem(spawn, true));  // the one chocolate asked for is already on
    // A refusal must also leave the cell without a piece.
    EXPECT_EQ(spawn->m_item, nullptr);
}

}  // namespace
