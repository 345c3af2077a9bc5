/*
 * Tests the gates by which ItemManager decides whether a new piece may be one of six special
 * kinds, and the colours it hands out. A table of member pointers lets one set of cases run over
 * all six kinds, each starting from a stage on which every gate accepts. Accepted requests change
 * counters in the maker, and the interval functions called after a move read and restart them, so
 * the order of asking and moving matters in these tests.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "items/ItemFixture.h"
#include "match/board/Panel.h"

namespace {

using itemtest::ItemFixture;

// What the table below changes of one kind, named as the stage file and the maker name them.
struct Kind {
    ItemType type;
    // Member pointers, so a test can reach the same setting of any kind through one Kind entry:
    // stage.*k.line is that kind's column line.
    Stage::Line Stage::*line, Stage::*lineY;
    int Stage::*maxExist, Stage::*interval, Stage::*spawnCnt;
    // The maker's running counters, to be held against the stage's limits of the same name above.
    int ItemManager::*makerInterval, ItemManager::*makerSpawnCnt;
    bool ItemManager::*makerCreate;
};
// Builds the member names by pasting: KIND(Key) refers to ItemType::Key, Stage::KeySpawnLine and
// ItemManager::Key_Create. A kind whose members do not follow this pattern does not compile.
#define KIND(Name)                                                                                  \
    Kind {                                                                                          \
        ItemType::Name, &Stage::Name##SpawnLine, &Stage::Name##SpawnLineY, &Stage::Name##_MaxExist, \
            &Stage::Name##_Interval, &Stage::Name##_SpawnCnt, &ItemManager::Name##_Interval,        \
            &ItemManager::Name##_SpawnCnt, &ItemManager::Name##_Create                              \
    }
const std::vector<Kind> kKinds{KIND(Spiral),  KIND(Donut),     KIND(TimeBomb),
                               KIND(Mystery), KIND(Chameleon), KIND(Key)};
#undef KIND

const Kind& Of(ItemType type) {
    for (const Kind& k : kKinds)
        if (k.type == type)
            return k;
    // Reached only when a test asks for a kind missing from the table, so the mistake shows up at
    // once.
    throw std::invalid_argument("not a gated kind");
}

// A stage on which every gate accepts: all lines open, room below the maximum, intervals reached,
// and a bottle cage on the board for the key.
class ItemManagerGate : public ItemFixture {
  protected:
    // The base class goes first, since maker, match and scene come from it.
    void SetUp() override {
        ItemFixture::SetUp();
        Stage stage;
        for (const Kind& k : kKinds) {
            (stage.*k.line).fill(true);
            stage.*k.maxExist = 10;
            stage.*k.spawnCnt = 10;
            stage.*k.interval = 2;
            // Equal to the stage's interval, so the gate is open without a move having been made.
            maker->*k.makerInterval = 2;
        }
        match->m_CSD = stage;
        bottle = scene.CreateGameObject("Bottle")->AddComponent<Panel>();
        Board::ListBottlePanel = {bottle};
    }
    // A reference to the stage the match is using, so assignments through it take effect on the
    // next request.
    Stage& St() { return *match->m_CSD; }

    // Evens out the differing signatures: only Spiral, TimeBomb and Key take istop, and for the
    // others it is dropped.
    bool Ask(ItemType type, Board* bd, bool istop) {
        switch (type) {
            case ItemType::Spiral:
                return maker->IsCreateSpiral(bd, istop);
            case ItemType::Donut:
                return maker->IsCreateDonut(bd);
            case ItemType::TimeBomb:
                return maker->IsCreateTimeBomb(bd, istop);
            case ItemType::Mystery:
                return maker->IsCreateMystery(bd);
            case ItemType::Chameleon:
                return maker->IsCreateChameleon(bd);
            case ItemType::Key:
                return maker->IsCreateKey(bd, istop);
            default:
                return false;
        }
    }
    // Every accepted move, in the swap's order.
    void Move() {
        maker->Donut_IntervalApply();
        maker->Spiral_IntervalApply();
        maker->TimeBomb_IntervalApply();
        maker->Mystery_IntervalApply();
        maker->Chameleon_IntervalApply();
        maker->Key_IntervalApply();
    }

    Panel* bottle = nullptr;
};

TEST_F(ItemManagerGate, ItemManagerGatesFollowTheGateTable) {
    using T = ItemType;
    struct Case {
        std::string what;
        ItemType type;
        std::function<void(Stage&)> setup;
        int x, y;
        bool istop;
        bool accepted;
    };
    auto none = [](Stage&) {};
    // Captures the kind and closes column 3, so the cases using it must ask at x = 3.
    auto columnOff = [](ItemType t) { return [t](Stage& s) { (s.*Of(t).line)[3] = false; }; };
    // Closes row 5 and switches gravity on, because the row line is expected to matter only with
    // gravity.
    auto rowOff = [](ItemType t) {
        return [t](Stage& s) {
            s.isUseGravity = true;
            (s.*Of(t).lineY)[5] = false;
        };
    };
    std::vector<Case> cases{
        {"open stage", T::Key, none, 3, 5, true, true},
        {"at the maximum", T::Spiral,
         [](Stage& s) {
             // Two alive with a maximum of two leaves no room; the next case has one alive and is
             // accepted.
             s.Spiral_MaxExist = 2;
             ObstacleCounts::SpiralCount = 2;
         },
         0, 0, true, false},
        {"below the maximum", T::Spiral,
         [](Stage& s) {
             s.Spiral_MaxExist = 2;
             ObstacleCounts::SpiralCount = 1;
         },
         0, 0, true, true},
        {"interval not reached", T::Mystery, [](Stage& s) { s.Mystery_Interval = 3; }, 0, 0, false, false},
        {"at the minimum the creation count limits", T::Chameleon,
         [](Stage& s) {
             // One alive meets the minimum of one, so the creation limit of 0 applies and refuses.
             s.Chameleon_MinExist = 1;
             s.Chameleon_SpawnCnt = 0;
             ObstacleCounts::ChameleonCount = 1;
         },
         0, 0, false, false},
        {"below the minimum it does not", T::Chameleon,
         [](Stage& s) {
             // One alive is below the minimum of two, so the same creation limit of 0 is passed
             // over.
             s.Chameleon_MinExist = 2;
             s.Chameleon_SpawnCnt = 0;
             ObstacleCounts::ChameleonCount = 1;
         },
         0, 0, false, true},
        {"no bottle cage", T::Key, [](Stage&) { Board::ListBottlePanel.clear(); }, 0, 0, false, false},
    };
    // Column off: refused from the top by all; a creator's request passes the line only for three kinds.
    for (ItemType t : {T::Spiral, T::TimeBomb, T::Key})
        cases.push_back({"column off, from the top", t, columnOff(t), 3, 0, true, false});
    for (ItemType t : {T::Spiral, T::TimeBomb, T::Key})
        cases.push_back({"column off, from a creator", t, columnOff(t), 3, 0, false, true});
    for (ItemType t : {T::Donut, T::Mystery, T::Chameleon})
        cases.push_back({"column off", t, columnOff(t), 3, 0, false, false});
    for (const Kind& k : kKinds) {
        cases.push_back({"gravity, row off", k.type, rowOff(k.type), 3, 5, true, false});
        // Row 5 is closed but the request is for row 4, which shows that only the cell's own row
        // counts.
        cases.push_back({"gravity, other row", k.type, rowOff(k.type), 3, 4, true, true});
        cases.push_back({"no gravity, row off", k.type,
                         [t = k.type](Stage& s) { (s.*Of(t).lineY)[5] = false; }, 3, 5, true, true});
        // In bonus time only these two kinds are still accepted; the other four are refused on an
        // otherwise open stage.
        const bool spawnsInBonus = k.type == T::Spiral || k.type == T::Donut;
        cases.push_back({"bonus time", k.type,
                         [this](Stage&) { match->m_MatchState = MatchState::BonusTime; }, 3, 5, true,
                         spawnsInBonus});
    }

    // A copy of the open stage, put back before each case because the setups edit the live one.
    const Stage open = St();
    for (const Case& c : cases) {
        St() = open;
        match->m_MatchState = MatchState::Playing;
        Board::ListBottlePanel = {bottle};
        // The live counts are static and would carry over from the case before. The mystery count
        // is kept in its own class and needs its own reset.
        ObstacleCounts::ResetStatics();
        MysteryItem::m_Count = 0;
        const Kind& k = Of(c.type);
        // An accepted case raises these two. The interval counters can stay, since no move is
        // applied in this loop.
        maker->*k.makerSpawnCnt = 0;
        maker->*k.makerCreate = false;
        // Runs after all the resets, otherwise they would undo a setup that sets counts, empties
        // the cage list or starts bonus time.
        c.setup(St());
        const std::string what = c.what + " / kind " + std::to_string(static_cast<int>(c.type));
        EXPECT_EQ(Ask(c.type, Cell(c.x, c.y), c.istop), c.accepted) << what;
        // Only an acceptance books the creation.
        EXPECT_EQ(maker->*k.makerSpawnCnt, c.accepted ? 1 : 0) << what;
        EXPECT_EQ(maker->*k.makerCreate, c.accepted) << what;
    }
}

TEST_F(ItemManagerGate, ItemManagerGateAcceptsBelowTheMinimumWhateverTheCreationCount) {
    St().Donut_MinExist = 2;
    St().Donut_SpawnCnt = 1;
    std::vector<bool> answers;
    // The first two requests see 0 and 1 alive, both below the minimum of 2, so the second passes
    // although the creation limit of 1 is used up. The third sees 2 alive, and now the limit
    // refuses it.
    for (int i = 0; i < 3; ++i) {
        answers.push_back(maker->IsCreateDonut(Cell(0, 0)));
        if (answers.back())
            ++ObstacleCounts::DonutCount;  // live from the moment it is made
    }
    EXPECT_EQ(answers, (std::vector<bool>{true, true, false}));
}

TEST_F(ItemManagerGate, ItemManagerIntervalsCountMovesAndOnlyThreeKindsRestartWithAStage) {
    for (const Kind& k : kKinds) {
        St().*k.interval = 3;
        maker->*k.makerInterval = 0;
    }
    // Two moves bring the counters to 2, short of the interval of 3; the third move opens the
    // gate.
    Move();
    Move();
    EXPECT_FALSE(maker->IsCreateMystery(Cell(0, 0)));
    Move();
    EXPECT_EQ(maker->Mystery_Interval, 3);
    ASSERT_TRUE(maker->IsCreateMystery(Cell(0, 0)));
    // Gives the spiral counters something to lose, so the check after Init is not met merely by
    // their being zero already.
    ASSERT_TRUE(maker->IsCreateSpiral(Cell(0, 0), true));
    std::vector<bool> mysteryAfterMove;
    for (int move = 1; move <= 3; ++move) {
        Move();
        // The move after a creation restarts the interval and counts itself, giving 1 and clearing
        // the creation count and flag. The donut made nothing, so it goes on from 3 to 4.
        if (move == 1) {
            EXPECT_EQ(maker->Mystery_Interval, 1);
            EXPECT_EQ(maker->Mystery_SpawnCnt, 0);
            EXPECT_FALSE(maker->Mystery_Create);
            EXPECT_EQ(maker->Donut_Interval, 4);  // no donut was made
        }
        mysteryAfterMove.push_back(maker->IsCreateMystery(Cell(0, 0)));
    }
    // Created in the cascade of the third accepted move after the creating one, not earlier.
    EXPECT_EQ(mysteryAfterMove, (std::vector<bool>{false, false, true}));

    // The next stage of the run: spiral, donut and time bomb start again, the others carry over.
    maker->Init();
    for (int ItemManager::*counter :
         {&ItemManager::Spiral_Interval, &ItemManager::Spiral_SpawnCnt, &ItemManager::Donut_Interval,
          &ItemManager::Donut_SpawnCnt, &ItemManager::TimeBomb_Interval, &ItemManager::TimeBomb_SpawnCnt})
        EXPECT_EQ(maker->*counter, 0);
    // The last acceptance was not followed by a move, so the mystery still has its interval of 3,
    // one booked creation and its flag.
    EXPECT_EQ(maker->Mystery_Interval, 3);
    EXPECT_EQ(maker->Mystery_SpawnCnt, 1);
    EXPECT_TRUE(maker->Mystery_Create);
    // Six moves were made in all and no key or chameleon was created, so their counters never
    // restarted.
    EXPECT_EQ(maker->Key_Interval, 6);
    EXPECT_EQ(maker->Chameleon_Interval, 6);
}

TEST_F(ItemFixture, ItemManagerTintsAreTheBoardColoursRandomForNoneAndWhiteOtherwise) {
    // In the order of the ColorType values from 1 to 6, which the cast of i + 1 below relies on.
    const std::vector<uint32_t> art{0xE8413C, 0xF5C518, 0x47B84B, 0x3D7DE0, 0x9B4FD1, 0xF28C28};
    std::set<std::vector<float>> tints;
    for (size_t i = 0; i < art.size(); ++i) {
        const engine::Color c = maker->GetColor(static_cast<ColorType>(i + 1));
        const engine::Color want = engine::Color::FromHex(art[i]);
        EXPECT_EQ(std::vector<float>({c.r, c.g, c.b, c.a}),
                  std::vector<float>({want.r, want.g, want.b, 1.0f}));
        tints.insert({c.r, c.g, c.b, c.a});
    }
    EXPECT_EQ(tints.size(), 6u);
    // Sixty draws for None must give more than one tint, each among the six above. With an even
    // draw, sixty equal results are practically impossible.
    std::set<std::vector<float>> drawn;
    for (int i = 0; i < 60; ++i) {
        const engine::Color c = maker->GetColor(ColorType::None);
        drawn.insert({c.r, c.g, c.b, c.a});
    }
    EXPECT_GT(drawn.size(), 1u);
    for (const auto& c : drawn)
        EXPECT_TRUE(tints.count(c));
    const engine::Color white = maker->GetColor(ColorType::Rnd);
    EXPECT_EQ(std::vector<float>({white.r, white.g, white.b, white.a}), std::vector<float>({1, 1, 1, 1}));
}

}  // namespace
