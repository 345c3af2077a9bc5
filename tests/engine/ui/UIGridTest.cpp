#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIGrid.h"

namespace engine {
namespace {

class UIGridTest : public ::testing::Test {
  protected:
    // Children named by `names`, in that sibling order, at a start z of 5 (kept by the layout).
    UIGrid* MakeGrid(const std::vector<std::string>& names) {
        auto* go = s.CreateGameObject("grid");
        for (const std::string& n : names)
            s.CreateGameObject(n, go)->transform().SetLocalPosition({999, 999, 5});
        auto* grid = go->AddComponent<UIGrid>();
        grid->cellWidth = 100;
        grid->cellHeight = 50;
        return grid;
    }
    static Vec2 At(UIGrid& grid, const std::string& name) {
        const Vec3 p = grid.transform().Find(name)->LocalPosition();
        EXPECT_FLOAT_EQ(p.z, 5) << name;
        return p.xy();
    }

    Engine eng{std::make_unique<HeadlessBackend>(1080, 1920)};
    Scene& s = eng.CreateEmptyScene("t");
};

TEST_F(UIGridTest, PlacesCellsByArrangementLineLengthAndPivot) {
    using A = UIGrid::Arrangement;
    struct Case {
        const char* name;
        A arrangement;
        int maxPerLine;
        UIPivot pivot;
        std::vector<Vec2> expected;  // children a..e in order
    };
    const Case cases[] = {
        {"one endless row",
         A::Horizontal,
         0,
         UIPivot::TopLeft,
         {{0, 0}, {100, 0}, {200, 0}, {300, 0}, {400, 0}}},
        {"rows of two",
         A::Horizontal,
         2,
         UIPivot::TopLeft,
         {{0, 0}, {100, 0}, {0, -50}, {100, -50}, {0, -100}}},
        {"columns of two",
         A::Vertical,
         2,
         UIPivot::TopLeft,
         {{0, 0}, {0, -50}, {100, 0}, {100, -50}, {200, 0}}},
        {"one endless column",
         A::Vertical,
         0,
         UIPivot::TopLeft,
         {{0, 0}, {0, -50}, {0, -100}, {0, -150}, {0, -200}}},
        // 2 x 3 block: spans 100 wide and 100 tall between cell centres.
        {"rows of two, centred",
         A::Horizontal,
         2,
         UIPivot::Center,
         {{-50, 50}, {50, 50}, {-50, 0}, {50, 0}, {-50, -50}}},
        {"rows of two from the lower right",
         A::Horizontal,
         2,
         UIPivot::BottomRight,
         {{-100, 100}, {0, 100}, {-100, 50}, {0, 50}, {-100, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UIGrid* grid = MakeGrid({"a", "b", "c", "d", "e"});
        grid->arrangement = c.arrangement;
        grid->maxPerLine = c.maxPerLine;
        grid->pivot = c.pivot;
        grid->Reposition();
        const char* names[] = {"a", "b", "c", "d", "e"};
        for (int i = 0; i < 5; ++i) {
            const Vec2 p = At(*grid, names[i]);
            EXPECT_FLOAT_EQ(p.x, c.expected[i].x) << names[i];
            EXPECT_FLOAT_EQ(p.y, c.expected[i].y) << names[i];
        }
        s.Destroy(&grid->gameObject());
    }
}

TEST_F(UIGridTest, HiddenChildrenTakeNoCellUnlessAsked) {
    UIGrid* grid = MakeGrid({"a", "b", "c"});
    grid->transform().Find("b")->gameObject().SetActive(false);
    grid->Reposition();
    EXPECT_EQ(At(*grid, "c"), (Vec2{100, 0}));
    EXPECT_EQ(grid->GetChildList().size(), 2u);

    grid->hideInactive = false;
    grid->Reposition();
    EXPECT_EQ(At(*grid, "b"), (Vec2{100, 0}));
    EXPECT_EQ(At(*grid, "c"), (Vec2{200, 0}));
}

TEST_F(UIGridTest, SortsByNameOrByCustomOrder) {
    UIGrid* grid = MakeGrid({"c", "a", "b"});
    grid->sorting = UIGrid::Sorting::Alphabetic;
    grid->Reposition();
    EXPECT_EQ(At(*grid, "a"), (Vec2{0, 0}));
    EXPECT_EQ(At(*grid, "c"), (Vec2{200, 0}));

    grid->sorting = UIGrid::Sorting::Custom;
    grid->compare = [](const Transform& x, const Transform& y) {
        return x.gameObject().Name() > y.gameObject().Name();
    };
    grid->Reposition();
    EXPECT_EQ(At(*grid, "c"), (Vec2{0, 0}));
    EXPECT_EQ(At(*grid, "a"), (Vec2{200, 0}));
}

TEST_F(UIGridTest, LaysOutAtStartAndOnRequestAtTheNextUpdate) {
    UIGrid* grid = MakeGrid({"a", "b"});
    int layouts = 0;
    grid->onReposition.push_back([&layouts] { ++layouts; });
    eng.Step();
    EXPECT_EQ(At(*grid, "b"), (Vec2{100, 0}));
    EXPECT_EQ(layouts, 1);

    // A child shown later is only placed once the grid is asked to.
    auto* late = s.CreateGameObject("late", &grid->gameObject());
    late->transform().SetLocalPosition({7, 7, 5});
    eng.Step();
    EXPECT_EQ(At(*grid, "late"), (Vec2{7, 7}));
    grid->repositionNow = true;
    eng.Step();
    EXPECT_EQ(At(*grid, "late"), (Vec2{200, 0}));
    EXPECT_FALSE(grid->repositionNow);
    EXPECT_EQ(layouts, 2);
}

}  // namespace
}  // namespace engine
