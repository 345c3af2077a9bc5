/*
 * Tests the obstacle pieces at three levels: a burst called on the piece alone, a burst or a take
 * through its cell, and the live counters that the spawn gates read. Effects, clip start times and
 * goal reports are recorded by ObstacleFixture. It also clears the match's steps, so cells that
 * are emptied stay empty while the tests wait. The tables go through the kinds one after another
 * on the same cell, so each round has to clear what it placed.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ObstacleFixture.h"
#include "match/board/Panel.h"
#include "match/stage/Stage.h"
#include "pieces/items/obstacles/ChameleonItem.h"
#include "pieces/items/obstacles/DonutItem.h"
#include "pieces/items/obstacles/FoodItem.h"
#include "pieces/items/obstacles/JellyBearItem.h"
#include "pieces/items/obstacles/KeyItem.h"
#include "pieces/items/obstacles/KeyLock.h"
#include "pieces/items/obstacles/SpiralItem.h"
#include "pieces/items/obstacles/TimeBombItem.h"

namespace {

using obstacletest::ObstacleEffects;
using obstacletest::ObstacleFixture;

class ObstacleItemTest : public ObstacleFixture {};

struct BurstCase {
    ItemType type;
    ColorType color;
    bool switchesOn;  // the effect and sound switches of the burst
    // Holds the recorded code of the effect: negative codes are the single-piece effects, others
    // the layer value of the default burst. Empty means that no effect may be asked for.
    std::optional<int> effect;
    const char* clip;  // null: silent
};

// Donut, spiral, bear and time bomb play their effect and clip even with the switches off, while
// chameleon and key obey them. Food plays nothing even when they are on. The blue time bomb shows
// look index 3, so its code is -100 - 3 = -103.
TEST_F(ObstacleItemTest, EachKindBurstsWithItsOwnEffectAndSoundAndCompletesOnce) {
    const int bear = 2, keyPowder = 1;
    const BurstCase cases[] = {
        {ItemType::Donut, ColorType::None, true, ObstacleEffects::kDonut, "defense_destroy"},
        {ItemType::Donut, ColorType::None, false, ObstacleEffects::kDonut, "defense_destroy"},
        {ItemType::Spiral, ColorType::None, false, ObstacleEffects::kSpiral, "spiral_destroy"},
        {ItemType::JellyBear, ColorType::RED, false, bear, "bear_destroy"},
        {ItemType::TimeBomb, ColorType::BLUE, false, ObstacleEffects::kTimeBomb - 3, "timebomb_destroy"},
        {ItemType::Chameleon, ColorType::GREEN, true, 2, "combo1"},
        {ItemType::Chameleon, ColorType::GREEN, false, std::nullopt, nullptr},
        {ItemType::Key, ColorType::YELLOW, true, keyPowder, "combo1"},
        {ItemType::Key, ColorType::YELLOW, false, std::nullopt, nullptr},
        {ItemType::Misson_Food3, ColorType::None, true, std::nullopt, nullptr},
    };
    for (const BurstCase& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.type)) + (c.switchesOn ? " on" : " off"));
        effects->calls.clear();
        eng.Step();  // a clip starts at most once a frame
        // Taken after the step and before the piece exists, so anything that starts between here
        // and the check is caught, including a clip started while placing the piece.
        const std::vector<double> before = AllStarts();
        Item* piece = Place(c.type, c.color, 4, 3);
        ASSERT_NE(piece, nullptr);
        piece->m_BrustEffect = piece->m_BrustSound = c.switchesOn;
        int completed = 0;
        piece->Brust([&completed] { ++completed; });
        EXPECT_EQ(completed, 1);
        if (c.effect) {
            ASSERT_EQ(effects->calls.size(), 1u);
            EXPECT_EQ(effects->calls[0].effect, *c.effect);
            EXPECT_EQ(effects->calls[0].pos.x, Cell(4, 3)->GetBoardPos().x);
            EXPECT_EQ(effects->calls[0].pos.y, Cell(4, 3)->GetBoardPos().y);
            // Only the default burst passes a colour on. The single-piece effects are recorded
            // with None, so comparing their colour with a blue time bomb would fail.
            if (effects->calls[0].effect >= 0) {
                EXPECT_EQ(effects->calls[0].color, c.color);
            }
        } else {
            EXPECT_TRUE(effects->calls.empty());
        }
        // Starts from the old times and replaces the one of the expected clip with the present
        // engine time. No step runs in between, so the times can be compared exactly. A null clip
        // ends the loop at once and leaves all of them unchanged.
        std::vector<double> want = before;
        for (size_t i = 0; c.clip && i < std::size(kClips); ++i)
            if (std::string(kClips[i]) == c.clip)
                want[i] = eng.Time();
        EXPECT_EQ(AllStarts(), want) << "only its own clip starts";
        EXPECT_TRUE(reports.empty()) << "a burst alone reports nothing; the cell asks afterwards";
        Cell(4, 3)->ItemDestroy();
    }
}

struct CellBurstCase {
    ItemType type;
    ColorType color;
    std::optional<std::pair<MissionType, MissionKind>> goal;
    bool leavesCell;  // false: the cell keeps the piece (it cannot be burst there)
    // Points at the static counter of the kind, so the loop can follow it without knowing the
    // class.
    int* live;
};

// Follows each kind through a burst on its cell: the counter is 1 when placed, the goal is
// reported at most once, and the cell is empty with the counter at 0 a second later. Chameleon and
// key take the same path without a goal, and food stays where it is with its counter at 1.
TEST_F(ObstacleItemTest, ABurstOnTheCellCountsTheGoalOnceAndEmptiesTheCell) {
    const CellBurstCase cases[] = {
        {ItemType::Donut,
         ColorType::None,
         {{MissionType::OrderN, MissionKind::Donut}},
         true,
         &DonutItem::m_Count},
        {ItemType::Spiral,
         ColorType::None,
         {{MissionType::OrderN, MissionKind::Spiral}},
         true,
         &SpiralItem::m_Count},
        {ItemType::JellyBear,
         ColorType::PURPLE,
         {{MissionType::Bear, MissionKind::Bear}},
         true,
         &JellyBearItem::m_Count},
        {ItemType::TimeBomb,
         ColorType::RED,
         {{MissionType::OrderS, MissionKind::TimeBomb}},
         true,
         &TimeBombItem::m_Count},
        {ItemType::Chameleon, ColorType::BLUE, std::nullopt, true, &ChameleonItem::m_Count},
        {ItemType::Key, ColorType::ORANGE, std::nullopt, true, &KeyItem::m_Count},
        // Food is never burst on its cell: the hit goes to the cell's panels and the food stays.
        {ItemType::Misson_Food1, ColorType::None, std::nullopt, false, &FoodItem::m_Count},
    };
    for (const CellBurstCase& c : cases) {
        SCOPED_TRACE(EnumName(c.type));
        reports.clear();
        Item* piece = Place(c.type, c.color, 2, 5);
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(*c.live, 1);
        Cell(2, 5)->Brust(false, 0, true, false);
        Steps(kSecond);
        EXPECT_FALSE(Cell(2, 5)->IsItemBrusting);
        if (c.goal) {
            ASSERT_EQ(reports.size(), 1u);
            // The piece is back in the pool by now, but its object still exists, so its address
            // can be compared and MissionApply called on it again.
            EXPECT_EQ(reports[0], std::make_tuple(&piece->gameObject(), c.goal->first, c.goal->second));
        } else {
            EXPECT_TRUE(reports.empty());
        }
        if (c.leavesCell) {
            piece->MissionApply();  // a second path asking again changes nothing
            EXPECT_EQ(reports.size(), c.goal ? 1u : 0u);
        }
        EXPECT_EQ(Cell(2, 5)->m_item == nullptr, c.leavesCell);
        EXPECT_EQ(*c.live, c.leavesCell ? 0 : 1) << "the counter follows the pool";
        // For most kinds the cell is already empty and this changes nothing. For food it is the
        // step that gives the piece back and brings the counter to 0.
        Cell(2, 5)->ItemDestroy();
        EXPECT_EQ(*c.live, 0);
    }
}

TEST_F(ObstacleItemTest, FoodTakenOnItsCellCountsItsOwnGoalHalfASecondLaterWithASound) {
    const MissionKind kinds[] = {MissionKind::StrawberryCake, MissionKind::ChocolatePiece,
                                 MissionKind::MintCake,       MissionKind::Parfait,
                                 MissionKind::WhiteCake,      MissionKind::Hamburger};
    for (int i = 0; i < 6; ++i) {
        // Relies on the six food kinds being consecutive in ItemType and in the same order as the
        // goals above: i = 2 gives Misson_Food3 and MintCake.
        const auto type = static_cast<ItemType>(static_cast<int>(ItemType::Misson_Food1) + i);
        SCOPED_TRACE(EnumName(type));
        reports.clear();
        eng.Step();
        const double sounded = LastStart("object_down");
        Item* food = Place(type, ColorType::None, 6, 8);
        ASSERT_NE(food, nullptr);
        Cell(6, 8)->Take();
        // 27 frames are 0.45 seconds, just short of the half second, so neither report nor clip
        // may have come. The 60 frames after them leave ample time for both.
        Steps(kSecond / 2 - 3);
        EXPECT_TRUE(reports.empty()) << "not before half a second";
        EXPECT_EQ(LastStart("object_down"), sounded);
        Steps(kSecond);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0], std::make_tuple(&food->gameObject(), MissionType::Food, kinds[i]));
        // In the first round the earlier start is negative, later it is the previous food's start
        // time. A greater value therefore proves a new start in every round.
        EXPECT_GT(LastStart("object_down"), sounded);
        EXPECT_EQ(Cell(6, 8)->m_item, nullptr);
        EXPECT_EQ(FoodItem::m_Count, 0);
    }
    // Kinds that are not food must map to None and not to one of the six goals.
    EXPECT_EQ(FoodItem::FoodKind(ItemType::Normal), MissionKind::None);
    EXPECT_EQ(FoodItem::FoodKind(ItemType::BonusBomb), MissionKind::None);
}

// The blockers sit still for matches and are burst by the bursts beside them, never by a burst two
// cells away; the coloured kinds match like candies.
TEST_F(ObstacleItemTest, TheKindsMatchSwapAndBurstAsTheirTemplatesSay) {
    struct Rule {
        ItemType type;
        bool match, swap, aroundBurst, burst;
    };
    const Rule rules[] = {
        {ItemType::Donut, false, true, true, true},          {ItemType::Spiral, false, true, true, true},
        {ItemType::JellyBear, true, true, false, true},      {ItemType::TimeBomb, true, true, false, true},
        {ItemType::Chameleon, true, true, false, true},      {ItemType::Key, true, true, false, true},
        {ItemType::Misson_Food2, false, true, false, false},
    };
    for (const Rule& r : rules) {
        SCOPED_TRACE(EnumName(r.type));
        // Rnd is passed for every kind, coloured or not, as none of the answers below depends on a
        // particular colour.
        Item* piece = Place(r.type, ColorType::Rnd, 0, 0);
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(Cell(0, 0)->IsItemMatch(), r.match);
        EXPECT_EQ(Cell(0, 0)->IsItemSwitch(), r.swap);
        EXPECT_EQ(Cell(0, 0)->IsItemArountBrust(), r.aroundBurst);
        EXPECT_EQ(Cell(0, 0)->IsItemBrust(), r.burst);
        EXPECT_FALSE(piece->CheckCombine(ItemType::Rainbow));
        EXPECT_FALSE(piece->CheckCombine(ItemType::Bomb));
        Cell(0, 0)->ItemDestroy();
    }

    // The three stand in a row, so the candy's burst reaches the donut next to it but not the
    // spiral two cells away. The spiral could only go if the donut's burst spread in turn.
    Place(ItemType::Normal, ColorType::RED, 3, 3);
    auto* donut = Place(ItemType::Donut, ColorType::None, 4, 3);
    auto* spiral = Place(ItemType::Spiral, ColorType::None, 5, 3);
    Cell(3, 3)->Brust(false, 0, true, false);
    Steps(kSecond);
    EXPECT_EQ(Cell(4, 3)->m_item, nullptr) << "the donut beside the burst goes";
    EXPECT_EQ(Cell(5, 3)->m_item, spiral) << "its own burst hits no neighbours";
    EXPECT_EQ(reports.size(), 2u);  // the candy and the donut
    // The candy reports first and the donut last, so the last report must name the donut and its
    // object.
    EXPECT_EQ(std::get<2>(reports.back()), MissionKind::Donut);
    EXPECT_EQ(std::get<0>(reports.back()), &donut->gameObject());
}

// A bottle cage that records the keys it is handed.
class FakeCage : public Panel, public KeyLock {
  public:
    // Shared by all cages of a test, which makes the order between them visible. It must be set
    // before a key bursts, because BottleBrust uses it without a check.
    std::vector<std::pair<FakeCage*, Item*>>* log = nullptr;
    void BottleBrust(Item* key) override { log->emplace_back(this, key); }
};

TEST_F(ObstacleItemTest, AKeyHandsEveryBottleCageToItselfLastCageFirst) {
    std::vector<std::pair<FakeCage*, Item*>> log;
    std::vector<FakeCage*> cages;
    for (int i = 0; i < 3; ++i) {
        auto* cage = scene.CreateGameObject("Cage")->AddComponent<FakeCage>();
        cage->log = &log;
        cages.push_back(cage);
        Board::ListBottlePanel.push_back(cage);
    }
    // A panel in the same list that is no KeyLock. It sits at the end, so a walk from the back
    // meets it first and has to pass over it without stopping.
    Board::ListBottlePanel.push_back(scene.CreateGameObject("NotACage")->AddComponent<Panel>());
    auto* key = Place(ItemType::Key, ColorType::GREEN, 1, 1);
    ASSERT_NE(key, nullptr);
    key->m_BrustEffect = key->m_BrustSound = false;  // the cages are handed the key all the same
    int completed = 0;
    key->Brust([&completed] { ++completed; });
    EXPECT_EQ(completed, 1);
    // Three entries for four panels: each cage was handed the key once. The order is reversed, so
    // log[0] belongs to cages[2] and log[2] to cages[0].
    ASSERT_EQ(log.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(log[i], std::make_pair(cages[2 - i], static_cast<Item*>(key)));
}

// The spawn gates read the counters the real pieces keep: a piece counts from the moment the pool
// hands it out until it goes back.
TEST_F(ObstacleItemTest, SpawnGatesCountTheLivePiecesOfTheirKind) {
    // Every line may spawn every kind and the stage stays the same throughout, so when a gate
    // changes its answer below, the number of live pieces is what made the difference.
    Stage stage;
    stage.SpiralSpawnLine.fill(true);
    stage.DonutSpawnLine.fill(true);
    stage.TimeBombSpawnLine.fill(true);
    stage.ChameleonSpawnLine.fill(true);
    stage.KeySpawnLine.fill(true);
    stage.Spiral_MaxExist = stage.Donut_MaxExist = stage.TimeBomb_MaxExist = 2;
    stage.Chameleon_MaxExist = stage.Key_MaxExist = 2;
    stage.Spiral_SpawnCnt = stage.Donut_SpawnCnt = stage.TimeBomb_SpawnCnt = 9;
    stage.Chameleon_SpawnCnt = stage.Key_SpawnCnt = 9;
    match->m_CSD = stage;
    Board::ListBottlePanel.push_back(scene.CreateGameObject("Cage")->AddComponent<Panel>());
    struct Gate {
        ItemType type;
        // The gates take different arguments. Lambdas without captures turn into this one pointer
        // type, so the loop can ask them all alike.
        bool (*ask)(ItemManager&, Board*);
    };
    const Gate gates[] = {
        {ItemType::Spiral, [](ItemManager& m, Board* b) { return m.IsCreateSpiral(b, true); }},
        {ItemType::Donut, [](ItemManager& m, Board* b) { return m.IsCreateDonut(b); }},
        {ItemType::TimeBomb, [](ItemManager& m, Board* b) { return m.IsCreateTimeBomb(b, true); }},
        {ItemType::Chameleon, [](ItemManager& m, Board* b) { return m.IsCreateChameleon(b); }},
        {ItemType::Key, [](ItemManager& m, Board* b) { return m.IsCreateKey(b, true); }},
    };
    for (const Gate& g : gates) {
        SCOPED_TRACE(EnumName(g.type));
        // With a maximum of 2 the gate is open at one live piece, shut at two, and open again as
        // soon as the second goes back to the pool.
        Place(g.type, ColorType::Rnd, 0, 0);
        EXPECT_TRUE(g.ask(*maker, Cell(0, 8)));
        Place(g.type, ColorType::Rnd, 1, 0);
        EXPECT_FALSE(g.ask(*maker, Cell(0, 8))) << "two live pieces reach the maximum";
        Cell(1, 0)->ItemDestroy();
        EXPECT_TRUE(g.ask(*maker, Cell(0, 8))) << "a piece given back no longer counts";
        Cell(0, 0)->ItemDestroy();
    }
}

// The counters are static and outlive a stage, so a value left over from the last one would keep
// the gates shut. They are set to 4 by hand here, with no piece on the board, and Init has to
// clear all seven.
TEST_F(ObstacleItemTest, AStageStartZeroesTheLiveCounters) {
    for (int* live :
         {&SpiralItem::m_Count, &DonutItem::m_Count, &TimeBombItem::m_Count, &ChameleonItem::m_Count,
          &KeyItem::m_Count, &JellyBearItem::m_Count, &FoodItem::m_Count})
        *live = 4;
    maker->Init();
    for (int* live :
         {&SpiralItem::m_Count, &DonutItem::m_Count, &TimeBombItem::m_Count, &ChameleonItem::m_Count,
          &KeyItem::m_Count, &JellyBearItem::m_Count, &FoodItem::m_Count})
        EXPECT_EQ(*live, 0);
    // A piece that was out when the counters were zeroed never drives one below zero.
    Place(ItemType::Spiral, ColorType::None, 0, 0);
    // The spiral raised its counter to 1, and Init sets it to 0 while the piece is still out.
    // Giving it back would count down to -1, so the counter has to stop at 0; a negative one would
    // let more pieces in than the maximum allows.
    maker->Init();
    Cell(0, 0)->ItemDestroy();
    EXPECT_EQ(SpiralItem::m_Count, 0);
}

}  // namespace
