/*
 * Plays a stage with a monster on the board: swaps feed it until it is full, a tap selects it, a
 * second tap sends it to a target cell, and hint moves finish the stage. Taps and feeding swaps go
 * through the pieces' pointer handlers, while SwapHint calls the match directly. Swaps are made
 * only while BoardWaits holds, so the helpers step a frame and look again. The fixture is a
 * template over the backend: headless for the rules, offscreen for the screenshot.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "HintPlayer.h"
#include "ScenesFixture.h"
#include "engine/anim/SpriteAnimation.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/backend/OffscreenBackend.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PointerEvent.h"
#include "engine/scene/Transform.h"
#include "match/MatchManager.h"
#include "pieces/items/obstacles/JellyMon.h"
#include "scenes/StageFromFile.h"
#include "ui/UI_ThreeMatch.h"

namespace scenestest {
namespace {

constexpr int kFps = 60;
constexpr int kFeedFrames = 240 * kFps;

// Empty cells need no check of their own, since dynamic_cast turns a null item into null.
JellyMon* FindMonster(const MatchManager& match) {
    for (const Board* cell : match.m_ListBoard)
        if (auto* mon = dynamic_cast<JellyMon*>(cell->m_item))
            return mon;
    return nullptr;
}

// The colour the match sees at (x, y) with the pieces of `a` and `b` exchanged.
ColorType SwappedColour(MatchManager& match, int x, int y, const Board* a, const Board* b) {
    // Nothing moves on the board; the exchange is only imagined by reading the other cell. A
    // missing cell, an empty one and a piece with Match off all give None.
    const Board* cell = match.GetBoard(x, y);
    if (cell == a)
        cell = b;
    else if (cell == b)
        cell = a;
    return cell && cell->m_item && cell->m_item->Match ? cell->m_item->m_Color : ColorType::None;
}

// Whether the piece landing on (x, y) after exchanging `a` and `b` stands in a run of three.
bool InRun(MatchManager& match, int x, int y, const Board* a, const Board* b) {
    const ColorType c = SwappedColour(match, x, y, a, b);
    // Missing cells read as None too, so a walk that started from None would go on matching them
    // beyond the last cell.
    if (c == ColorType::None)
        return false;
    for (auto [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
        // The count starts at 1 for the cell itself and grows both ways along one axis. With two
        // equal pieces on the left and one on the right it reaches 1 + 2 + 1 = 4, which passes;
        // one on the right and one below give 2 on each axis, which does not.
        int n = 1;
        for (int s : {-1, 1})
            for (int k = 1; SwappedColour(match, x + s * k * dx, y + s * k * dy, a, b) == c; ++k)
                ++n;
        if (n >= 3)
            return true;
    }
    return false;
}

void Press(Item* piece) {
    piece->OnPointerDown(engine::PointerEvent{});
}
void Release(Item* piece) {
    piece->OnPointerUp(engine::PointerEvent{});
}
void Tap(Item* piece) {
    Press(piece);
    Release(piece);
}

// A swap through the piece handlers: press on one, slide onto its neighbour, lift.
void Swipe(Board* a, Board* b) {
    // Both cells must hold a piece; FeedingSwap returns only pairs that do.
    Press(a->m_item);
    b->m_item->OnPointerEnter(engine::PointerEvent{});
    Release(a->m_item);
}

// A swap that puts the monster in a run, or that puts a run next to it; none when the board has no
// such move.
std::optional<std::pair<Board*, Board*>> FeedingSwap(MatchManager& match, const JellyMon& mon) {
    const Board* home = mon.m_Board;
    // Right and bottom are enough, because a pair to the left or above comes up when the loop
    // reaches the other cell.
    for (Board* a : match.m_ListBoard)
        for (Board* b : {a->Right(), a->Bottom()}) {
            if (!b || !a->m_item || !b->m_item || !a->m_item->Switch || !b->m_item->Switch)
                continue;
            // The cell where the monster stands after the swap: the partner's cell if it takes
            // part, otherwise its own. A monster at (4, 4) swapped with (5, 4) is tested at (5,
            // 4).
            const Board* at = home == a ? b : home == b ? a : home;
            if (InRun(match, at->X, at->Y, a, b))
                return std::pair{a, b};
        }
    return std::nullopt;
}

// The base class depends on Backend, so its members have to be reached through this->.
template <class Backend>
class JellyMonPlay : public ScenesFixture<Backend> {
  protected:
    // The chosen stage is static and would otherwise carry over into the next test.
    ~JellyMonPlay() override { scenes::StageFromFile::Reset(); }

    MatchManager* Start(uint64_t seed) {
        int number = 0;
        std::string error;
        std::optional<Stage> stage = scenes::StageFromFile::ReadFile(
            std::string(THREEMATCH_TEST_FIXTURES) + "/stages/obstacles_jellymon.json", number, error);
        EXPECT_TRUE(stage) << error;
        // EXPECT does not leave the function, so a stage that cannot be read returns null here and
        // callers have to check for it.
        if (!stage)
            return nullptr;
        this->eng.BoardRandom().Seed(seed);
        scenes::StageFromFile::Set(*stage, number);
        EXPECT_TRUE(this->eng.LoadSceneNow(scenes::kThreematchSceneName));
        this->Run(12);
        return MatchManager::Instance();
    }

    // Swaps pieces into the monster's runs until it is full and its eating has ended.
    JellyMon* FeedUntilFull(MatchManager& match) {
        for (int frame = 0; frame < kFeedFrames; ++frame) {
            this->Run(1);
            // This relies on the order of the enum: BonusTime and every state after it end the
            // feeding.
            if (match.m_MatchState >= MatchState::BonusTime)
                break;
            if (!BoardWaits(match))
                continue;
            JellyMon* mon = FindMonster(match);
            if (!mon)
                break;
            // Being full is not enough; while animplay is set the loop goes on and plays another
            // swap.
            if (mon->m_IsFull() && !mon->animplay)
                return mon;
            // A feeding swap comes first. Without one, a hint move changes the board so that one
            // may turn up, and it is not counted in feeds. With no hint either, the loop gives up.
            if (auto swap = FeedingSwap(match, *mon)) {
                ++feeds;
                Swipe(swap->first, swap->second);
            } else if (!SwapHint(match)) {
                break;
            }
        }
        // Looked up again because the loop may have stopped for want of a monster; the message
        // then shows -1 eaten.
        JellyMon* left = FindMonster(match);
        ADD_FAILURE() << "the monster was never fed full: state " << static_cast<int>(match.m_MatchState)
                      << ", eaten " << (left ? left->m_EatCnt : -1) << ", feeds " << feeds;
        return nullptr;
    }

    // A stage started and its monster fed full and selected.
    JellyMon* SelectedFullMonster(MatchManager*& match) {
        match = Start(7);
        JellyMon* mon = match ? FeedUntilFull(*match) : nullptr;
        if (mon)
            Tap(mon);
        return mon;
    }

    // A cell two columns from the monster, to its left when there is room.
    static Board* TargetFor(MatchManager& match, const JellyMon& mon) {
        // Column 4 gives column 2, and column 1 gives column 3, in the same row.
        const int x = mon.m_Board->X >= 2 ? mon.m_Board->X - 2 : mon.m_Board->X + 2;
        return match.GetBoard(x, mon.m_Board->Y);
    }

    int feeds = 0;
};

using JellyMonPlayTest = JellyMonPlay<engine::HeadlessBackend>;

TEST_F(JellyMonPlayTest, FedFullSentToATargetAndPlayedToTheClear) {
    MatchManager* match = Start(7);
    ASSERT_TRUE(match);
    UI_ThreeMatch* display = UI_ThreeMatch::Instance();
    ASSERT_TRUE(display && display->m_Block && display->m_JellyMonText);
    JellyMon* mon = FeedUntilFull(*match);
    ASSERT_TRUE(mon);
    EXPECT_GT(feeds, 0);
    EXPECT_EQ(mon->m_SpriteRender->sprite->name, "item_JellyMon_Full_" + std::string(EnumName(mon->m_Color)));

    Tap(mon);
    EXPECT_EQ(match->m_TouchState, TouchState::JellyMonDrop);
    EXPECT_TRUE(display->m_Block->ActiveSelf());
    EXPECT_TRUE(display->m_JellyMonText->ActiveSelf());

    Board* home = mon->m_Board;
    Board* target = TargetFor(*match, *mon);
    ASSERT_TRUE(target && target->m_item);
    // Read after the feeding, which spends moves of its own, so the later comparison covers the
    // drop alone.
    const int moves = match->m_CSD->limit_Move;
    Tap(target->m_item);
    EXPECT_TRUE(JellyMon::JellyMon_Fly);
    EXPECT_FALSE(display->m_Block->ActiveSelf());
    EXPECT_FALSE(display->m_JellyMonText->ActiveSelf());
    EXPECT_FLOAT_EQ(mon->SpriteAnim->transform().LocalEulerAngles().y, 0) << "flies left unmirrored";

    // Land, blast, refill and settle.
    for (int frame = 0; frame < 20 * kFps && !(JellyMon::m_FlyJellyMon == nullptr && BoardWaits(*match));
         ++frame)
        this->Run(1);
    ASSERT_TRUE(BoardWaits(*match));
    EXPECT_FALSE(JellyMon::JellyMon_Fly);
    EXPECT_EQ(JellyMon::m_BrustJellyMon, nullptr);
    EXPECT_EQ(match->m_TouchState, TouchState::Switching);
    EXPECT_EQ(match->m_CSD->limit_Move, moves) << "the drop is not a move";
    // From here the test goes through the cells instead of `mon`: the target must hold an unfed
    // monster and the old cell a piece of another kind.
    auto* fresh = dynamic_cast<JellyMon*>(target->m_item);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->m_EatCnt, 0);
    ASSERT_NE(home->m_item, nullptr) << "the old cell refilled";
    EXPECT_NE(home->m_item->m_ItemType, ItemType::JellyMon);
    EXPECT_EQ(FindMonster(*match), fresh);

    for (int frame = 0; frame < 300 * kFps; ++frame) {
        this->Run(1);
        if (match->m_MatchState == MatchState::GameClear || match->m_MatchState == MatchState::GameFail)
            break;
        if (BoardWaits(*match))
            SwapHint(*match);
    }
    EXPECT_EQ(match->m_MatchState, MatchState::GameClear);
}

TEST_F(JellyMonPlayTest, ARestartDuringTheFlightLandsNowhere) {
    MatchManager* match = nullptr;
    JellyMon* mon = SelectedFullMonster(match);
    ASSERT_TRUE(mon);
    Board* target = TargetFor(*match, *mon);
    Tap(target->m_item);
    ASSERT_TRUE(JellyMon::JellyMon_Fly);
    this->Run(20);
    // A copy, so that StartGame does not get a reference to the very stage the match points to.
    const Stage again = *match->m_CSD;
    match->StartGame(again);
    // Long enough for a leftover landing to show up as a second monster in the count below.
    this->Run(3 * kFps);
    EXPECT_EQ(match->m_TouchState, TouchState::Switching);
    EXPECT_FALSE(UI_ThreeMatch::Instance()->m_Block->ActiveSelf());
    int monsters = 0;
    for (const Board* cell : match->m_ListBoard)
        monsters += cell->m_item && cell->m_item->m_ItemType == ItemType::JellyMon ? 1 : 0;
    EXPECT_EQ(monsters, 1) << "only the new board's own monster";
    ASSERT_NE(match->GetBoard(4, 4)->m_item, nullptr);
    EXPECT_EQ(match->GetBoard(4, 4)->m_item->m_ItemType, ItemType::JellyMon);
    EXPECT_FALSE(JellyMon::JellyMon_Fly);
    EXPECT_EQ(JellyMon::m_FlyJellyMon, nullptr);
}

using JellyMonScreenshotTest = JellyMonPlay<engine::OffscreenBackend>;

// A full monster selected: the display around the board dims and the hint asks for a target.
TEST_F(JellyMonScreenshotTest, AFullSelectedMonster) {
    MatchManager* match = nullptr;
    ASSERT_TRUE(SelectedFullMonster(match));
    this->Run(30);
    const std::filesystem::path out = std::filesystem::temp_directory_path() / "jellymon_selected.png";
    // The picture is for a person to look at; the test checks only that it was saved.
    ASSERT_TRUE(this->screen->SaveScreenshot(out.string()));
    std::printf("screenshot: %s\n", out.string().c_str());
}

}  // namespace
}  // namespace scenestest
