/*
 * Drives pointer events through a headless engine and compares the component hooks that ran, in
 * exact order, with the expected lines. The journals on A and B append to one shared vector, so
 * the order between the two objects is checked as well as the order within one. Take empties that
 * vector, so a comparison covers only what happened since the previous one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/PointerTestScene.h"

namespace engine {
namespace {

using testing::PointerJournal;
using testing::PointerTestScene;
using Lines = std::vector<std::string>;

// Two 100 x 100 colliders side by side: A around x = -60, B around x = +60, a gap between them.
class InputPointer : public ::testing::Test, protected PointerTestScene {
  protected:
    void SetUp() override {
        AddCamera("cam", 0);
        a = AddBox("a", {-60, 0, 0}, {100, 100});
        b = AddBox("b", {60, 0, 0}, {100, 100});
        ja = a->gameObject().AddComponent<PointerJournal>(lines, "A");
        jb = b->gameObject().AddComponent<PointerJournal>(lines, "B");
    }
    // Swaps in an empty vector but keeps the same vector object, so the references held by the
    // journals stay valid.
    Lines Take() { return std::exchange(lines, {}); }

    // A covers x from -110 to -10 and B from 10 to 110, both with y from -50 to 50. kGap lies in
    // the 20 units between them, and kNowhere misses both but is still on the screen.
    static constexpr Vec2 kOnA{-60, 0}, kOnA2{-40, 10}, kOnB{60, 0}, kGap{0, 0}, kNowhere{400, 400};
    Lines lines;
    BoxCollider* a = nullptr;
    BoxCollider* b = nullptr;
    PointerJournal* ja = nullptr;
    PointerJournal* jb = nullptr;
};

TEST_F(InputPointer, PressDragAndReleaseOnOneColliderClicks) {
    Down(kOnA);
    EXPECT_EQ(Take(), (Lines{"A.down"}));
    EXPECT_EQ(eng.input().PressedObject(), &a->gameObject());
    Move(kOnA2);
    EXPECT_EQ(Take(), (Lines{"A.drag"}));
    // From (-60, 0) to (-40, 10) is (20, 10), with y growing upwards.
    EXPECT_EQ(ja->last.delta, Vec2(20, 10));
    EXPECT_NEAR(ja->last.worldPosition.x, kOnA2.x, 1e-3f) << "drags report the world point under the finger";
    EXPECT_NEAR(ja->last.worldPosition.y, kOnA2.y, 1e-3f);
    Up(kOnA2);
    EXPECT_EQ(Take(), (Lines{"A.up", "A.click"}));
    EXPECT_EQ(eng.input().PressedObject(), nullptr);
}

TEST_F(InputPointer, DragOntoNeighbourEntersItAndReleasesOnTheFirst) {
    Down(kOnA);
    Move(kOnB);
    // The hover change is reported before the drag, and the drag goes to A, which holds the press,
    // although the pointer is now over B.
    EXPECT_EQ(Take(), (Lines{"A.down", "A.exit", "B.enter", "A.drag"}));
    EXPECT_EQ(jb->last.pressed, &a->gameObject());
    EXPECT_EQ(jb->last.current, &b->gameObject());
    Up(kOnB);
    EXPECT_EQ(Take(), (Lines{"A.up", "B.exit"})) << "no click: released over another collider";
}

TEST_F(InputPointer, EventsInOneFrameAreDeliveredInOrder) {
    // Inject only queues, so one Step handles all four events. The trip through the gap must still
    // show, and the click survives it because press and release both land on A.
    Inject(BackendEvent::Type::PointerDown, ScreenOf(kOnA));
    Inject(BackendEvent::Type::PointerMove, ScreenOf(kGap));
    Inject(BackendEvent::Type::PointerMove, ScreenOf(kOnA));
    Inject(BackendEvent::Type::PointerUp, ScreenOf(kOnA));
    eng.Step();
    EXPECT_EQ(Take(), (Lines{"A.down", "A.exit", "A.drag", "A.enter", "A.drag", "A.up", "A.click"}));
}

TEST_F(InputPointer, PressOnNothingThenOntoAColliderEntersButNeverClicks) {
    Down(kNowhere);
    Move(kOnB);
    Up(kOnB);
    // No drag or up appears because no object was pressed. The exit comes from the release, which
    // ends the hover.
    EXPECT_EQ(Take(), (Lines{"B.enter", "B.exit"}));
}

TEST_F(InputPointer, TwoPointersAreTrackedApart) {
    Down(kOnA, 0);
    Down(kOnB, 1);
    Up(kOnA, 0);
    Up(kOnB, 1);
    EXPECT_EQ(Take(), (Lines{"A.down", "B.down", "A.up", "A.click", "B.up", "B.click"}));
}

TEST_F(InputPointer, ObjectDeactivatedOrDestroyedMidPressGetsNothingMore) {
    Down(kOnA);
    // Deactivation ends the press without a closing hook: neither exit nor up follows.
    a->gameObject().SetActive(false);
    Move(kOnA2);
    Up(kOnA2);
    EXPECT_EQ(Take(), (Lines{"A.down"}));

    a->gameObject().SetActive(true);
    Down(kOnB);
    // From here on b and jb must not be used, as their object is being destroyed.
    scene.Destroy(&b->gameObject());
    Move(kOnB);  // the destroy was flushed at the end of the last frame
    Up(kOnB);
    EXPECT_EQ(Take(), (Lines{"B.down"}));
}

TEST_F(InputPointer, DisabledComponentIsNotCalledButItsNeighboursAre) {
    auto* second = a->gameObject().AddComponent<PointerJournal>(lines, "A2");
    ja->SetEnabled(false);
    Tap(kOnA);
    // The object is still hit and clicked, so disabling works per component.
    EXPECT_EQ(Take(), (Lines{"A2.down", "A2.up", "A2.click"}));
    (void)second;
}

// Deactivating the object from its own down hook must stop delivery to its other components.
class DeactivateOnDown : public Component {
  public:
    void OnPointerDown(const PointerEvent&) override { gameObject().SetActive(false); }
};

TEST_F(InputPointer, HookThatDeactivatesItsObjectStopsTheRestOfTheDelivery) {
    auto* go = scene.CreateGameObject("trap");
    go->transform().SetPosition({0, 300, 0});
    go->AddComponent<BoxCollider>()->size = {100, 100};
    // Added before the journal on purpose: the journal is then the component still waiting for the
    // down hook when the object goes inactive.
    go->AddComponent<DeactivateOnDown>();
    go->AddComponent<PointerJournal>(lines, "T");
    Tap({0, 300});
    EXPECT_TRUE(Take().empty());
}

TEST_F(InputPointer, DownWithoutUpEndsTheOldPressWithoutClick) {
    Down(kOnA);
    // Same pointer id as the first press. A gets its up before B gets its down, and no click.
    Down(kOnB);
    Up(kOnB);
    EXPECT_EQ(Take(), (Lines{"A.down", "A.up", "B.down", "B.up", "B.click"}));
}

}  // namespace
}  // namespace engine
