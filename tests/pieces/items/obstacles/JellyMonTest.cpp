/*
 * Takes jelly monsters through their whole round: eating matched pieces, turning full, being
 * selected by a tap, flying to a second tapped piece, blasting there and starting again hungry.
 * The selected monster and the flying flag are static in JellyMon, while the touch state lives in
 * the match, so tests check all of them together. Landing calls the runner, and JellyRunner holds
 * the blast open until the test calls its completion. A raised m_attempt stands for a restart,
 * after which old flights and blasts must change nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/anim/SpriteAnimation.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/PointerEvent.h"
#include "engine/tween/Tweens.h"
#include "match/steps/MatchingStep.h"
#include "pieces/ToolUseDisplay.h"
#include "pieces/items/obstacles/JellyMon.h"
#include "pieces/panels/multi/MultiCellFixture.h"

namespace {

// These words are the colour part of the sprite names, as in item_JellyMon_GREEN, so they have to
// match what EnumName gives for a colour.
const char* const kColours[] = {"RED", "YELLOW", "GREEN", "BLUE", "PURPLE", "ORANGE"};

// Remembers the cover's state as the jelly monster sets it.
class SelectDisplay : public ToolUseDisplay {
  public:
    bool cover = false;
    // Counts calls as well as the state, so a repeated call with an unchanged value is noticed
    // too.
    int calls = 0;
    void JellyMon_Select(bool show) override {
        cover = show;
        ++calls;
    }
};

// Records the jelly monster blasts and lets a test finish them.
class JellyRunner : public paneltest::CakeRunner {
  public:
    // A blast that has begun but not ended; running done is what ends it for the monster.
    struct Blast {
        Board* board;
        int range;
        Complete done;
    };
    std::vector<Blast> blasts;
    // Only records the request, so the pieces round the target stay as they are and the time
    // between landing and the end of the blast can be examined.
    void Ability_JellyMon(Board* board, int range, Complete complete) override {
        blasts.push_back({board, range, std::move(complete)});
    }
};

class JellyMonTest : public paneltest::LayeredFixture {
  protected:
    // Static state outlives a test, so it is reset here and again in the destructor. Four looks
    // for each of six colours make 24 sprites, registered before SetUp places any piece, because
    // the tests tell a monster's state by its sprite's name.
    JellyMonTest() {
        JellyMon::ResetStatics();
        for (const char* colour : kColours)
            for (const std::string& name :
                 {std::string("item_JellyMon_") + colour, std::string("item_JellyMon_Full_") + colour,
                  std::string("item_JellyMon_Eat_") + colour + "_0",
                  std::string("item_JellyMon_Fly_") + colour + "_0"}) {
                engine::Sprite sprite;
                sprite.name = name;
                engine::SpriteStore::Add(std::move(sprite));
            }
    }
    ~JellyMonTest() override { JellyMon::ResetStatics(); }

    void SetUp() override {
        // The base must come first, because the lines after it use the scene and the match. Every
        // cell then gets a red piece, so a tap has something to hit wherever a test aims.
        LayeredFixture::SetUp();
        runner = scene.CreateGameObject("Runner")->AddComponent<JellyRunner>();
        match->m_TouchState = TouchState::Switching;
        for (Board* cell : match->m_ListBoard)
            Piece(ItemType::Normal, ColorType::RED, cell->X, cell->Y);
        Frames(1);
    }

    JellyMon* Monster(int x, int y, ColorType color, int eaten) {
        auto* mon = dynamic_cast<JellyMon*>(Piece(ItemType::JellyMon, color, x, y));
        EXPECT_NE(mon, nullptr);
        if (mon)
            mon->Copy(eaten);
        return mon;
    }
    static void Press(Item* piece) { piece->OnPointerDown(engine::PointerEvent{}); }
    static void Release(Item* piece) { piece->OnPointerUp(engine::PointerEvent{}); }
    static void Tap(Item* piece) {
        Press(piece);
        Release(piece);
    }
    static const std::string& Look(const Item* piece) { return piece->m_SpriteRender->sprite->name; }
    static bool HintsShown(const JellyMon* mon) {
        // True only with both hints on, so a false result still allows one of them to be showing.
        return mon->TouchEffect->gameObject().ActiveSelf() && mon->TutorialEffect->ActiveSelf();
    }
    // Selects the full monster and taps the piece at (x, y).
    void Send(JellyMon* mon, int x, int y) {
        Tap(mon);
        // A failed ASSERT leaves this helper alone, not the test that called it. The monster has
        // to be full already, since a tap on a hungry one selects nothing.
        ASSERT_EQ(JellyMon::m_BrustJellyMon, mon);
        Tap(At(x, y)->m_item);
    }
    void FlyOver() { Frames(70); }  // the flight takes one second

    // A board without matches, then the pieces given at the top row; (1, 0) asks to be examined.
    void MatchRow(const std::vector<ItemType>& kinds, int eaten) {
        const ColorType colours[] = {ColorType::RED, ColorType::YELLOW, ColorType::GREEN, ColorType::BLUE};
        for (Board* cell : match->m_ListBoard)
            Piece(ItemType::Normal, colours[(cell->X + 2 * cell->Y) % 4], cell->X, cell->Y);
        for (size_t x = 0; x < kinds.size(); ++x) {
            const int cx = static_cast<int>(x);
            if (kinds[x] == ItemType::JellyMon)
                Monster(cx, 0, ColorType::RED, eaten);
            else
                Piece(kinds[x], ColorType::RED, cx, 0);
        }
        // Flags are cleared after the pieces are laid, so whatever the laying left set can't start
        // a second examination elsewhere.
        for (Board* cell : match->m_ListBoard)
            cell->IsMatchingCheck = false;
        At(1, 0)->IsMatchingCheck = true;
        step.m_MatchMgr = match;
        step.CheckMatchCondition(match->m_ListBoard);
    }

    MatchingStep step;
    SelectDisplay display;
    JellyRunner* runner = nullptr;
};

TEST_F(JellyMonTest, FullAfterElevenWithItsHints) {
    JellyMon* mon = Monster(4, 4, ColorType::GREEN, 10);
    EXPECT_FALSE(mon->m_IsFull());
    EXPECT_EQ(Look(mon), "item_JellyMon_GREEN");
    EXPECT_FALSE(HintsShown(mon));
    // The limit lies between 10 and 11: the same monster changes look and shows its hints on this
    // one step.
    mon->Copy(11);
    EXPECT_EQ(Look(mon), "item_JellyMon_Full_GREEN");
    EXPECT_TRUE(HintsShown(mon));
    // A fresh monster from the pool is hungry again.
    mon->Init(At(4, 4), ItemType::JellyMon, ColorType::BLUE);
    EXPECT_EQ(mon->m_EatCnt, 0);
    EXPECT_EQ(Look(mon), "item_JellyMon_BLUE");
    EXPECT_FALSE(HintsShown(mon));
}

TEST_F(JellyMonTest, TurnsFullOnlyWhenTheEatingEnds) {
    JellyMon* mon = Monster(4, 4, ColorType::RED, 10);
    mon->Animation_play();
    // The count is raised to 12 while the animation is running. Passing the limit must not swap
    // the sprite by itself, or the eating frames would be cut short by the full look.
    mon->m_EatCnt += 2;
    Frames(2);
    EXPECT_TRUE(mon->SpriteAnim->IsPlaying());
    EXPECT_NE(Look(mon), "item_JellyMon_Full_RED");
    EXPECT_FALSE(HintsShown(mon));
    Frames(20);
    EXPECT_FALSE(mon->animplay);
    EXPECT_EQ(Look(mon), "item_JellyMon_Full_RED");
    EXPECT_TRUE(HintsShown(mon));
}

TEST_F(JellyMonTest, TapRules) {
    // Each case sets up its selection, taps the monster at (4, 4) and compares the selection,
    // touch state and cover, which have to change together.
    struct Case {
        const char* name;
        int eaten;            // of the tapped monster
        bool selectedBefore;  // another full monster is selected first
        bool tapSelectedAgain;
        bool selected;  // anything selected afterwards
        TouchState touch;
        bool cover;
    };
    const Case cases[] = {
        {"hungry ignored", 10, false, false, false, TouchState::Switching, false},
        {"full selects", 11, false, false, true, TouchState::JellyMonDrop, true},
        {"tap again cancels", 11, false, true, false, TouchState::Switching, false},
        {"hungry while selected does nothing", 3, true, false, true, TouchState::JellyMonDrop, true},
        {"another full one cancels", 12, true, false, false, TouchState::Switching, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before may have left a monster selected, which would turn the first tap of this
        // one into a drop or a cancel.
        JellyMon::ResetStatics();
        match->m_TouchState = TouchState::Switching;
        display.cover = false;
        JellyMon* other = Monster(0, 0, ColorType::BLUE, 11);
        JellyMon* mon = Monster(4, 4, ColorType::RED, c.eaten);
        if (c.selectedBefore)
            Tap(other);
        Tap(mon);
        if (c.tapSelectedAgain)
            Tap(mon);
        EXPECT_EQ(JellyMon::m_BrustJellyMon != nullptr, c.selected);
        EXPECT_EQ(match->m_TouchState, c.touch);
        EXPECT_EQ(display.cover, c.cover);
        EXPECT_FALSE(JellyMon::JellyMon_Fly);
    }
}

TEST_F(JellyMonTest, DragWhileSelectedNeitherSwapsNorDrops) {
    JellyMon* mon = Monster(4, 4, ColorType::RED, 11);
    int swaps = 0;
    Item::OnSwitching = [&](Item*, Item*) { ++swaps; };
    Tap(mon);
    Item* a = At(1, 1)->m_item;
    Item* b = At(2, 1)->m_item;
    // Entering a second piece between press and release makes this a drag. It must not count as
    // the tap that picks a target, so the monster stays selected and waits.
    Press(a);
    b->OnPointerEnter(engine::PointerEvent{});
    Release(a);
    EXPECT_EQ(swaps, 0);
    EXPECT_FALSE(JellyMon::JellyMon_Fly);
    EXPECT_EQ(JellyMon::m_BrustJellyMon, mon);
    EXPECT_EQ(match->m_TouchState, TouchState::JellyMonDrop);
    EXPECT_TRUE(display.cover);
}

TEST_F(JellyMonTest, FacesItsTarget) {
    struct Case {
        int x, y;
        float yaw;
    };
    // From (4, 4), only the target to the left keeps yaw 0. A target to the right is mirrored, and
    // so is one straight above or below, where there is no sideways direction to follow.
    const Case cases[] = {
        {2, 4, 0}, {4, 7, JellyMon::MirrorYaw}, {4, 1, JellyMon::MirrorYaw}, {6, 4, JellyMon::MirrorYaw}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        JellyMon::ResetStatics();
        match->m_TouchState = TouchState::Switching;
        JellyMon* mon = Monster(4, 4, ColorType::RED, 11);
        Send(mon, c.x, c.y);
        EXPECT_TRUE(JellyMon::JellyMon_Fly);
        EXPECT_FALSE(display.cover);
        EXPECT_FLOAT_EQ(mon->SpriteAnim->transform().LocalEulerAngles().y, c.yaw);
        EXPECT_TRUE(mon->SpriteAnim->loop);  // the flight frames loop
        // Ends the flight in mid-air, so it can't land while a later case has its own monster at
        // (4, 4).
        engine::Tweens::KillTarget(mon);
    }
}

TEST_F(JellyMonTest, LandsBlastsAndIsMadeAnew) {
    JellyMon* mon = Monster(4, 4, ColorType::RED, 11);
    Send(mon, 1, 4);
    Frames(20);
    EXPECT_TRUE(runner->blasts.empty());  // still in the air
    FlyOver();
    ASSERT_EQ(runner->blasts.size(), 1u);
    EXPECT_EQ(runner->blasts[0].board, At(1, 4));
    // The landing asks for a blast of range 1 and has already emptied the count and picked the
    // colour, though the monster still belongs to its old cell until the blast is over.
    EXPECT_EQ(runner->blasts[0].range, 1);
    EXPECT_FALSE(JellyMon::JellyMon_Fly);
    EXPECT_EQ(match->m_TouchState, TouchState::NotTouch) << "no swap while the blast runs";
    const ColorType landed = mon->m_Color;
    EXPECT_EQ(mon->m_EatCnt, 0);
    // Hungry in the new colour: its frames end on that colour's hungry look.
    ASSERT_FALSE(mon->SpriteAnim->frames.empty());
    EXPECT_EQ(mon->SpriteAnim->frames.back()->name, "item_JellyMon_" + std::string(EnumName(landed)));

    // Ending the blast by hand is what clears (4, 4), puts a new monster on the target cell and
    // opens the board for swaps again.
    runner->blasts[0].done();
    EXPECT_EQ(match->m_TouchState, TouchState::Switching);
    EXPECT_EQ(At(4, 4)->m_item, nullptr);  // the matching step refills it
    EXPECT_EQ(JellyMon::m_BrustJellyMon, nullptr);
    auto* fresh = dynamic_cast<JellyMon*>(At(1, 4)->m_item);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->m_Color, landed);
    EXPECT_EQ(fresh->m_EatCnt, 0);
    EXPECT_EQ(display.cover, false);
}

TEST_F(JellyMonTest, CarriesJamFromAJamCell) {
    Stack(PanelType::Jam, 4, 4, -1);
    // The starting cell is marked as jam while (6, 6) is not, so a mark found there after the
    // landing was brought by the monster.
    At(4, 4)->IsJamBoard = true;
    JellyMon* mon = Monster(4, 4, ColorType::RED, 11);
    Send(mon, 6, 6);
    FlyOver();
    EXPECT_TRUE(At(6, 6)->IsJamBoard);
    EXPECT_FALSE(At(5, 5)->IsJamBoard);  // the ring's jam is the blast's (not run here)
}

TEST_F(JellyMonTest, TapsDuringTheFlightDoNothing) {
    JellyMon* mon = Monster(4, 4, ColorType::RED, 11);
    JellyMon* other = Monster(0, 0, ColorType::BLUE, 11);
    Send(mon, 1, 4);
    Frames(10);
    // The cover is already hidden during a flight, so its state alone would not reveal a tap that
    // hid it again; the number of calls does.
    const int coverCalls = display.calls;
    Tap(At(7, 7)->m_item);
    Tap(other);
    Tap(mon);
    EXPECT_EQ(display.calls, coverCalls);
    EXPECT_EQ(JellyMon::m_BrustJellyMon, mon);
    FlyOver();
    ASSERT_EQ(runner->blasts.size(), 1u);
    EXPECT_EQ(runner->blasts[0].board, At(1, 4));
}

TEST_F(JellyMonTest, DropOnNothingDoesNothing) {
    JellyMon* mon = Monster(4, 4, ColorType::RED, 11);
    Tap(mon);
    // Three drops without a target follow: a cell whose piece is gone, no cell at all, and an
    // empty panel. None may start a flight, and the touch state stays at JellyMonDrop so that
    // another cell can still be chosen.
    At(2, 2)->ItemDestroy();
    JellyMon::JellyMonDrop(At(2, 2));
    JellyMon::JellyMonDrop(nullptr);
    Stack(PanelType::Default_Empty, 3, 3, 1);
    JellyMon::JellyMonDrop(At(3, 3));
    EXPECT_FALSE(JellyMon::JellyMon_Fly);
    EXPECT_EQ(match->m_TouchState, TouchState::JellyMonDrop);
}

TEST_F(JellyMonTest, ARestartInTheAirLandsNowhere) {
    JellyMon* mon = Monster(4, 4, ColorType::RED, 11);
    Send(mon, 1, 4);
    Frames(10);
    // The flight began under the old attempt number. When it lands under a new one it must neither
    // ask for a blast nor close the board to touch.
    ++match->m_attempt;  // the stage starts again
    match->m_TouchState = TouchState::Switching;
    FlyOver();
    EXPECT_TRUE(runner->blasts.empty());
    EXPECT_EQ(match->m_TouchState, TouchState::Switching);
    // The new attempt may select at once.
    JellyMon* next = Monster(6, 6, ColorType::BLUE, 11);
    // This works only if neither the old selection nor the flying flag is left standing.
    Tap(next);
    EXPECT_EQ(JellyMon::m_BrustJellyMon, next);
}

TEST_F(JellyMonTest, ARestartDuringTheBlastMakesNoMonster) {
    JellyMon* mon = Monster(4, 4, ColorType::RED, 11);
    Send(mon, 1, 4);
    FlyOver();
    ASSERT_EQ(runner->blasts.size(), 1u);
    ++match->m_attempt;
    Item* before = At(1, 4)->m_item;
    // A completion that comes after the restart has to leave both cells alone: no new monster at
    // the target, and the old one still in its place.
    runner->blasts[0].done();
    EXPECT_EQ(At(1, 4)->m_item, before);
    EXPECT_EQ(At(4, 4)->m_item, mon);
}

TEST_F(JellyMonTest, PooledWhileSelectedGivesTheBoardBack) {
    JellyMon* mon = Monster(4, 4, ColorType::RED, 11);
    Tap(mon);
    ASSERT_TRUE(display.cover);
    // Without this clean-up the board would keep waiting for a drop from a monster that is no
    // longer there.
    At(4, 4)->ItemDestroy();
    EXPECT_EQ(JellyMon::m_BrustJellyMon, nullptr);
    EXPECT_FALSE(display.cover);
    EXPECT_EQ(match->m_TouchState, TouchState::Switching);
}

TEST_F(JellyMonTest, EatsTheMatchWhileHungry) {
    struct Case {
        const char* name;
        int eaten;
        int after;
        bool swallowed;  // the other pieces burst silently and slowly
    };
    const Case cases[] = {
        {"ten eaten: eats a match of three", 10, 12, true},
        {"hungry from zero", 0, 2, true},
        {"eleven eaten: the match bursts as usual", 11, 11, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MatchRow({ItemType::JellyMon, ItemType::Normal, ItemType::Normal}, c.eaten);
        auto* mon = dynamic_cast<JellyMon*>(At(0, 0)->m_item);
        ASSERT_NE(mon, nullptr);
        EXPECT_EQ(mon->m_EatCnt, c.after);
        EXPECT_FALSE(At(0, 0)->IsItemBrusting);  // the monster itself never bursts
        for (int x : {1, 2}) {
            EXPECT_TRUE(At(x, 0)->IsItemBrusting);
            ASSERT_NE(At(x, 0)->m_item, nullptr);
            EXPECT_EQ(At(x, 0)->m_item->m_BrustScore, !c.swallowed);
            EXPECT_FLOAT_EQ(At(x, 0)->m_item->m_ItemDestoryTime, c.swallowed ? 0.5f : 0.25f);
        }
        EXPECT_EQ(mon->SpriteAnim->IsPlaying(), c.swallowed);
        if (c.swallowed && c.after >= JellyMon::MaxEatCnt) {
            EXPECT_NE(Look(mon), "item_JellyMon_Full_RED") << "full only once the eating ends";
            Frames(30);
            EXPECT_EQ(Look(mon), "item_JellyMon_Full_RED");
        }
        // Lets the bursts finish before the next case lays the board again.
        Frames(60);
    }
}

TEST_F(JellyMonTest, ThreeMonstersInAMatchChangeColour) {
    MatchRow({ItemType::JellyMon, ItemType::JellyMon, ItemType::JellyMon}, 0);
    for (int x : {0, 1, 2}) {
        ASSERT_NE(At(x, 0)->m_item, nullptr);
        EXPECT_EQ(At(x, 0)->m_item->m_ItemType, ItemType::JellyMon);
        // With no ordinary piece in the match there is nothing to eat, so every monster takes a
        // colour other than red and keeps a count of 0.
        EXPECT_NE(At(x, 0)->m_item->m_Color, ColorType::RED);
        EXPECT_EQ(dynamic_cast<JellyMon*>(At(x, 0)->m_item)->m_EatCnt, 0);  // nothing else to eat
    }
}

TEST_F(JellyMonTest, CopiesTakeTheCount) {
    JellyMon* a = Monster(1, 1, ColorType::RED, 12);
    JellyMon* b = Monster(2, 2, ColorType::YELLOW, 0);
    // Passing the base type leaves it to Copy to find out whether its source is a monster. The
    // count comes over but the colour doesn't: the copy shows the full look in yellow.
    b->Copy(static_cast<Item*>(a));
    EXPECT_EQ(b->m_EatCnt, 12);
    EXPECT_EQ(Look(b), "item_JellyMon_Full_YELLOW");
    b->Copy(static_cast<Item*>(At(3, 3)->m_item));  // not a monster: unchanged
    EXPECT_EQ(b->m_EatCnt, 12);
}

}  // namespace

namespace {

// A run with a square under it lists the shared cells twice; the monster eats each piece once.
TEST_F(JellyMonTest, ASquareAndARunAreEatenPieceByPiece) {
    // Red is left out of the background, so the four pieces and the monster placed below are the
    // only red ones and no other cell can add to the count.
    const ColorType colours[] = {ColorType::YELLOW, ColorType::GREEN, ColorType::BLUE};
    for (Board* cell : match->m_ListBoard)
        Piece(ItemType::Normal, colours[(cell->X + 2 * cell->Y) % 3], cell->X, cell->Y);
    for (const auto& [x, y] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}})
        Piece(ItemType::Normal, ColorType::RED, x, y);
    JellyMon* mon = Monster(2, 0, ColorType::RED, 0);
    for (Board* cell : match->m_ListBoard)
        cell->IsMatchingCheck = false;
    At(0, 0)->IsMatchingCheck = true;
    step.m_MatchMgr = match;
    step.CheckMatchCondition(match->m_ListBoard);
    // The run gives (0, 0) and (1, 0), and the square gives those two again with (0, 1) and (1,
    // 1). Counting entries would make 6, counting pieces makes 4.
    EXPECT_EQ(mon->m_EatCnt, 4);
    Frames(60);
}

}  // namespace
