/*
 * Follows butterflies from take-off to landing: the burst or swap reserves a target cell, a
 * separate flying piece travels for 60 frames, and the landing bursts the target or sets off the
 * line, cross or bomb that was combined with it. The fixture paints a single red piece and sets a
 * red goal, which makes the target predictable. Tests read the reservation and the trail right
 * after the start, then run frames and compare the hits. Others cover a board without a target,
 * jam carried along, a flight stopped midway and the sprite animation.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ButterflyTestKit.h"
#include "engine/anim/SpriteAnimation.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "pieces/items/ButterFlyItem.h"

namespace {

using butterflytest::Cell;
using butterflytest::Cells;
using butterflytest::Goal;

constexpr Cell kTarget{7, 7};  // the only red piece: every flight's goal
constexpr int kLanding = 60;   // frames of the 1 s flight

class ButterflyFlightTest : public butterflytest::ButterflyBoard {
  protected:
    // The statics are cleared on both sides of a test, so ButterFlyItem state neither leaks in
    // from an earlier test nor out to the next one.
    ButterflyFlightTest() {
        ButterFlyItem::ResetStatics();
        Reset();
    }
    ~ButterflyFlightTest() override { ButterFlyItem::ResetStatics(); }

    void Reset() {
        Paint([](int x, int y) { return Cell{x, y} == kTarget ? ColorType::RED : ColorType::YELLOW; });
        Goals({Goal(MissionKind::Red, 3)});
        draws.trails.clear();
        draws.powder.clear();
    }

    Cells Row(int y) const {
        return CellsWhere([y](int, int cy) { return cy == y; });
    }
    Cells Column(int x) const {
        return CellsWhere([x](int cx, int) { return cx == x; });
    }
    // The centre satisfies 0 == 0 and belongs to the set, which suits a landing that bursts the
    // target too.
    Cells Diagonals(Cell c) const {
        return CellsWhere([c](int x, int y) { return std::abs(x - c.first) == std::abs(y - c.second); });
    }
    // Cells within two steps, counted along rows and columns. Around (7, 7) the full diamond of 13
    // cells is cut by the board edges to 11.
    Cells BombArea(Cell c) const {
        return CellsWhere([c](int x, int y) { return std::abs(x - c.first) + std::abs(y - c.second) <= 2; });
    }

    Item* PutSpecial(Cell at, ItemType type, ColorType color) {
        if (type == ItemType::Butterfly)
            return PutPiece<ButterFlyItem>(at, type, color);
        return PutKind(at, type, color);
    }
};

TEST_F(ButterflyFlightTest, BurstingButterflyFliesOneSecondToItsReservedTargetAndBurstsIt) {
    Item* piece = PutPiece<ButterFlyItem>({1, 1}, ItemType::Butterfly, ColorType::BLUE);
    Board* from = At(1, 1);
    from->Brust(false, 0, true, false);  // the cell's own burst hands the piece its completion
    EXPECT_EQ(Reserved(), (Cells{kTarget}));
    ASSERT_EQ(draws.trails.size(), 1u);
    EXPECT_EQ(draws.trails[0].color, ColorType::BLUE);
    EXPECT_EQ(draws.powder, std::vector<ColorType>{ColorType::BLUE});
    engine::Transform& fly = draws.trails[0].parent->transform();
    EXPECT_NE(&fly, &piece->transform()) << "a new piece flies; the burst one stays with its cell";
    boardtest::ExpectNear(fly.Position(), from->transform().Position() + engine::Vec3{0, 0, -1});
    const engine::Vec3 d = At(kTarget)->transform().Position() - from->transform().Position();
    EXPECT_NEAR(fly.LocalEulerAngles().z, std::atan2(d.y, d.x) * 180 / 3.14159265f + 120, 1e-3f);

    // 58 frames here and 3 more below make 61, which brackets the landing: the tolerance of one
    // frame allows 59 to 61.
    Run(kLanding - 2);
    EXPECT_TRUE(hits.empty()) << "nothing bursts before the landing";
    EXPECT_EQ(Reserved(), (Cells{kTarget}));
    Run(3);
    EXPECT_EQ(hits, (Cells{kTarget}));
    EXPECT_NEAR(burstFrame[kTarget], kLanding, 1);
    EXPECT_TRUE(Reserved().empty());
    EXPECT_FALSE(draws.trails[0].parent->ActiveSelf()) << "back in the pool";
    Run(30);
    EXPECT_EQ(hits, (Cells{kTarget})) << "one burst only";
    EXPECT_EQ(from->m_item, nullptr) << "the burst butterfly went with its cell";
}

struct PairCase {
    std::string name;
    ItemType pressed, partner;  // the pressed piece stands at (3, 4), its partner at (4, 4)
    Cells area;                 // every cell burst after the landing
    int firstBurst;             // frame of the target's burst
};

TEST_F(ButterflyFlightTest, ButterflyPairsCarryTheLineCrossOrBombToTheTarget) {
    // The bomb pairs burst the target 36 frames after the landing, at frame 96; the line and cross
    // pairs burst it on landing.
    const std::vector<PairCase> cases = {
        {"butterfly then row", ItemType::Butterfly, ItemType::Line_X, Row(7), kLanding},
        {"row then butterfly", ItemType::Line_X, ItemType::Butterfly, Row(7), kLanding},
        {"column then butterfly", ItemType::Line_Y, ItemType::Butterfly, Column(7), kLanding},
        {"butterfly then cross", ItemType::Butterfly, ItemType::Line_C, Diagonals(kTarget), kLanding},
        {"bomb then butterfly", ItemType::Bomb, ItemType::Butterfly, BombArea(kTarget), kLanding + 36},
        {"butterfly then bomb", ItemType::Butterfly, ItemType::Bomb, BombArea(kTarget), kLanding + 36},
    };
    // Each case is copied, because the swapped cells are erased from its area below and the table
    // is const.
    for (PairCase c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        Item* a = PutSpecial({3, 4}, c.pressed, ColorType::GREEN);
        Item* b = PutSpecial({4, 4}, c.partner, ColorType::PURPLE);
        const ColorType flyColour = c.pressed == ItemType::Butterfly ? ColorType::GREEN : ColorType::PURPLE;
        CellSwap(a, b);
        ASSERT_EQ(draws.trails.size(), 1u);
        EXPECT_EQ(draws.trails[0].color, flyColour) << "the butterfly keeps its own colour";
        boardtest::ExpectNear(draws.trails[0].parent->transform().Position(),
                              At(4, 4)->transform().Position() + engine::Vec3{0, 0, -1});
        Run(160);
        // This matters for the cross case alone: (4, 4) lies three steps diagonally from (7, 7),
        // so Diagonals contains it, while the row, column and bomb areas reach neither cell.
        c.area.erase({3, 4});  // the swapped pieces are not plain
        c.area.erase({4, 4});
        EXPECT_EQ(hits, c.area);
        EXPECT_NEAR(burstFrame[kTarget], c.firstBurst, 1);
        EXPECT_FALSE(a->gameObject().ActiveSelf()) << "both swapped pieces are consumed";
        EXPECT_FALSE(b->gameObject().ActiveSelf());
        EXPECT_FALSE(draws.trails[0].parent->ActiveSelf());
        EXPECT_TRUE(Reserved().empty());
    }
}

TEST_F(ButterflyFlightTest, WithoutATargetNoButterflyIsMadeAndAPairIsStillConsumed) {
    // With each cell marked as bursting the search has no candidate, not even the red piece at (7,
    // 7) that the goal asks for.
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
            At(x, y)->IsItemBrusting = true;
    abilities->Ability_Butterfly(At(0, 0), ColorType::RED, ItemType::None);
    Item* a = PutPiece<ButterFlyItem>({3, 4}, ItemType::Butterfly, ColorType::RED);
    Item* b = PutKind({4, 4}, ItemType::Line_Y, ColorType::RED);
    // The swapped pair gets its own two cells back, yet no trail may appear, so neither cell may
    // serve as a target for the flight.
    At(3, 4)->IsItemBrusting = At(4, 4)->IsItemBrusting = false;
    PieceSwap(a, b);
    Run(40);
    EXPECT_TRUE(draws.trails.empty());
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(b->gameObject().ActiveSelf()) << "the line piece is consumed without its shots";
    EXPECT_TRUE(hits.empty());
}

TEST_F(ButterflyFlightTest, ButterflyFromJamSpreadsJamOntoItsTargetAndItsLineCarriesIt) {
    // The red piece and red goal set up by the constructor are wiped, so that the jam of the start
    // row steers the choice.
    Paint([](int, int) { return ColorType::YELLOW; });
    Goals({});
    for (int x = 0; x < 9; ++x)
        At(x, 0)->IsJamBoard = true;  // the start row has jam; the jam candidates lie below it
    Item* a = PutPiece<ButterFlyItem>({3, 0}, ItemType::Butterfly, ColorType::RED);
    Item* b = PutKind({4, 0}, ItemType::Line_X, ColorType::RED);
    PieceSwap(a, b);
    ASSERT_EQ(Reserved().size(), 1u);
    // Read before the frames run, because landing clears the reservation.
    const Cell target = *Reserved().begin();
    ASSERT_NE(target.second, 0) << "a jam butterfly picks a cell without jam";
    // 80 frames cover the 60 of the flight and leave 20 for the row shot.
    Run(80);
    EXPECT_TRUE(At(target)->IsJamBoard);
    for (int x = 0; x < 9; ++x)
        EXPECT_TRUE(At(x, target.second)->IsJamBoard) << x;
}

TEST_F(ButterflyFlightTest, StoppedFlightFreesItsTargetAndNeverLands) {
    abilities->Ability_Butterfly(At(0, 0), ColorType::ORANGE, ItemType::Line_X);
    Run(20);
    ASSERT_EQ(Reserved(), (Cells{kTarget}));
    // 20 of the 60 flight frames have passed. The 80 frames after the stop more than cover the
    // remaining 40, so a surviving flight would show up in hits.
    abilities->StopAll();
    EXPECT_TRUE(Reserved().empty());
    Run(80);
    EXPECT_TRUE(hits.empty());
}

TEST_F(ButterflyFlightTest, ButterflyPieceTakesOnlyTheKindsThatCarryAndFliesItsColourFrames) {
    // Six colours times two looks give twelve named sprites; the flight animation below takes its
    // two frames from them.
    for (const char* colour : {"RED", "YELLOW", "GREEN", "BLUE", "PURPLE", "ORANGE"}) {
        for (const char* look : {"item_Butterfly_", "item_Butterfly_Fly_"}) {
            engine::Sprite s;
            s.name = std::string(look) + colour;
            engine::SpriteStore::Add(s);
        }
    }
    engine::GameObject* go = scene.CreateGameObject("Butterfly", field);
    go->AddComponent<engine::SpriteRenderer>();  // the designed sprite child sits on the root here
    auto* fly = go->AddComponent<ButterFlyItem>();
    for (ItemType t :
         {ItemType::Butterfly, ItemType::Line_X, ItemType::Line_Y, ItemType::Line_C, ItemType::Bomb})
        EXPECT_TRUE(fly->CheckCombine(t)) << static_cast<int>(t);
    for (ItemType t :
         {ItemType::None, ItemType::Normal, ItemType::Rainbow, ItemType::Ghost, ItemType::BonusBomb})
        EXPECT_FALSE(fly->CheckCombine(t)) << static_cast<int>(t) << ": a rainbow combines through itself";

    ASSERT_NE(fly->SpriteAnim, nullptr);
    fly->Init(At(0, 0), ItemType::Butterfly, ColorType::GREEN);
    fly->Animation_Fly();
    EXPECT_TRUE(fly->SpriteAnim->IsPlaying());
    EXPECT_EQ(fly->SpriteAnim->framesPerSecond, ButterFlyItem::FlyFramesPerSecond);
    ASSERT_EQ(fly->SpriteAnim->frames.size(), 2u);
    EXPECT_EQ(fly->SpriteAnim->frames[1]->name, "item_Butterfly_Fly_GREEN");
    // The animation is still playing from the green flight, so this Init has to stop it.
    fly->Init(At(0, 0), ItemType::Butterfly, ColorType::None);
    EXPECT_FALSE(fly->SpriteAnim->IsPlaying()) << "a fresh piece rests";
    fly->Animation_Fly();
    EXPECT_FALSE(fly->SpriteAnim->IsPlaying()) << "a colourless butterfly has no flight frames";
    // The store is filled through static calls and would otherwise carry the sprites on into later
    // tests.
    engine::SpriteStore::Clear();
}

}  // namespace
