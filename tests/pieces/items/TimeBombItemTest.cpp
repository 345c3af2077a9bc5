/*
 * Exercises time bombs through the count each one holds and what follows from it: label, pulse,
 * ticking sound and alarm. A test lays bombs with Bomb, lowers them by calling the handlers in
 * MatchManager::SwitchingApply, and steps the engine to let pulses run out. That event, the list
 * of live bombs and m_Count are static, so bombs share them and must leave them when they go back
 * to the pool.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ObstacleFixture.h"
#include "engine/render/TextRenderer.h"
#include "engine/tween/Tweens.h"
#include "match/mission/MissionManager.h"
#include "match/stage/Stage.h"
#include "pieces/items/obstacles/TimeBombItem.h"

namespace {

using obstacletest::ObstacleFixture;

// Time bombs laid out with a first count, and the swap event raised as an accepted swap raises it.
class TimeBombTest : public ObstacleFixture {
  protected:
    // The first count goes into the stage before the piece is placed, since a new bomb starts from
    // it. A later call replaces the stage but leaves bombs already laid at their own counts.
    TimeBombItem* Bomb(int firstCount, int x = 3, int y = 3) {
        Stage stage;
        stage.TimeBomb_FirstCount = firstCount;
        match->m_CSD = stage;
        return Place<TimeBombItem>(ItemType::TimeBomb, ColorType::Rnd, x, y);
    }
    void AcceptedSwap() {
        // Goes through a copy of the handlers, so a bomb that joins or leaves the event during a
        // call can't upset the loop.
        const auto applies = MatchManager::SwitchingApply;
        for (const auto& apply : applies)
            apply();
    }
    static std::string Label(const TimeBombItem& bomb) {
        return bomb.m_Text ? bomb.m_Text->text : "no label";
    }
    static bool Pulsing(TimeBombItem& bomb) { return engine::Tweens::IsTweening(&bomb.gameObject()); }
};

TEST_F(TimeBombTest, ABombLaidOutAtThreeOrLessStartsWithItsAlarmSilently) {
    struct Case {
        int first;
        bool alarm;
    };
    for (const Case& c : {Case{2, true}, Case{3, true}, Case{4, false}, Case{5, false}, Case{15, false}}) {
        SCOPED_TRACE(c.first);
        // A tick shows as a later start time, so a frame passes before the last one is noted.
        eng.Step();
        const double ticked = LastStart("timebomb_ticking");
        TimeBombItem* bomb = Bomb(c.first);
        ASSERT_NE(bomb, nullptr);
        EXPECT_EQ(bomb->m_TimeBombCnt(), c.first);
        EXPECT_EQ(Label(*bomb), std::to_string(c.first));
        EXPECT_EQ(bomb->m_Text->color, engine::Color::White());
        EXPECT_EQ(bomb->IsAlarmOn(), c.alarm);
        EXPECT_FALSE(Pulsing(*bomb)) << "no pulse for a first count";
        EXPECT_EQ(LastStart("timebomb_ticking"), ticked);
        Cell(3, 3)->ItemDestroy();
    }
}

TEST_F(TimeBombTest, CountingDownPulsesAndTicksFromFiveAndRunsTheAlarmFromThree) {
    TimeBombItem* bomb = Bomb(6);
    ASSERT_NE(bomb, nullptr);
    struct Step {
        int count;
        bool pulse, tick, alarmAtOnce, alarmAfterPulse;
    };
    // From 6, the first three swaps pulse and tick. Reaching 3 turns the alarm on only after the
    // pulse has run, so it reads false at once and true a second later; at 2 and 1 it is already
    // on and no pulse starts.
    const Step steps[] = {
        {5, true, true, false, false}, {4, true, true, false, false}, {3, true, true, false, true},
        {2, false, false, true, true}, {1, false, false, true, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.count);
        eng.Step();
        const double ticked = LastStart("timebomb_ticking");
        AcceptedSwap();
        EXPECT_EQ(bomb->m_TimeBombCnt(), s.count);
        EXPECT_EQ(Label(*bomb), std::to_string(s.count));
        EXPECT_EQ(Pulsing(*bomb), s.pulse);
        EXPECT_EQ(LastStart("timebomb_ticking") > ticked, s.tick);
        EXPECT_EQ(bomb->IsAlarmOn(), s.alarmAtOnce);
        Steps(kSecond);  // the pulse is over
        EXPECT_EQ(bomb->IsAlarmOn(), s.alarmAfterPulse);
        EXPECT_NEAR(bomb->transform().LocalScale().x, 1.0f, 1e-4f);
    }
    // The swap event of the board lowers every bomb once per accepted swap, and the count may pass zero.
    TimeBombItem* other = Bomb(8, 5, 5);
    // Two swaps take the first bomb from 1 through 0 to -1 and the new one from 8 to 6.
    AcceptedSwap();
    AcceptedSwap();
    EXPECT_EQ(bomb->m_TimeBombCnt(), -1);
    EXPECT_EQ(other->m_TimeBombCnt(), 6);
}

TEST_F(TimeBombTest, TheContinueBonusRaisesTheCountsAndABombAboveThreeLosesItsAlarm) {
    TimeBombItem* low = Bomb(1, 0, 0);
    TimeBombItem* high = Bomb(9, 1, 0);
    ASSERT_TRUE(low->IsAlarmOn());
    ASSERT_TRUE(MissionManager::ForEachTimeBomb) << "the kind offers its bombs to the mission keeper";
    eng.Step();
    const double ticked = LastStart("timebomb_ticking");
    // The callback gets the old count and returns the new one: 1 becomes 5, which ends the alarm,
    // and 9 becomes 13.
    MissionManager::ForEachTimeBomb([](int cnt) { return cnt + 4; });
    EXPECT_EQ(low->m_TimeBombCnt(), 5);
    EXPECT_EQ(high->m_TimeBombCnt(), 13);
    EXPECT_FALSE(low->IsAlarmOn());
    EXPECT_TRUE(Pulsing(*low)) << "landing on 5 pulses";
    EXPECT_GT(LastStart("timebomb_ticking"), ticked);
    EXPECT_EQ(TimeBombItem::Live(), (std::vector<TimeBombItem*>{low, high}));
}

TEST_F(TimeBombTest, ACopyKeepsTheCountWithoutAPulseOrTick) {
    TimeBombItem* entry = Bomb(15, 0, 0);
    // Twelve swaps bring 15 down to 3, and the second that follows lets the lead-in pulse end. The
    // other bomb is laid only afterwards, so it has missed those swaps when it copies.
    for (int i = 0; i < 12; ++i)
        AcceptedSwap();
    Steps(kSecond);
    ASSERT_EQ(entry->m_TimeBombCnt(), 3);
    TimeBombItem* exit = Bomb(15, 0, 8);
    eng.Step();
    const double ticked = LastStart("timebomb_ticking");
    exit->Copy(entry);
    EXPECT_EQ(exit->m_TimeBombCnt(), 3);
    EXPECT_EQ(Label(*exit), "3");
    EXPECT_TRUE(exit->IsAlarmOn());
    EXPECT_FALSE(Pulsing(*exit));
    EXPECT_EQ(LastStart("timebomb_ticking"), ticked);
}

TEST_F(TimeBombTest, ABurstDuringTheLeadInPulseStopsItAtScaleOne) {
    TimeBombItem* bomb = Bomb(4);
    AcceptedSwap();  // 3: the lead-in pulse into the alarm
    Steps(10);
    ASSERT_TRUE(bomb->m_Seq.IsActive());
    ASSERT_GT(bomb->transform().LocalScale().x, 1.05f);
    int completed = 0;
    // The completion callback has run by the time Brust returns, and the scale is then exactly
    // one, not merely near it.
    bomb->Brust([&completed] { ++completed; });
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(bomb->m_Seq.IsActive());
    EXPECT_EQ(bomb->transform().LocalScale().x, 1.0f);
    Steps(kSecond);
    EXPECT_FALSE(bomb->IsAlarmOn()) << "a stopped lead-in never turns the alarm on";
}

TEST_F(TimeBombTest, ABombGivenBackLeavesTheSwapEventAndComesBackQuiet) {
    TimeBombItem* bomb = Bomb(2);
    ASSERT_EQ(MatchManager::SwitchingApply.size(), 1u);
    ASSERT_TRUE(bomb->IsAlarmOn());
    Cell(3, 3)->ItemDestroy();
    EXPECT_TRUE(MatchManager::SwitchingApply.empty());
    EXPECT_TRUE(TimeBombItem::Live().empty());
    EXPECT_EQ(TimeBombItem::m_Count, 0);
    EXPECT_FALSE(bomb->IsAlarmOn());
    AcceptedSwap();
    EXPECT_EQ(bomb->m_TimeBombCnt(), 2) << "a bomb off the board does not count";

    // One handler in the event after reuse shows that the pooled bomb joined it again, and just
    // once.
    TimeBombItem* again = Bomb(12);
    EXPECT_EQ(again, bomb) << "the pool hands the same piece out again";
    EXPECT_FALSE(again->IsAlarmOn());
    EXPECT_EQ(Label(*again), "12");
    EXPECT_EQ(MatchManager::SwitchingApply.size(), 1u);
}

}  // namespace
