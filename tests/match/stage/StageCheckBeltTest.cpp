/*
 * Runs StageCheck::Check on boards that hold nothing but conveyer belt panels. A row's cells are
 * either written out or derived from one good belt or one closed loop, and WithBelts turns them
 * into a Stage whose belt records are stored as addData text. The row then names the cell where
 * the error must appear and a fragment of its message, or says that the board must pass.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "match/stage/ConveyerBeltInfo.h"
#include "match/stage/Stage.h"
#include "match/stage/StageCheck.h"
#include "match/stage/StageFile.h"

namespace {

using Dir = ConveyerBeltDir;
using Type = ConveyerBeltType;

struct BeltCell {
    int x, y;
    Type type;
    Dir in, out;
    int warop;
};

// Cell (x, y) lands at index x + 9 * y, so (3, 2) is panels[21]. Each belt is the first panel
// pushed to its cell, which is why the expected field below says listinfo[0].
Stage WithBelts(const std::vector<BeltCell>& cells) {
    Stage stage;
    for (const BeltCell& c : cells)
        stage.panels[static_cast<size_t>(c.x + 9 * c.y)].listinfo.push_back(
            {PanelType::ConveyerBelt, 1, 0, StageFile::WriteBeltInfo({c.type, c.in, c.out, c.warop})});
    return stage;
}

// Every belt that the board can run without losing or doubling a piece passes; every one that would
// is refused at the cell where it breaks.
TEST(StageCheckBeltTest, RefusesEveryBeltThatWouldLoseOrDoubleAPiece) {
    // Start (1,1) -> (2,1) -> corner (3,1) -> End (3,2), belt 10.
    const std::vector<BeltCell> good = {{1, 1, Type::Start, Dir::Left, Dir::Right, 10},
                                        {2, 1, Type::Mid, Dir::Left, Dir::Right, 10},
                                        {3, 1, Type::Mid, Dir::Left, Dir::Bottom, 10},
                                        {3, 2, Type::End, Dir::Top, Dir::Bottom, 10}};
    // Four Mid cells that feed each other: (5,5) goes right to (6,5), down to (6,6), left to (5,6)
    // and up to (5,5) again.
    const std::vector<BeltCell> loop = {{5, 5, Type::Mid, Dir::Bottom, Dir::Right, 0},
                                        {6, 5, Type::Mid, Dir::Left, Dir::Bottom, 0},
                                        {6, 6, Type::Mid, Dir::Top, Dir::Left, 0},
                                        {5, 6, Type::Mid, Dir::Right, Dir::Top, 0}};
    struct Case {
        const char* what;
        std::vector<BeltCell> cells;
        int x, y;  // -1: no error
        std::string problem;
    };
    // The cell lists are taken by value, so the shared belts stay as they are for the next row.
    auto with = [](std::vector<BeltCell> cells, std::vector<BeltCell> more) {
        cells.insert(cells.end(), more.begin(), more.end());
        return cells;
    };
    // Here i counts within the list, not on the board: without(good, 1) drops (2, 1) and leaves
    // (3, 1) with nothing to its left.
    auto without = [](std::vector<BeltCell> cells, size_t i) {
        cells.erase(cells.begin() + static_cast<long>(i));
        return cells;
    };
    auto changed = [](std::vector<BeltCell> cells, size_t i, BeltCell c) {
        cells[i] = c;
        return cells;
    };
    // A break is reported at the cell that lacks its feeder. When (3, 1) leads right instead of
    // down, the error is therefore at (3, 2), whose in side is Top.
    const std::vector<Case> cases = {
        {"a sound belt", good, -1, -1, ""},
        {"a closed loop without start or end", loop, -1, -1, ""},
        {"a two-cell belt",
         {{0, 8, Type::Start, Dir::Left, Dir::Right, 72}, {1, 8, Type::End, Dir::Left, Dir::Top, 72}},
         -1,
         -1,
         ""},
        {"a gap in the middle", without(good, 1), 3, 1, "no cell of the same belt leads in from (2, 1)"},
        {"a middle cell of another belt", changed(good, 1, {2, 1, Type::Mid, Dir::Left, Dir::Right, 11}), 2,
         1, "no cell of the same belt leads in from (1, 1)"},
        {"a cell turned away from the next", changed(good, 1, {2, 1, Type::Mid, Dir::Left, Dir::Top, 10}), 3,
         1, "no cell of the same belt leads in from (2, 1)"},
        {"a start without its end", without(good, 3), 1, 1, "no End cell with the same WaropIndex"},
        {"an end that leads on", with(good, {{3, 3, Type::Mid, Dir::Top, Dir::Bottom, 10}}), 3, 3,
         "the belt's End at (3, 2) cannot lead on here"},
        {"a belt turned off before its end", changed(good, 2, {3, 1, Type::Mid, Dir::Left, Dir::Right, 10}),
         3, 2, "no cell of the same belt leads in from (3, 1)"},
        {"a loop with a gap", without(loop, 2), 5, 6, "no cell of the same belt leads in from (6, 6)"},
        {"two starts for one end", with(good, {{0, 4, Type::Start, Dir::Left, Dir::Right, 10}}), 1, 1,
         "more than one Start"},
        {"two ends for one start", with(good, {{8, 8, Type::End, Dir::Top, Dir::Bottom, 10}}), 3, 2,
         "more than one End"},
        {"an end fed from its out side",
         {{8, 0, Type::Start, Dir::Left, Dir::Right, 8}, {7, 0, Type::End, Dir::Right, Dir::Left, 8}},
         7,
         0,
         "no cell of the same belt leads in from (8, 0)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<StageError> error = StageCheck::Check(WithBelts(c.cells));
        if (c.x < 0) {
            EXPECT_FALSE(error) << error->problem;
            continue;
        }
        // The error is dereferenced below, so a board that wrongly passes has to end the test
        // here.
        ASSERT_TRUE(error);
        EXPECT_EQ(error->X(), c.x);
        EXPECT_EQ(error->Y(), c.y);
        EXPECT_NE(error->problem.find(c.problem), std::string::npos) << error->problem;
        // rfind from position 0 can match only at the start, which makes this a prefix test; a
        // longer path inside the belt record would pass too.
        EXPECT_EQ(error->field.rfind("panels[" + std::to_string(c.x + 9 * c.y) + "].listinfo[0].addData", 0),
                  0u)
            << error->field;
    }
}

}  // namespace
