/*
 * Drives a text list by scroll value, drag and wheel, and reads back the label's text or the first
 * visible line. SetUp loads twelve lines into a label that fits five, so the first visible line
 * can run from 0 to 7.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/input/PointerTestScene.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/scroll/UITextList.h"

namespace engine {
namespace {

using testing::PointerTestScene;

// A label five lines tall (20 unit lines) centred on the world origin, with a collider over it.
class UITextListTest : public ::testing::Test, protected PointerTestScene {
  protected:
    void SetUp() override {
        AddCamera("ui", 0);
        auto* root = scene.CreateGameObject("root");
        root->AddComponent<UIPanel>();
        auto* go = scene.CreateGameObject("list", root);
        label = go->AddComponent<UILabel>();
        label->fontSize = 20;
        label->SetSize({300, 100});
        go->AddComponent<BoxCollider>()->size = {300, 100};
        list = go->AddComponent<UITextList>();
        // Twelve lines: "l0" .. "l11", the first entry holding two of them.
        list->Add("l0\nl1");
        for (int i = 2; i < 12; ++i)
            list->Add("l" + std::to_string(i));
        eng.Step();
    }
    // Both ends are inclusive: Lines(7, 11) gives the five lines "l7" to "l11", the last full
    // page.
    static std::string Lines(int first, int last) {
        std::string s;
        for (int i = first; i <= last; ++i)
            s += (i > first ? "\n" : "") + ("l" + std::to_string(i));
        return s;
    }

    UILabel* label = nullptr;
    UITextList* list = nullptr;
};

TEST_F(UITextListTest, ScrollValuePicksThePage) {
    struct Case {
        float value;
        int first;
    };
    const Case cases[] = {{0, 0}, {1, 7}, {0.5f, 4}, {-3, 0}, {7, 7}};
    EXPECT_EQ(list->TotalLines(), 12);
    EXPECT_EQ(list->VisibleLines(), 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        list->SetScrollValue(c.value);
        EXPECT_EQ(label->text, Lines(c.first, c.first + 4));
    }
}

TEST_F(UITextListTest, DragAndWheelScrollByLinesAndHistoryDropsTheOldest) {
    Down({0, 0});
    Move({0, 45});  // two whole lines up and a bit
    Up({0, 45});
    EXPECT_EQ(list->FirstLine(), 2);

    Inject(BackendEvent::Type::PointerMove, ScreenOf({0, 0}));
    BackendEvent wheel;
    wheel.type = BackendEvent::Type::MouseWheel;
    wheel.wheel = 1;  // up: earlier lines
    backend->Inject(wheel);
    eng.Step();
    EXPECT_EQ(list->FirstLine(), 0);

    // The limit counts entries, not lines. Adding a twelfth entry leaves the newest three, which
    // all fit in the label.
    list->paragraphHistory = 3;
    list->Add("new");
    EXPECT_EQ(list->EntryCount(), 3);
    list->SetScrollValue(0);
    EXPECT_EQ(label->text, "l10\nl11\nnew");
}

}  // namespace
}  // namespace engine
