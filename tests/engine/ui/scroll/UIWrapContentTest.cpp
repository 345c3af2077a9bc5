#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "engine/input/PointerTestScene.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/scroll/UIDragScrollView.h"
#include "engine/ui/scroll/UIScrollView.h"
#include "engine/ui/scroll/UIWrapContent.h"

namespace engine {
namespace {

using testing::PointerTestScene;

constexpr int kRows = 12;
constexpr float kItem = 100;

// 300 stages in rows of four: 75 list rows (index 0 down to -74) shown by 12 recycled row objects in
// a 600 unit tall window centred on the world origin. Row index 0 fills the top of the window.
class UIWrapContentTest : public ::testing::Test, protected PointerTestScene {
  protected:
    void SetUp() override {
        AddCamera("ui", 0);
        auto* root = scene.CreateGameObject("root");
        root->AddComponent<UIPanel>();
        auto* back = AddBox("background", {0, 0, 0}, {400, 600}, root);
        auto* listGo = scene.CreateGameObject("list", root);
        auto* panel = listGo->AddComponent<UIPanel>();
        panel->clipping = true;
        panel->clipRect = {-200, -300, 400, 600};
        sv = listGo->AddComponent<UIScrollView>();
        back->gameObject().AddComponent<UIDragScrollView>()->scrollView = sv;
        auto* wrapGo = scene.CreateGameObject("wrap", listGo);
        wrapGo->transform().SetLocalPosition({0, 250, 0});
        for (int i = 0; i < kRows; ++i) {
            auto* row = scene.CreateGameObject("row" + std::to_string(i), wrapGo);
            row->transform().SetLocalPosition({0, -kItem * static_cast<float>(i), 0});
            row->AddComponent<UITexture>()->SetSize({400, kItem});
        }
        wrap = wrapGo->AddComponent<UIWrapContent>();
        wrap->itemSize = static_cast<int>(kItem);
        wrap->minIndex = -74;
        wrap->maxIndex = 0;
        wrap->onInitializeItem = [this](GameObject* row, int, int realIndex) {
            shown[row] = realIndex;
            ++inits[realIndex];
        };
        eng.Step();
    }

    float Y() const { return sv->transform().LocalPosition().y; }
    bool Visible(int index) const {
        const float centre = wrap->transform().TransformPoint({0, kItem * static_cast<float>(index), 0}).y;
        return std::abs(centre) < 300 + kItem * 0.5f;
    }
    // Every row shows the index its place stands for, no two rows share one, every index in the window
    // is shown, and none lies outside the list.
    void ExpectConsistent(int lo, int hi) {
        std::map<int, int> rowsAt;
        for (Transform* t : wrap->transform().Children()) {
            const int index = wrap->RealIndexOf(*t);
            EXPECT_EQ(shown[&t->gameObject()], index) << t->gameObject().Name();
            EXPECT_GE(index, lo);
            EXPECT_LE(index, hi);
            ++rowsAt[index];
        }
        for (const auto& [index, count] : rowsAt)
            EXPECT_EQ(count, 1) << "index " << index;
        for (int index = lo; index <= hi; ++index)
            EXPECT_TRUE(!Visible(index) || rowsAt.count(index) == 1)
                << "index " << index << " in view, not shown";
    }
    // Moves the list by `step` a frame until it has gone `distance`, checking every frame.
    void ScrollBy(float distance, float step) {
        const float target = Y() + distance;
        while (std::abs(target - Y()) > 1e-3f) {
            const float d = std::abs(target - Y()) < std::abs(step) ? target - Y() : step;
            sv->MoveRelative({0, d, 0});
            eng.Step();
            ExpectConsistent(-74, 0);
            if (HasFailure())
                return;
        }
    }

    UIScrollView* sv = nullptr;
    UIWrapContent* wrap = nullptr;
    std::map<GameObject*, int> shown;
    std::map<int, int> inits;
};

TEST_F(UIWrapContentTest, EveryRowIsInitialisedOncePerEntryAllTheWayDownAndBack) {
    ExpectConsistent(-74, 0);
    EXPECT_EQ(inits.size(), static_cast<size_t>(kRows));

    const float bottom = 75 * kItem - 600;
    ScrollBy(bottom, 37);
    for (int index = -74; index <= 0; ++index)
        EXPECT_EQ(inits[index], 1) << "index " << index;
    EXPECT_EQ(inits.size(), 75u);

    inits.clear();
    ScrollBy(-bottom, -53);
    for (const auto& [index, count] : inits)
        EXPECT_EQ(count, 1) << "index " << index;
    // Coming back up, every index above the last twelve was shown again.
    EXPECT_EQ(inits.size(), 75u - kRows);
}

TEST_F(UIWrapContentTest, TheListIsBoundedAtBothEnds) {
    struct Case {
        const char* name;
        float startY;
        float dragY;
        float restY;
    };
    const Case cases[] = {
        {"pulled down past the first row", 0, -300, 0},
        {"pushed up past the last row", 75 * kItem - 600, 300, 75 * kItem - 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sv->MoveRelative({0, c.startY - Y(), 0});
        eng.Step();
        Down({0, -200});
        for (int i = 1; i <= 6; ++i)
            Move({0, -200 + c.dragY * static_cast<float>(i) / 6});
        Up({0, -200 + c.dragY});
        ExpectConsistent(-74, 0);
        for (int frame = 0; frame < 120 && sv->IsMoving(); ++frame) {
            eng.Step();
            ExpectConsistent(-74, 0);
        }
        EXPECT_FALSE(sv->IsMoving());
        EXPECT_NEAR(Y(), c.restY, 1e-2f);
    }
}

TEST_F(UIWrapContentTest, AJumpAcrossTheListLandsWithTheRightRows) {
    sv->SpringTo({0, 3456, 0}, 0);  // no strength: lands at the next update
    eng.Step();
    EXPECT_FLOAT_EQ(Y(), 3456);
    ExpectConsistent(-74, 0);

    // Laying the rows out again from the top, wherever the list stands, still shows the right rows.
    wrap->SortBasedOnScrollMovement();
    ExpectConsistent(-74, 0);
}

TEST_F(UIWrapContentTest, EqualBoundsMakeAnEndlessList) {
    wrap->minIndex = wrap->maxIndex = 0;
    sv->MoveRelative({0, -1000, 0});  // the top of the list far below the window's top
    eng.Step();
    EXPECT_FALSE(sv->IsMoving());
    EXPECT_FLOAT_EQ(Y(), -1000);
    ExpectConsistent(-100, 100);
    // Indices 5..10 are now in the window, above the first row of a bounded list.
    for (int index = 5; index <= 10; ++index)
        EXPECT_EQ(inits[index], 1) << "index " << index;
}

}  // namespace
}  // namespace engine
