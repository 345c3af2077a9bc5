/*
 * Checks two overlays: the loading veil, whose root and spinner are driven by one call, and the
 * block strips that border the used rows of the board. The objects are built by hand on the shared
 * UI fixture, with the components' references filled in by the test. The veil is followed from its
 * first frame through showing and hiding to its destruction. The strips are placed by activating
 * their object, and their edges are then compared with row edges computed from the field's
 * position.
 */
#include <gtest/gtest.h>

#include "../UiFixture.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UISprite.h"
#include "match/MatchManager.h"
#include "ui/kit/UiKit.h"
#include "ui/menu/Loading.h"
#include "ui/menu/UIBlock.h"

namespace {

using OverlaysTest = uitest::UiFixture;

TEST_F(OverlaysTest, LoadingVeilShowsItsSpinnerAndHidesWithoutTouchingIt) {
    engine::GameObject* go = scene.CreateGameObject("Loading");
    auto* loading = go->AddComponent<Loading>();
    loading->root = scene.CreateGameObject("Root", go);
    loading->loading1 = scene.CreateGameObject("Spinner", loading->root);
    loading->loading1->SetActive(false);
    EXPECT_EQ(Loading::Instance(), loading);
    eng.Step();
    EXPECT_FALSE(loading->root->ActiveSelf()) << "not asked to show: hidden from the start";

    for (LoadingType type : {LoadingType::Circle, LoadingType::Icon}) {
        // Hiding leaves the spinner active, so without this reset the second type would pass even
        // if SetShow never turned it on.
        loading->loading1->SetActive(false);
        loading->SetShow(true, type);
        EXPECT_TRUE(loading->m_isShow);
        EXPECT_TRUE(loading->root->ActiveSelf());
        EXPECT_TRUE(loading->loading1->ActiveSelf());
        loading->SetShow(false, type);
        EXPECT_FALSE(loading->m_isShow);
        EXPECT_FALSE(loading->root->ActiveSelf());
        EXPECT_TRUE(loading->loading1->ActiveSelf()) << "hiding leaves the spinner alone";
        loading->SetShow(false, type);  // twice hidden stays hidden
        EXPECT_FALSE(loading->root->ActiveSelf());
    }
    go->SetActive(false);
    scene.Destroy(go);
    eng.Step();
    EXPECT_EQ(Loading::Instance(), nullptr);
}

// The strips meet the edges of the used rows, whatever the empty rows and wherever the board stands.
TEST_F(OverlaysTest, BlockStripsMeetTheFirstAndLastUsedRows) {
    manager->m_matchCamera = uikit::MakeCamera(scene, "MatchCamera", 5.9f, false, engine::Color::Clear());
    manager->m_uICamera = uikit::MakeCamera(scene, "UICamera", 1, true, engine::Color::Clear());
    auto* match = scene.CreateGameObject("MatchManager")->AddComponent<MatchManager>();
    match->SetEnabled(false);
    match->m_gameField = scene.CreateGameObject("Field");
    engine::GameObject* root = uikit::MakeUiObject(scene, "UIRoot", nullptr);
    engine::GameObject* go = uikit::MakeUiObject(scene, "Block", root);
    // Inactive until both sprites are assigned, because activation places the strips.
    go->SetActive(false);
    auto* block = go->AddComponent<UIBlock>();
    block->Top_spr = uikit::AddSprite(uikit::MakeUiObject(scene, "Top", go), "", {640, 300}, 0);
    block->Bottom_spr = uikit::AddSprite(uikit::MakeUiObject(scene, "Bottom", go), "", {640, 200}, 0);

    struct Case {
        float fieldY;
        int top, bottom;
    };
    for (const Case c : {Case{2.88f, 0, 0}, Case{2.88f, 2, 1}, Case{2.2f, 3, 4}}) {
        SCOPED_TRACE(testing::Message() << c.fieldY << " " << c.top << " " << c.bottom);
        match->m_gameField->transform().SetPosition({-2.88f, c.fieldY, 0});
        match->TopEmptyCnt = c.top;
        match->BottomEmptyCnt = c.bottom;
        // Off and on again makes the block take up this case's field position and counts. No frame
        // is stepped, so the placement has to happen within the activation.
        go->SetActive(false);
        go->SetActive(true);
        // A strip's edge, seen through the board camera, is the row edge in board units.
        auto boardY = [&](const engine::UISprite* s, float side) {
            // Half the strip's height in world units; side is -1 for its lower edge and 1 for its
            // upper one.
            const float half = s->Size().y * 0.5f * s->transform().LossyScale().y;
            const engine::Vec3 edge = s->transform().Position() + engine::Vec3{0, side * half, 0};
            return manager->m_matchCamera->ScreenToWorldPoint(manager->m_uICamera->WorldToScreenPoint(edge))
                .y;
        };
        // Rows are 0.72 high and fieldY is the centre of the first, so its top edge is 0.36 above;
        // the full board spans 6.48, or nine rows. With fieldY 2.2, 3 empty rows above and 4
        // below, the edges are 0.40 and -1.04, which leaves 1.44 for the two used rows.
        EXPECT_NEAR(boardY(block->Top_spr, -1), c.fieldY + 0.36f - 0.72f * c.top, 1e-3f);
        EXPECT_NEAR(boardY(block->Bottom_spr, 1), c.fieldY + 0.36f - 6.48f + 0.72f * c.bottom, 1e-3f);
        EXPECT_FLOAT_EQ(block->Top_spr->transform().Position().x, 0);
    }
}

}  // namespace
