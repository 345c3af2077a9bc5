/*
 * Checks which neighbours a board cell hands its pieces to. The cases start from a plain board
 * where every cell fills from above, change one thing through setUp, and compare DropReference of
 * one cell with the expected takers, order included. The drop directions live in the shared stage,
 * so the loop resets them before every case.
 */
#include <functional>
#include <utility>
#include <vector>

#include "BoardTestKit.h"

namespace {

using namespace boardtest;
using Cells = std::vector<std::pair<int, int>>;

class BoardDropReferenceTest : public BoardTest {
  public:
    void Block(int x, int y) {
        panels->switches[PanelType::Fixed_Block].exist = false;
        panels->switches[PanelType::Fixed_Block].destroy = false;
        At(x, y)->GenPanel(PanelType::Fixed_Block, 1, 0, "");
    }
    // InitAll runs after the stage change so that the cells start from the new sides. As it also
    // gives panels back, a case using both helpers has to call Sides before Block.
    void Sides(int x, int y, std::vector<DROP_DIR> dirs) {
        stage.DropDirs[static_cast<size_t>(x + 9 * y)] = std::move(dirs);
        InitAll();
    }
};

// Who takes pieces from a cell, listed above, below, right, left.
TEST_F(BoardDropReferenceTest, TheCellsThatFillFromACell) {
    const struct {
        const char* name;
        std::function<void(BoardDropReferenceTest&)> setUp;
        std::pair<int, int> cell;
        Cells takers;
    } cases[] = {
        {"plain gravity", [](BoardDropReferenceTest&) {}, {4, 4}, {{4, 5}}},
        {"bottom row", [](BoardDropReferenceTest&) {}, {4, 8}, {}},
        {"block below", [](BoardDropReferenceTest& t) { t.Block(4, 5); }, {4, 4}, {}},
        {"blocked cell", [](BoardDropReferenceTest& t) { t.Block(4, 4); }, {4, 4}, {}},
        {"warp exit below", [](BoardDropReferenceTest& t) { t.At(4, 5)->IsWarpOutBoard = true; }, {4, 4}, {}},
        {"upward cell above",
         [](BoardDropReferenceTest& t) { t.Sides(4, 3, {DROP_DIR::D}); },
         {4, 4},
         {{4, 3}, {4, 5}}},
        {"two-sided neighbour, its second side",
         [](BoardDropReferenceTest& t) {
             // (4, 5) now fills from above and from the left, so (3, 5) feeds it sideways as well
             // as (3, 6) below.
             t.Sides(4, 5, {DROP_DIR::U, DROP_DIR::L});
         },
         {3, 5},
         {{3, 6}, {4, 5}}},
        {"two-sided neighbour, its first side",
         [](BoardDropReferenceTest& t) {
             t.Sides(4, 5, {DROP_DIR::U, DROP_DIR::L});
         },
         {4, 4},
         {{4, 5}}},
        {"right-to-left row",
         [](BoardDropReferenceTest& t) { t.Sides(2, 4, {DROP_DIR::R}); },
         {3, 4},
         {{3, 5}, {2, 4}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (auto& dirs : stage.DropDirs)
            dirs = {DROP_DIR::U};
        InitAll();  // also gives back the last case's panels
        // One case raises this flag on (4, 5) by hand; left up, it would drop that cell from the
        // takers expected later.
        for (Board* b : mgr->m_ListBoard)
            b->IsWarpOutBoard = false;
        c.setUp(*this);
        EXPECT_EQ(Positions(At(c.cell.first, c.cell.second)->DropReference()), c.takers);
    }
}

}  // namespace
