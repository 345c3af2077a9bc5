/*
 * Checks what the plain Panel does for its kinds: choosing a sprite by number, hiding its display,
 * pulsing its scale and passing a press on to the armed tool. The fixture swaps the maker's rows
 * for one prefab built on Panel itself, so no derived kind can change the results. Pulse tests
 * step the engine frame by frame and read the scale at chosen moments, so their frame counts
 * depend on the grow, hold and shrink times. The press test needs a MatchManager in the scene and,
 * for a hand-over, a living ToolUseDisplay.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "PanelFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/PointerEvent.h"
#include "engine/tween/Tweens.h"
#include "match/MatchManager.h"
#include "pieces/ToolUseDisplay.h"

namespace {

using paneltest::PanelFixture;

class PanelBaseTest : public PanelFixture {
  protected:
    // A base panel with three looks.
    engine::Prefab threeLooks{
        "three", [](engine::GameObject& root) {
            // The lambda captures nothing: Sprite is a static member, so the lookup works without
            // the fixture object.
            auto* panel = root.AddComponent<Panel>();
            panel->List_Sprite = {Sprite("panel_Ice_Cage_1"), Sprite("panel_Ice_Cage_2"),
                                  Sprite("panel_Ice_Cage_3")};
            // The renderer sits on a child object, so hiding the display can switch that child off
            // while the panel stays active.
            root.scene().CreateGameObject("Sprite", &root)->AddComponent<engine::SpriteRenderer>();
        }};
    Panel* MakeThree() {
        // Replaces the shipped rows, so Ice_Cage now yields a plain Panel with three looks.
        maker->List_Panel = {{PanelType::Ice_Cage, &threeLooks}};
        return Make(PanelType::Ice_Cage, Cell(4, 4), 3);
    }
    float SpriteScale(const Panel& p) const { return p.m_SpriteRender->transform().LocalScale().x; }
};

TEST_F(PanelBaseTest, SetSpriteShowsEntryDMinusOneAndIgnoresOtherNumbers) {
    Panel* panel = MakeThree();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->m_SpriteRender, nullptr);
    struct Case {
        int def;
        const char* shown;  // after SetSprite(def), starting from entry 2
    };
    // With three looks the valid numbers are 1 to 3. The values 0, 4 and -1 fall outside and must
    // leave the look as it was.
    for (const Case& c :
         {Case{1, "panel_Ice_Cage_1"}, Case{3, "panel_Ice_Cage_3"}, Case{0, "panel_Ice_Cage_2"},
          Case{4, "panel_Ice_Cage_2"}, Case{-1, "panel_Ice_Cage_2"}}) {
        // Starting from entry 2 makes both outcomes visible: 1 and 3 change the sprite, while an
        // ignored number keeps panel_Ice_Cage_2.
        panel->SetSprite(2);
        panel->SetSprite(c.def);
        EXPECT_EQ(panel->m_SpriteRender->sprite, Sprite(c.shown)) << "def " << c.def;
    }
}

TEST_F(PanelBaseTest, SetVisibleSwitchesOnlyTheDisplayObject) {
    Panel* panel = MakeThree();
    panel->SetVisible(false);
    EXPECT_FALSE(panel->m_SpriteRender->gameObject().ActiveSelf());
    EXPECT_TRUE(panel->gameObject().ActiveSelf());
    panel->SetVisible(true);
    EXPECT_TRUE(panel->m_SpriteRender->gameObject().ActiveSelf());

    // A display on the panel's own object is switched off alone; the panel stays active.
    engine::GameObject* bare = scene.CreateGameObject("bare");
    auto* own = bare->AddComponent<engine::SpriteRenderer>();
    auto* selfPanel = bare->AddComponent<Panel>();
    // The panel finds a renderer on its own object too. Switching that object off would take the
    // panel with it, so here the renderer alone is disabled.
    ASSERT_EQ(selfPanel->m_SpriteRender, own);
    selfPanel->SetVisible(false);
    EXPECT_FALSE(own->Enabled());
    EXPECT_TRUE(bare->ActiveSelf());

    // Without a display nothing happens.
    Panel* none = scene.CreateGameObject("none")->AddComponent<Panel>();
    EXPECT_EQ(none->m_SpriteRender, nullptr);
    none->SetVisible(false);
    none->SetSprite(1);
    none->PlaySpriteTweenScale(1.5f);
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0u);
}

TEST_F(PanelBaseTest, PulseGrowsHoldsAndShrinksBack) {
    Panel* panel = MakeThree();
    // A starting scale other than 1 shows that the pulse sets its own start instead of growing
    // from what it finds.
    panel->m_SpriteRender->transform().SetLocalScale({0.5f, 0.5f, 1});
    panel->PlaySpriteTweenScale(1.5f);
    EXPECT_FLOAT_EQ(SpriteScale(*panel), 1.0f);  // starts from 1 whatever it was
    // The pulse grows for 0.3 s, holds for 0.2 s and shrinks for 0.3 s. The checks fall after 19,
    // 29 and 49 frames, about 0.32 s, 0.48 s and 0.82 s at sixty frames a second.
    Frames(19);                                  // past 0.3 s: grown, holding
    EXPECT_NEAR(SpriteScale(*panel), 1.5f, 1e-3);
    EXPECT_FLOAT_EQ(panel->m_SpriteRender->transform().LocalScale().z, 1.0f);
    Frames(10);  // still within the 0.2 s hold
    EXPECT_NEAR(SpriteScale(*panel), 1.5f, 1e-3);
    Frames(20);  // 0.8 s and more: back
    EXPECT_NEAR(SpriteScale(*panel), 1.0f, 1e-3);
}

TEST_F(PanelBaseTest, PulseAgainRestartsInsteadOfFighting) {
    Panel* panel = MakeThree();
    panel->PlaySpriteTweenScale(1.5f);
    Frames(21);  // the first pulse holds
    panel->PlaySpriteTweenScale(1.5f);
    // By now the first pulse would be 45 frames old, about 0.75 s and well into its shrinking,
    // while the second is 24 frames old, about 0.4 s and holding. A first pulse still running
    // would pull the scale under 1.5.
    Frames(24);  // the first would be shrinking by now; the new one holds at its top
    EXPECT_NEAR(SpriteScale(*panel), 1.5f, 1e-3);
}

TEST_F(PanelBaseTest, PressHandsTheCellToTheArmedToolOnlyWhileWaiting) {
    Panel* panel = MakeThree();
    MatchManager* match = scene.CreateGameObject("MatchManager")->AddComponent<MatchManager>();
    ASSERT_EQ(MatchManager::Instance(), match);
    struct Case {
        StepType step;
        TouchState touch;
        bool used;
    };
    // The step has to be Wait and the touch state CashItemUse; changing either one alone stops the
    // hand-over.
    const Case cases[] = {
        {StepType::Wait, TouchState::CashItemUse, true},
        {StepType::Wait, TouchState::Switching, false},
        {StepType::Wait, TouchState::JellyMonDrop, false},
        {StepType::Wait, TouchState::NotTouch, false},
        {StepType::Matching, TouchState::CashItemUse, false},
        {StepType::Mission, TouchState::CashItemUse, false},
    };
    engine::PointerEvent press{};
    {
        // No display: nothing to hand the cell to, and no crash.
        match->m_StepType = StepType::Wait;
        match->m_TouchState = TouchState::CashItemUse;
        panel->OnPointerDown(press);
    }
    // From here on a display exists, so a press that passes both conditions has somewhere to
    // deliver the cell.
    ToolUseDisplay display;
    for (const Case& c : cases) {
        display.used.clear();
        match->m_StepType = c.step;
        match->m_TouchState = c.touch;
        match->m_MatchState = MatchState::GameClear;  // the match state is not looked at
        panel->OnPointerDown(press);
        // The list is cleared per row, so a used press must leave exactly one entry, the panel's
        // own cell.
        if (c.used)
            EXPECT_EQ(display.used, std::vector<Board*>{panel->m_Board});
        else
            EXPECT_TRUE(display.used.empty()) << static_cast<int>(c.step) << " " << static_cast<int>(c.touch);
    }
}

}  // namespace
