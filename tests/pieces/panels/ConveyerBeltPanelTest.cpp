/*
 * Lays conveyer belts cell by cell, joins them with ConveyerBeltAddSetting, runs the belt step and
 * checks where every piece ended up. A turn moves each piece one cell along; at a start the end's
 * piece comes back as a new copy and the old one returns to the pool. Holders and the piece's own
 * m_Board are compared, because a cell and its piece point at each other and must agree. Other
 * tests cover the panel's sprites, masks and arrows, the hand-over to the next step, restarts,
 * faulty belts and bears standing on a belt.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "ConveyerBeltTestKit.h"
#include "engine/anim/Animator.h"
#include "engine/core/Math.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIMask.h"
#include "match/steps/obstacle/BearJumpStep.h"
#include "pieces/items/obstacles/TimeBombItem.h"

namespace belttest {
namespace {

using ConveyerBeltTest = BeltFixture;
using Dir = ConveyerBeltDir;
using Type = ConveyerBeltType;

// Describes one piece to lay; the count stays 0 and unused for kinds other than a time bomb.
struct Kind {
    ItemType type;
    ColorType color;
    int count = 0;  // a time bomb's count
};

// A straight belt of three cells (2,4) -> (3,4) -> (4,4) holding A, B, C: afterwards the start holds a
// copy of C with its kind, colour and state, A and B moved on one cell, C is gone.
TEST_F(ConveyerBeltTest, AStraightBeltMovesOneCellAndTheEndComesBackAsACopyAtTheStart) {
    Belt(2, 4, Type::Start, Dir::Left, Dir::Right, 38);
    Belt(3, 4, Type::Mid, Dir::Left, Dir::Right, 38);
    Belt(4, 4, Type::End, Dir::Left, Dir::Right, 38);
    // Joining comes after every cell is laid, because a start has to find its end among them.
    match->ConveyerBeltAddSetting();
    struct Case {
        const char* name;
        Kind a, b, c;
    } cases[] = {
        {"plain pieces",
         {ItemType::Normal, ColorType::RED},
         {ItemType::Normal, ColorType::BLUE},
         {ItemType::Normal, ColorType::GREEN}},
        {"a special piece rides along and comes back",
         {ItemType::Normal, ColorType::RED},
         {ItemType::Bomb, ColorType::YELLOW},
         {ItemType::Line_X, ColorType::BLUE}},
        {"a time bomb's count goes with its copy",
         {ItemType::Line_Y, ColorType::RED},
         {ItemType::Normal, ColorType::BLUE},
         {ItemType::TimeBomb, ColorType::GREEN, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Item* a = PlaceKind(c.a.type, c.a.color, 2, 4);
        Item* b = PlaceKind(c.b.type, c.b.color, 3, 4);
        Item* end = PlaceKind(c.c.type, c.c.color, 4, 4, c.c.count);
        ASSERT_TRUE(a && b && end);
        ASSERT_TRUE(Turn());
        // The piece at the start must be a different object from the one that left the end, equal
        // in kind and colour. In the last case the bomb at (4, 4) shows 2, and so must its copy at
        // (2, 4).
        Item* copy = Cell(2, 4)->m_item;
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy, end);
        EXPECT_EQ(copy->m_ItemType, c.c.type);
        EXPECT_EQ(copy->m_Color, c.c.color);
        EXPECT_EQ(copy->m_Board, Cell(2, 4));
        if (c.c.type == ItemType::TimeBomb) {
            EXPECT_EQ(dynamic_cast<TimeBombItem*>(copy)->m_TimeBombCnt(), c.c.count);
        }
        EXPECT_EQ(Cell(3, 4)->m_item, a);
        EXPECT_EQ(Cell(4, 4)->m_item, b);
        EXPECT_EQ(a->m_Board, Cell(3, 4));
        EXPECT_EQ(b->m_Board, Cell(4, 4));
        EXPECT_EQ(b->m_ItemType, c.b.type);
        EXPECT_EQ(b->m_Color, c.b.color);
        EXPECT_FALSE(end->gameObject().ActiveSelf()) << "the end's piece went back to the pool";
        EXPECT_EQ(Holders(end), 0);
        // Each piece on the belt is held by exactly one cell and is back at full size, so nothing
        // of the move is left on it.
        for (Item* p : {copy, a, b}) {
            EXPECT_EQ(Holders(p), 1);
            EXPECT_EQ(p->transform().LocalScale(), engine::Vec3(1, 1, 1));
        }
        // After a turn the CoveyerItem slot is empty again and every belt cell asks to be examined
        // for matches. The flag is lowered and the piece removed by hand, so the next case can't
        // pass on what this one left.
        for (int x = 2; x <= 4; ++x) {
            EXPECT_EQ(Cell(x, 4)->CoveyerItem, nullptr);
            EXPECT_TRUE(Cell(x, 4)->IsMatchingCheck);
            Cell(x, 4)->IsMatchingCheck = false;
            Cell(x, 4)->ItemDestroy();
        }
    }
}

// An empty end leaves the start empty; the gap then travels on like a piece.
TEST_F(ConveyerBeltTest, EmptyCellsPassTheirGapAlong) {
    Belt(2, 4, Type::Start, Dir::Left, Dir::Right, 38);
    Belt(3, 4, Type::Mid, Dir::Left, Dir::Right, 38);
    Belt(4, 4, Type::End, Dir::Left, Dir::Right, 38);
    match->ConveyerBeltAddSetting();
    Item* a = Place(ItemType::Normal, ColorType::RED, 2, 4);
    Item* b = Place(ItemType::Normal, ColorType::BLUE, 3, 4);
    // Starting from a, b, gap, the first turn gives gap, a, b: the end was empty, so there was
    // nothing to copy. The second gives a copy of b, gap, a, and b itself goes back to the pool.
    ASSERT_TRUE(Turn());
    EXPECT_EQ(Cell(2, 4)->m_item, nullptr);
    EXPECT_EQ(Cell(3, 4)->m_item, a);
    EXPECT_EQ(Cell(4, 4)->m_item, b);
    ASSERT_TRUE(Turn());
    ASSERT_NE(Cell(2, 4)->m_item, nullptr);
    EXPECT_EQ(Cell(2, 4)->m_item->m_Color, ColorType::BLUE);
    EXPECT_EQ(Cell(3, 4)->m_item, nullptr);
    EXPECT_EQ(Cell(4, 4)->m_item, a);
    EXPECT_FALSE(b->gameObject().ActiveSelf());
}

// A closed loop of corner cells turns its pieces one cell each turn, none lost and none doubled.
TEST_F(ConveyerBeltTest, AClosedLoopKeepsEveryPieceOverManyTurns) {
    // Clockwise round the square (5,1) (6,1) (6,2) (5,2).
    struct At {
        int x, y;
    };
    // The cells are listed in the direction of travel, rows counting downwards: each one's out
    // side faces the in side of the next, and the last leads back to the first. With no start or
    // end, no piece is ever copied or given up.
    const At loop[] = {{5, 1}, {6, 1}, {6, 2}, {5, 2}};
    Belt(5, 1, Type::Mid, Dir::Bottom, Dir::Right, 0);
    Belt(6, 1, Type::Mid, Dir::Left, Dir::Bottom, 0);
    Belt(6, 2, Type::Mid, Dir::Top, Dir::Left, 0);
    Belt(5, 2, Type::Mid, Dir::Right, Dir::Top, 0);
    match->ConveyerBeltAddSetting();
    std::vector<Item*> pieces;
    for (const At& at : loop)
        pieces.push_back(Place(ItemType::Normal, ColorType::RED, at.x, at.y));
    pieces[3]->Destroy();  // one gap travels round too
    // The cell and the expected list are both emptied by hand, so the gap is known to begin at
    // index 3.
    Cell(5, 2)->m_item = nullptr;
    pieces[3] = nullptr;
    for (int turn = 1; turn <= 6; ++turn) {
        SCOPED_TRACE("turn " + std::to_string(turn));
        ASSERT_TRUE(Turn());
        for (int i = 0; i < 4; ++i) {
            // After turn t, cell i holds the piece that began t places earlier. On turn 1, cell 0
            // expects index (0 - 1 + 8) % 4 = 3, the gap, and cell 1 expects index 0. Adding 8
            // keeps the left side of the remainder from going negative, and turns 5 and 6 repeat 1
            // and 2.
            Item* want = pieces[static_cast<size_t>((i - turn % 4 + 8) % 4)];
            const Board* cell = Cell(loop[i].x, loop[i].y);
            EXPECT_EQ(cell->m_item, want) << "cell " << i;
            if (want) {
                EXPECT_EQ(want->m_Board, cell);
                EXPECT_EQ(Holders(want), 1);
                EXPECT_TRUE(want->gameObject().ActiveSelf());
                EXPECT_EQ(want->transform().Position(), cell->GetBoardPos());
            }
        }
    }
}

// Whatever depth a piece starts at, it ends exactly on its new cell's position.
TEST_F(ConveyerBeltTest, EveryMovedPieceEndsExactlyOnItsCell) {
    Belt(1, 6, Type::Start, Dir::Top, Dir::Right, 55);
    Belt(2, 6, Type::Mid, Dir::Left, Dir::Bottom, 55);
    Belt(2, 7, Type::Mid, Dir::Top, Dir::Bottom, 55);
    Belt(2, 8, Type::End, Dir::Top, Dir::Right, 55);
    match->ConveyerBeltAddSetting();
    // The depths lie on both sides of zero, and the pieces also start up to 0.15 off to the side.
    // The comparison after the turn is exact, so a slide that merely adds an offset to its
    // starting point would fail.
    const float depths[] = {-0.4f, 0.37f, 0.05f, -0.11f};
    const int ys[] = {6, 6, 7, 8};
    const int xs[] = {1, 2, 2, 2};
    for (int i = 0; i < 4; ++i) {
        Item* p = Place(ItemType::Normal, ColorType::YELLOW, xs[i], ys[i]);
        engine::Vec3 pos = p->transform().Position();
        pos.z = depths[i];
        pos.x += 0.05f * static_cast<float>(i);
        p->transform().SetPosition(pos);
    }
    ASSERT_TRUE(Turn());
    for (int i = 0; i < 4; ++i) {
        const Board* cell = Cell(xs[i], ys[i]);
        ASSERT_NE(cell->m_item, nullptr);
        EXPECT_EQ(cell->m_item->transform().Position(), cell->GetBoardPos()) << i;
    }
}

// A hit on a belt is refused, once, and changes nothing.
TEST_F(ConveyerBeltTest, AHitIsRefusedAndChangesNothing) {
    ConveyerBeltPanel* belt = Belt(3, 3, Type::Mid, Dir::Left, Dir::Top, 12);
    Item* piece = Place(ItemType::Normal, ColorType::RED, 3, 3);
    const engine::Sprite* look = belt->m_SpriteRender->sprite;
    const engine::Vec3 angles = belt->m_SpriteRender->transform().LocalEulerAngles();
    // The cast gives both entries of the list the same type, which the loop needs to deduce it. A
    // hit with no root and one from a neighbouring cell must be answered alike.
    for (Board* root : {static_cast<Board*>(nullptr), Cell(2, 3)}) {
        int calls = 0;
        belt->Brust(root, [&](bool taken, Panel* p) {
            ++calls;
            EXPECT_FALSE(taken);
            EXPECT_EQ(p, belt);
        });
        EXPECT_EQ(calls, 1);
    }
    // Half a minute of nothing isn't needed; thirty frames are run so that a change which starts
    // late would still show in the checks below.
    Steps(30);
    EXPECT_EQ(belt->m_SpriteRender->sprite, look);
    EXPECT_EQ(belt->m_SpriteRender->transform().LocalEulerAngles(), angles);
    EXPECT_EQ(belt->BeltInfo(), (ConveyerBeltInfo{Type::Mid, Dir::Left, Dir::Top, 12}));
    EXPECT_TRUE(belt->gameObject().ActiveSelf());
    EXPECT_EQ(Cell(3, 3)->GetConveyerBeltPanel(), belt);
    EXPECT_EQ(Cell(3, 3)->m_item, piece);
}

// Straight cells show sprite 0, corners sprite 1, turned so the drawn in and out sides (straight:
// Left to Right, corner: Left to Bottom) land on the cell's own.
TEST_F(ConveyerBeltTest, EverySidePairGetsItsSpriteAndTurn) {
    struct Case {
        Dir in, out;
        bool straight;
        engine::Vec3 angles;
    } cases[] = {
        {Dir::Left, Dir::Right, true, {0, 0, 0}},        {Dir::Top, Dir::Bottom, true, {0, 0, -90}},
        {Dir::Right, Dir::Left, true, {0, 0, -180}},     {Dir::Bottom, Dir::Top, true, {0, 0, -270}},
        {Dir::Left, Dir::Bottom, false, {0, 0, 0}},      {Dir::Top, Dir::Left, false, {0, 0, -90}},
        {Dir::Right, Dir::Top, false, {0, 0, -180}},     {Dir::Bottom, Dir::Right, false, {0, 0, -270}},
        {Dir::Left, Dir::Top, false, {180, 0, 0}},       {Dir::Top, Dir::Right, false, {180, 0, 90}},
        {Dir::Right, Dir::Bottom, false, {180, 0, 180}}, {Dir::Bottom, Dir::Left, false, {180, 0, 270}},
    };
    const auto unit = [](Dir d) { return ConveyerBeltPanel::SideOffset(d) * (1 / 0.72f); };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.in)) + " to " + std::string(EnumName(c.out)));
        // Each of the twelve cases gets a cell of its own: the first nine fill row 0, and number 9
        // starts row 1 at column 0.
        ConveyerBeltPanel* belt = Belt(n % 9, n / 9, Type::Mid, c.in, c.out, 0);
        ++n;
        ASSERT_NE(belt->m_SpriteRender, nullptr);
        EXPECT_EQ(belt->m_SpriteRender, belt->m_sprites.front());
        EXPECT_EQ(belt->m_SpriteRender->sprite,
                  engine::SpriteStore::Find(c.straight ? "panel_ConveyerBelt_0" : "panel_ConveyerBelt_1"));
        // Straight cells and corners have separate arrow animators, and the chosen one is turned
        // by the same angles as the sprite, or the arrows would run across the drawing.
        EXPECT_EQ(belt->m_moveAnimator, c.straight ? belt->m_moveAnimator1 : belt->m_moveAnimator2);
        const engine::Vec3 angles = belt->m_SpriteRender->transform().LocalEulerAngles();
        EXPECT_EQ(angles, c.angles);
        EXPECT_EQ(belt->m_moveAnimator->transform().LocalEulerAngles(), c.angles);
        // The drawn sides, turned, are the cell's sides.
        const engine::Mat4 turn = engine::Mat4::RotateEuler(angles);
        const engine::Vec3 drawnOut = c.straight ? unit(Dir::Right) : unit(Dir::Bottom);
        const engine::Vec3 in = turn.MultiplyVector(unit(Dir::Left));
        const engine::Vec3 out = turn.MultiplyVector(drawnOut);
        // Compares directions rather than angles, so a wrong entry in the table above would be
        // caught even if the panel agreed with it.
        EXPECT_NEAR(in.x, unit(c.in).x, 1e-4f);
        EXPECT_NEAR(in.y, unit(c.in).y, 1e-4f);
        EXPECT_NEAR(out.x, unit(c.out).x, 1e-4f);
        EXPECT_NEAR(out.y, unit(c.out).y, 1e-4f);
    }
}

// The mask and the particle stand beyond the outer side of a start or an end, and are hidden on a
// middle cell; the arrows run only while the belt moves.
TEST_F(ConveyerBeltTest, EndsShowTheirMaskAndParticleAndArrowsRunOnlyWhileMoving) {
    ConveyerBeltPanel* start = Belt(0, 5, Type::Start, Dir::Top, Dir::Bottom, 45);
    ConveyerBeltPanel* mid = Belt(0, 6, Type::Mid, Dir::Top, Dir::Right, 45);
    ConveyerBeltPanel* end = Belt(1, 6, Type::End, Dir::Left, Dir::Right, 45);
    match->ConveyerBeltAddSetting();
    EXPECT_EQ(start->m_EndBoard, Cell(1, 6));
    EXPECT_EQ(mid->m_EndBoard, nullptr);
    ASSERT_TRUE(start->m_Mask && start->m_Particle && mid->m_Mask && mid->m_Particle);
    EXPECT_FALSE(mid->m_Mask->gameObject().ActiveSelf());
    EXPECT_FALSE(mid->m_Particle->gameObject().ActiveSelf());
    const engine::Vec3 s = Cell(0, 5)->GetBoardPos();
    const engine::Vec3 e = Cell(1, 6)->GetBoardPos();
    EXPECT_TRUE(start->m_Mask->gameObject().ActiveSelf());
    // The outer side is the in side of a start and the out side of an end. Here that is Top, so
    // the particle sits 0.36 up from the cell, and Right, so it sits 0.36 to the right. The mask
    // is shifted along the other axis too.
    ExpectNear(start->m_Mask->transform().Position(), s + engine::Vec3(-0.36f, 0.36f, 0.1f));
    ExpectNear(end->m_Mask->transform().Position(), e + engine::Vec3(0.36f, -0.36f, 0.15f));
    ExpectNear(start->m_Particle->transform().Position(), s + engine::Vec3(0, 0.36f, -0.2f));
    EXPECT_FLOAT_EQ(start->m_Particle->transform().EulerAngles().z, 270);
    ExpectNear(end->m_Particle->transform().Position(), e + engine::Vec3(0.36f, 0, -0.2f));
    EXPECT_FLOAT_EQ(end->m_Particle->transform().EulerAngles().z, 180);

    for (ConveyerBeltPanel* belt : {start, mid, end}) {
        EXPECT_FALSE(belt->m_moveAnimator1->gameObject().ActiveSelf());
        EXPECT_FALSE(belt->m_moveAnimator2->gameObject().ActiveSelf());
    }
    Place(ItemType::Normal, ColorType::RED, 0, 5);
    // A piece on the end cell is needed for the start to make a copy, and with it the puff checked
    // below.
    Place(ItemType::Normal, ColorType::BLUE, 1, 6);
    match->SetStep(StepType::ConveyerBelt);
    engine::Transform& head = *start->m_moveAnimator->transform().Children().front();
    // Two frames let the arrow state begin before its first position is read; the later reading
    // has to be further along.
    Steps(2);
    const float x0 = head.LocalPosition().x;
    Steps(10);
    EXPECT_TRUE(start->m_moveAnimator->gameObject().ActiveSelf());
    EXPECT_EQ(start->m_moveAnimator->CurrentStateName(), ConveyerBeltPanel::kArrowState);
    EXPECT_GT(head.LocalPosition().x, x0) << "the arrow runs along the belt";
    EXPECT_GT(start->m_Particle->transform().LocalScale().x, 1.0f) << "the start puffs as a copy enters";
    // The frame limit keeps a step that never hands over from hanging the test; the count of
    // entries is then still 0 and the check after the loop fails.
    for (int f = 0; f < 3 * kSecond && after->entries == 0; ++f)
        eng.Step();
    EXPECT_EQ(after->entries, 1);
    for (ConveyerBeltPanel* belt : {start, mid, end})
        EXPECT_FALSE(belt->m_moveAnimator->gameObject().ActiveSelf());
}

// A move whose slide never ends holds the turn only for the bounded wait; the step hands over once.
// After a restart, a late slide of the old board neither moves nor destroys anything.
TEST_F(ConveyerBeltTest, TheStepHandsOverOnceWhenSlidesNeverEndOrEndAfterARestart) {
    Belt(2, 4, Type::Start, Dir::Left, Dir::Right, 38);
    Belt(3, 4, Type::End, Dir::Left, Dir::Right, 38);
    match->ConveyerBeltAddSetting();
    {
        SCOPED_TRACE("slides killed");
        Place(ItemType::Normal, ColorType::RED, 2, 4);
        Place(ItemType::Normal, ColorType::BLUE, 3, 4);
        match->SetStep(StepType::ConveyerBelt);
        // Killing every tween right after the step starts means no slide reports its end, so the
        // step has to go on by its own time limit, later than two seconds and within ten.
        engine::Tweens::KillAll();
        int frames = 0;
        for (; frames < 10 * kSecond && after->entries == 0; ++frames)
            eng.Step();
        EXPECT_EQ(after->entries, 1);
        EXPECT_GT(frames, 2 * kSecond) << "waited for the moves first";
        // One more second shows that the hand-over isn't repeated.
        Steps(kSecond);
        EXPECT_EQ(after->entries, 1);
        for (int x = 2; x <= 3; ++x)
            Cell(x, 4)->ItemDestroy();
    }
    {
        SCOPED_TRACE("restart mid-move");
        Place(ItemType::Normal, ColorType::RED, 2, 4);
        // This piece stands on the end cell, so an undisturbed slide would finish by giving it
        // back to the pool.
        Item* leaving = Place(ItemType::Normal, ColorType::BLUE, 3, 4);
        match->SetStep(StepType::ConveyerBelt);
        Steps(5);
        ++match->m_attempt;  // what a restart does first
        // The flags are lowered by hand, so one found raised later could only come from a slide of
        // the old attempt.
        for (int x = 2; x <= 3; ++x)
            Cell(x, 4)->IsMatchingCheck = false;
        Steps(2 * kSecond);
        EXPECT_TRUE(leaving->gameObject().ActiveSelf()) << "an old slide destroyed a piece";
        for (int x = 2; x <= 3; ++x)
            EXPECT_FALSE(Cell(x, 4)->IsMatchingCheck) << "an old slide touched cell " << x;
        // One entry was counted in the block above, so the hand-over wanted here is the second. If
        // it has come during the two seconds already, the loop doesn't run.
        for (int f = 0; f < 3 * kSecond && after->entries == 1; ++f)
            eng.Step();
        EXPECT_EQ(after->entries, 2);
        Steps(kSecond);
        EXPECT_EQ(after->entries, 2);
    }
}

// Broken belts from bad data never lose a piece or put one in two cells.
TEST_F(ConveyerBeltTest, BrokenBeltsNeverLoseOrDoublePieces) {
    // A start whose end never linked, a belt that stops short of any end, and two cells taking from one.
    Belt(0, 0, Type::Start, Dir::Left, Dir::Right, 70);
    Belt(1, 0, Type::Mid, Dir::Left, Dir::Right, 70);
    Belt(4, 2, Type::Mid, Dir::Left, Dir::Right, 3);  // takes from (3,2)
    Belt(3, 2, Type::Mid, Dir::Top, Dir::Right, 3);
    Belt(2, 2, Type::Mid, Dir::Right, Dir::Left, 3);  // takes from (3,2) as well
    match->ConveyerBeltAddSetting();
    std::vector<Item*> pieces;
    // The order matches the indices used below: 0 and 1 lie on the first belt, 2 on (4, 2), 3 on
    // (3, 2) and 4 on (2, 2).
    for (auto [x, y] : {std::pair{0, 0}, {1, 0}, {4, 2}, {3, 2}, {2, 2}})
        pieces.push_back(Place(ItemType::Normal, ColorType::GREEN, x, y));
    ASSERT_TRUE(Turn());
    EXPECT_EQ(Cell(0, 0)->m_item, nullptr) << "an unlinked start makes no copy";
    EXPECT_EQ(Cell(1, 0)->m_item, pieces[0]);
    // Two outcomes are allowed for each piece: still active, held by one cell and pointing back at
    // it, or back in the pool and held by none.
    for (Item* p : pieces) {
        if (p->gameObject().ActiveSelf()) {
            EXPECT_EQ(Holders(p), 1);
            EXPECT_EQ(p->m_Board->m_item, p);
        } else {
            EXPECT_EQ(Holders(p), 0);
        }
    }
    // (4,2) took (3,2)'s piece first, so (2,2) took nothing and keeps its own; the pieces no cell took
    // and whose cells were given another, (1,0)'s and (4,2)'s, are given up.
    EXPECT_EQ(Cell(4, 2)->m_item, pieces[3]);
    // This cell gave its piece away and takes from (3, 1), where no belt or piece was laid, so it
    // ends up empty.
    EXPECT_EQ(Cell(3, 2)->m_item, nullptr);
    EXPECT_EQ(Cell(2, 2)->m_item, pieces[4]);
    EXPECT_FALSE(pieces[1]->gameObject().ActiveSelf());
    EXPECT_FALSE(pieces[2]->gameObject().ActiveSelf());
    for (const Board* cell : match->m_ListBoard)
        EXPECT_EQ(cell->CoveyerItem, nullptr);
}

// A jelly bear at the head of its column escapes, unless it stands on a belt.
TEST_F(ConveyerBeltTest, AJellyBearOnABeltAtTheHeadStaysABear) {
    // The step gets its match before it is moved into the table, since the local pointer is empty
    // afterwards.
    auto jump = BaseStep::Create(StepType::BearJump);
    jump->m_MatchMgr = match;
    match->m_DicStep[StepType::BearJump] = std::move(jump);
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y)
            Place(ItemType::Normal, (x + y) % 2 ? ColorType::RED : ColorType::BLUE, x, y);
    Belt(3, 0, Type::Mid, Dir::Left, Dir::Right, 0);
    // Both bears stand at the top of their columns and differ only in the belt under (3, 0). The
    // one at (5, 0) turns into an ordinary piece of its own green, so the step is known to have
    // run.
    for (int x : {3, 5}) {
        Cell(x, 0)->ItemDestroy();
        Place(ItemType::JellyBear, ColorType::GREEN, x, 0);
    }
    match->SetStep(StepType::BearJump);
    Steps(kSecond);
    EXPECT_EQ(Cell(3, 0)->m_item->m_ItemType, ItemType::JellyBear) << "on the belt";
    EXPECT_EQ(Cell(5, 0)->m_item->m_ItemType, ItemType::Normal) << "off the belt";
    EXPECT_EQ(Cell(5, 0)->m_item->m_Color, ColorType::GREEN);
}

}  // namespace
}  // namespace belttest
