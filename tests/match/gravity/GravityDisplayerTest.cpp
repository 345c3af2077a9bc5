/*
 * Plays the gravity arrows on a test board and samples which cells are animating after a given
 * number of frames. SetUp gives one cell of row 4 its drop direction, builds the board and
 * computes the gravity settings; ShowGravity then starts the ripple and Frames moves time on. The
 * click handlers are static, so the constructor empties them before the board is built.
 */
#include "../board/BoardTestKit.h"
#include "match/gravity/GravityDisplayer.h"

namespace {

using namespace boardtest;

class GravityTest : public BoardTest {
  public:
    GravityTest() {
        Frames(1);
        mgr->m_DicStep.clear();
        Item::OnClickItem.clear();
    }
    void SetUp(DROP_DIR dir, int x) {
        stage.DropDirs[static_cast<size_t>(MatchDefine::Index(x, 4))] = {dir};
        InitAll();
        // Emptied before the settings are computed again, so heads already gathered are not
        // counted twice.
        mgr->m_ListDropHead.clear();
        mgr->GetGravitySetting();
    }
    bool Playing(int x, int y) {
        GravityDisplayer* d = GravityDisplayer::Of(At(x, y));
        return d->AnimationRoutine.IsRunning();
    }
};

TEST_F(GravityTest, TheArrowsRippleFromTheTopRowToTheBottomOnceOnDefaultGravity) {
    SetUp(DROP_DIR::U, 0);
    ASSERT_EQ(mgr->m_ListDropHead.size(), 9u);
    mgr->ShowGravity();
    EXPECT_TRUE(Playing(3, 0));
    EXPECT_FALSE(Playing(3, 1));
    Frames(8);  // 0.133 s: the first frame after 0.12 s
    EXPECT_TRUE(Playing(3, 1));
    EXPECT_FALSE(Playing(3, 2));
    // Seven more rows at eight frames each take the ripple from row 1 to row 8.
    Frames(7 * 8);
    EXPECT_TRUE(Playing(3, 8));
    EXPECT_TRUE(MatchManager::UseDefaultGravity());
    Frames(60);
    for (Board* b : mgr->m_ListBoard)
        EXPECT_FLOAT_EQ(GravityDisplayer::Of(b)->Alpha(), 0);
}

TEST_F(GravityTest, ASidewaysCellTurnsTheDefaultOffUntilTheNextStage) {
    SetUp(DROP_DIR::L, 4);  // (4, 4) takes from its left
    mgr->ShowGravity();
    Frames(120);
    EXPECT_FALSE(MatchManager::UseDefaultGravity());
    mgr->GetGravitySetting();  // the next stage start
    EXPECT_TRUE(MatchManager::UseDefaultGravity());
    // The arrow slides towards where its pieces go.
    ExpectNear(GravityDisplayer::GetDropPosition(DROP_DIR::L), {0.52f, 0, 0});
    ExpectNear(GravityDisplayer::GetDropPosition(DROP_DIR::List), {0, 0, 0});
}

TEST_F(GravityTest, APressFadesEveryArrowOutAndStopsTheRipple) {
    SetUp(DROP_DIR::U, 0);
    mgr->ShowGravity();
    Frames(20);
    Put(0, 8, ColorType::RED);
    ASSERT_FALSE(Item::OnClickItem.empty());
    // A copy, so a handler that changes OnClickItem while it runs cannot disturb this loop.
    const auto handlers = Item::OnClickItem;
    for (const auto& h : handlers)
        h(At(0, 8)->m_item);
    for (Board* b : mgr->m_ListBoard)
        EXPECT_FALSE(GravityDisplayer::Of(b)->AnimationRoutine.IsRunning());
    // A ripple still alive would start further rows during these frames, which the second check
    // would catch.
    Frames(19);  // 0.3 s and a frame
    for (Board* b : mgr->m_ListBoard) {
        EXPECT_FLOAT_EQ(GravityDisplayer::Of(b)->Alpha(), 0);
        EXPECT_FALSE(GravityDisplayer::Of(b)->AnimationRoutine.IsRunning());
    }
}

TEST_F(GravityTest, AnInactiveHeadStartsNoRipple) {
    SetUp(DROP_DIR::U, 0);
    At(2, 0)->gameObject().SetActive(false);
    mgr->ShowGravity();
    Frames(20);
    EXPECT_FALSE(Playing(2, 1));
    // Column 3 is the control: its head is active, so its arrow in row 1 runs by the same frame.
    EXPECT_TRUE(Playing(3, 1));
}

}  // namespace
