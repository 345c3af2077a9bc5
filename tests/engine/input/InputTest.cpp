/*
 * Feeds raw key, pointer and wheel events to a headless backend and checks what Input reports
 * after an engine step. Held state lasts until an event changes it, while press and release edges
 * and the wheel sum belong to a single step. The tests therefore inject first, then step, then
 * read.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/input/PointerTestScene.h"

namespace engine {
namespace {

using testing::PointerTestScene;

class InputKeys : public ::testing::Test, protected PointerTestScene {
  protected:
    // The type is written engine::Key because this method hides the enum's name inside the
    // fixture. Key::Escape still works in the tests, since a name before :: is looked up only
    // among types and namespaces.
    void Key(BackendEvent::Type type, engine::Key key) {
        BackendEvent e;
        e.type = type;
        e.key = key;
        backend->Inject(e);
    }
    Input& in() { return eng.input(); }
};

TEST_F(InputKeys, DownAndUpLastOnlyTheFrameTheEventArrived) {
    Key(BackendEvent::Type::KeyDown, Key::Escape);
    eng.Step();
    EXPECT_TRUE(in().GetKeyDown(Key::Escape));
    EXPECT_TRUE(in().BackKeyDown());
    EXPECT_TRUE(in().GetKey(Key::Escape));
    EXPECT_FALSE(in().GetKeyDown(Key::Enter));

    Key(BackendEvent::Type::KeyDown, Key::Escape);  // auto-repeat while held
    eng.Step();
    EXPECT_FALSE(in().GetKeyDown(Key::Escape)) << "a repeat is not a new press";
    EXPECT_TRUE(in().GetKey(Key::Escape));

    Key(BackendEvent::Type::KeyUp, Key::Escape);
    eng.Step();
    EXPECT_TRUE(in().GetKeyUp(Key::Escape));
    EXPECT_FALSE(in().GetKey(Key::Escape));

    // A step without events is enough to clear the up edge.
    eng.Step();
    EXPECT_FALSE(in().GetKeyUp(Key::Escape));
    EXPECT_FALSE(in().BackKeyDown());
}

TEST_F(InputKeys, TapInsideOneFrameShowsBothEdgesAndEndsReleased) {
    Key(BackendEvent::Type::KeyDown, Key::Space);
    Key(BackendEvent::Type::KeyUp, Key::Space);
    // Edges are kept apart from the held state, so a tap shorter than a frame is not lost.
    eng.Step();
    EXPECT_TRUE(in().GetKeyDown(Key::Space));
    EXPECT_TRUE(in().GetKeyUp(Key::Space));
    EXPECT_FALSE(in().GetKey(Key::Space));
}

TEST_F(InputKeys, OutOfRangeKeyIsIgnored) {
    // The value must be tolerated both when the event arrives and when it is queried, and must not
    // be turned into Key::Unknown.
    Key(BackendEvent::Type::KeyDown, static_cast<engine::Key>(999));
    eng.Step();
    EXPECT_FALSE(in().GetKey(static_cast<engine::Key>(999)));
    EXPECT_FALSE(in().GetKeyDown(Key::Unknown));
}

TEST_F(InputKeys, PointerPositionsAreFlippedToLowerLeftAndWheelSumsPerFrame) {
    BackendEvent down;
    down.type = BackendEvent::Type::PointerDown;
    down.x = 100;
    down.y = 200;  // 200 px below the top edge
    backend->Inject(down);
    BackendEvent wheel;
    wheel.type = BackendEvent::Type::MouseWheel;
    wheel.wheel = 2;
    backend->Inject(wheel);
    backend->Inject(wheel);
    eng.Step();
    const Input::Pointer* p = in().GetPointer(0);
    ASSERT_NE(p, nullptr);
    // The device counts y from the top, so 200 becomes 1920 - 200 = 1720.
    EXPECT_EQ(p->position, Vec2(100, kHeight - 200));
    EXPECT_TRUE(in().GetPointerDown(0));
    EXPECT_TRUE(p->held);
    EXPECT_EQ(in().WheelDelta(), 4);

    BackendEvent move = down;
    move.type = BackendEvent::Type::PointerMove;
    move.x = 130;
    move.y = 150;
    backend->Inject(move);
    eng.Step();
    // y goes from 1720 to 1920 - 150 = 1770, which gives +50.
    EXPECT_EQ(in().GetPointer(0)->delta, Vec2(30, 50)) << "moving up the screen is +y";
    EXPECT_FALSE(in().GetPointerDown(0));
    EXPECT_EQ(in().WheelDelta(), 0);
}

TEST_F(InputKeys, PointerYFollowsAResizeInTheSameFrame) {
    backend->Resize(1920, 1080);
    BackendEvent down;
    down.type = BackendEvent::Type::PointerDown;
    down.x = 10;
    down.y = 80;
    backend->Inject(down);
    eng.Step();
    // 1080 - 80 = 1000. The old height would give 1840, so the resize has to take effect before
    // the pointer is converted.
    EXPECT_EQ(in().GetPointer(0)->position, Vec2(10, 1000));
}

}  // namespace
}  // namespace engine
