/*
 * Covers the floor, creator, warp and other fixed panel kinds, which hits do not wear down. Panels
 * come from the shipped templates through Make, which creates, places at the kind's depth and then
 * calls Init, so the tests see the sprite and mask position that Init leaves. Further tests follow
 * motion over engine frames: the creator's handle turning once per AddAction and the warp's
 * particles, which PlayEffect starts again only after they have ended.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "PanelFixture.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIMask.h"
#include "pieces/panels/CreatorPanel.h"
#include "pieces/panels/EmptyPanel.h"
#include "pieces/panels/WarpPanel.h"

namespace {

using paneltest::PanelFixture;
using PanelKindsTest = PanelFixture;

// Collects what a hit's completion reports. The call counter separates a refusal, which is one
// call with taken false, from no answer at all.
struct Answer {
    int calls = 0;
    bool taken = false;
    Panel* panel = nullptr;
};

TEST_F(PanelKindsTest, HitsLeaveEveryKindOfTheFamilyUnchanged) {
    // Warps are the kinds here that accept a hit, yet they lose nothing by it. JellyBearStart
    // completes nothing, so its expected count is 0.
    struct Case {
        PanelType type;
        int answers;  // completions per hit
        bool taken;
    };
    const Case cases[] = {
        {PanelType::Default_Full, 1, false},
        {PanelType::Default_Empty, 1, false},
        {PanelType::Creator_Empty, 1, false},
        {PanelType::Creator_Food, 1, false},
        {PanelType::Creator_Sprial, 1, false},
        {PanelType::Creator_TimeBomb, 1, false},
        {PanelType::Creator_Food_Sprial, 1, false},
        {PanelType::Creator_Food_TimeBomb, 1, false},
        {PanelType::Creator_Sprial_TimeBomb, 1, false},
        {PanelType::Creator_Key, 1, false},
        {PanelType::Creator_Key_Food, 1, false},
        {PanelType::Creator_Key_TimeBomb, 1, false},
        {PanelType::Fixed_Block, 1, false},
        {PanelType::FoodArrive, 1, false},
        {PanelType::MagicColor, 1, false},
        {PanelType::Warp_In, 1, true},
        {PanelType::Warp_Out, 1, true},
        {PanelType::JellyBearStart, 0, false},  // the base answers nothing; it is never hit
    };
    Board* cell = Cell(3, 3);
    Board* neighbour = Cell(4, 3);
    for (const Case& c : cases) {
        // Defence 2 and value 5 differ from Make's defaults of 1 and 0, so a reset to those
        // defaults would be noticed as well as a loss.
        Panel* panel = Make(c.type, cell, 2, 5);
        ASSERT_NE(panel, nullptr) << EnumName(c.type);
        // A kind may have no display; null then stands for its look and has to stay null.
        const engine::Sprite* look = panel->m_SpriteRender ? panel->m_SpriteRender->sprite : nullptr;
        for (Board* root : {static_cast<Board*>(nullptr), neighbour}) {
            Answer answer;
            // The lambda writes to a local by reference and the result is checked at once, so the
            // completion must run before Brust returns.
            panel->Brust(root, [&](bool taken, Panel* p) {
                ++answer.calls;
                answer.taken = taken;
                answer.panel = p;
            });
            EXPECT_EQ(answer.calls, c.answers) << EnumName(c.type);
            // Without a completion the answer still holds its starting values, so there is no
            // panel to compare.
            if (c.answers > 0) {
                EXPECT_EQ(answer.taken, c.taken) << EnumName(c.type);
                EXPECT_EQ(answer.panel, panel) << EnumName(c.type);
            }
            EXPECT_EQ(panel->Defence, 2) << EnumName(c.type);
            EXPECT_EQ(panel->Value, 5) << EnumName(c.type);
            EXPECT_TRUE(panel->gameObject().ActiveSelf()) << EnumName(c.type);
            EXPECT_EQ(panel->m_SpriteRender ? panel->m_SpriteRender->sprite : nullptr, look)
                << EnumName(c.type);
        }
        panel->Brust(nullptr, nullptr);  // an empty completion is skipped, not called
    }
}

// The look depends on the cell's coordinates alone: cell (3,1) gives 2 and the even sprite, cell
// (2,1) gives 1 and the odd one.
TEST_F(PanelKindsTest, FloorsFormACheckerboardByParityOfXMinusY) {
    const engine::Sprite* even = Sprite("panel_Default_Full_0");
    const engine::Sprite* odd = Sprite("panel_Default_Full_1");
    std::vector<std::vector<const engine::Sprite*>> shown(9, std::vector<const engine::Sprite*>(9));
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) {
            Panel* floor = Make(PanelType::Default_Full, Cell(x, y), 1);
            ASSERT_NE(floor, nullptr);
            shown[y][x] = floor->m_SpriteRender->sprite;
            // The remainder is compared with zero and not with 1, because in C++ it takes the sign
            // of the left side: cell (0,1) gives -1 % 2, which is -1 and still odd.
            EXPECT_EQ(shown[y][x], (x - y) % 2 != 0 ? odd : even) << x << "," << y;
            floor->SetSprite(1);  // the number is ignored
            EXPECT_EQ(floor->m_SpriteRender->sprite, shown[y][x]) << x << "," << y;
        }
    // Checks the pattern without the formula: no two touching floors may look alike. Swapping the
    // indices in the second comparison makes the same loop cover the vertical neighbours.
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x + 1 < 9; ++x) {
            EXPECT_NE(shown[y][x], shown[y][x + 1]);
            EXPECT_NE(shown[x][y], shown[x + 1][y]);
        }
}

TEST_F(PanelKindsTest, SpriteFollowsDefenceOrTheStageValue) {
    struct Case {
        PanelType type;
        int def;
        const char* shown;
    };
    // Fixed_Block picks its sprite by the number given, 2 or 1. The other kinds are checked with 1
    // and show a sprite without a number in its name.
    for (const Case& c :
         {Case{PanelType::Fixed_Block, 2, "panel_Fixed_Block_2"},
          Case{PanelType::Fixed_Block, 1, "panel_Fixed_Block_1"},
          Case{PanelType::FoodArrive, 1, "panel_FoodArrive"}, Case{PanelType::Warp_In, 1, "panel_Warp_In"},
          Case{PanelType::Warp_Out, 1, "panel_Warp_Out"},
          Case{PanelType::Creator_Key, 1, "panel_Creator_Key"},
          Case{PanelType::MagicColor, 1, "panel_MagicColor"}}) {
        Panel* panel = Make(c.type, Cell(0, 0), c.def);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->m_SpriteRender->sprite, Sprite(c.shown)) << EnumName(c.type) << " " << c.def;
    }
}

// Finds the mask on either panel class that has one, whose members differ in spelling. Any other
// kind gives null, which the caller must check.
engine::UIMask* MaskOf(Panel* panel) {
    if (auto* p = dynamic_cast<EmptyPanel*>(panel))
        return p->m_Mask;
    if (auto* p = dynamic_cast<WarpPanel*>(panel))
        return p->m_mask;
    return nullptr;
}

TEST_F(PanelKindsTest, InitPlacesTheMaskAgainstThePanelsDepth) {
    // The mask's depth is halved here, and each empty kind's row then subtracts its own amount,
    // which keeps the expected position tied to the constant in PanelPrefabs.
    const float holeZ = PanelPrefabs::kHoleMaskDepth * 0.5f;
    struct Case {
        PanelType type;
        engine::Vec3 mask;  // local position after Init, the panel lying at its kind's depth
    };
    // The z values are written as sums to show their parts: Warp_In comes to 0.9 and Warp_Out to
    // 0.809. The two warps also differ in y, -0.72 against 0.
    for (const Case& c : {Case{PanelType::Default_Empty, {-0.36f, -0.36f, holeZ - 1.01f}},
                          Case{PanelType::Creator_Empty, {-0.36f, -0.36f, holeZ - 0.90f}},
                          Case{PanelType::Warp_In, {-0.36f, -0.72f, 0.1f + 0.80f}},
                          Case{PanelType::Warp_Out, {-0.36f, 0.0f, 0.81f - 0.001f}}}) {
        Panel* panel = Make(c.type, Cell(1, 1));
        ASSERT_NE(panel, nullptr);
        engine::UIMask* mask = MaskOf(panel);
        ASSERT_NE(mask, nullptr) << EnumName(c.type);
        for (int again = 0; again < 2; ++again) {  // a second Init lands in the same place
            const engine::Vec3 p = mask->transform().LocalPosition();
            EXPECT_NEAR(p.x, c.mask.x, 1e-5) << EnumName(c.type);
            EXPECT_NEAR(p.y, c.mask.y, 1e-5) << EnumName(c.type);
            EXPECT_NEAR(p.z, c.mask.z, 1e-5) << EnumName(c.type);
            // Runs at the end of a pass, so the second pass checks the position this Init left. An
            // Init that added its offset to the current position would drift and fail there.
            panel->Init(panel->m_Board, c.type, 1, 0, "");
        }
    }
}

TEST_F(PanelKindsTest, CreatorSpinsItsHandleOnceAroundEachTime) {
    auto* creator = dynamic_cast<CreatorPanel*>(Make(PanelType::Creator_Food, Cell(2, 0)));
    ASSERT_NE(creator, nullptr);
    ASSERT_NE(creator->sr_handle, nullptr);
    // A reference to the live transform, so each later read gives the angle of that frame.
    const engine::Transform& handle = creator->sr_handle->transform();
    // The second spin proves that the handle starts over. It ends at -360 again and not at -720,
    // and its halfway angle lies above -359, which it could not if it went on from the first turn.
    for (int spin = 0; spin < 2; ++spin) {
        creator->AddAction();
        // A turn takes 0.5 s: 15 frames are about half of it, and 20 more go past its end.
        Frames(15);  // halfway: turning clockwise
        const float mid = handle.LocalEulerAngles().z;
        EXPECT_LT(mid, -10.0f) << "spin " << spin;
        EXPECT_GT(mid, -359.0f) << "spin " << spin;
        Frames(20);  // past 0.5 s: one full turn
        EXPECT_NEAR(handle.LocalEulerAngles().z, -360.0f, 1e-3) << "spin " << spin;
    }
}

TEST_F(PanelKindsTest, CreatorWithoutHandleShowsNoSpin) {
    auto* creator = dynamic_cast<CreatorPanel*>(Make(PanelType::Creator_Key, Cell(2, 0)));
    ASSERT_NE(creator, nullptr);
    // Kept aside so that the detached handle can still be checked for not having moved.
    engine::SpriteRenderer* handle = creator->sr_handle;
    creator->sr_handle = nullptr;
    // Compared with the count before the call, so tweens already running for other reasons do not
    // matter.
    const size_t tweens = engine::Tweens::ActiveCount();
    creator->AddAction();
    EXPECT_EQ(engine::Tweens::ActiveCount(), tweens);
    Frames(20);
    EXPECT_FLOAT_EQ(handle->transform().LocalEulerAngles().z, 0.0f);
    EXPECT_FLOAT_EQ(creator->m_SpriteRender->transform().LocalEulerAngles().z, 0.0f);
}

TEST_F(PanelKindsTest, WarpParticleIsNotRestartedWhilePlaying) {
    for (PanelType type : {PanelType::Warp_In, PanelType::Warp_Out}) {
        Panel* warp = Make(type, Cell(5, 5));
        auto* end = dynamic_cast<WarpPanel*>(warp);
        ASSERT_NE(end, nullptr) << EnumName(type);
        engine::ParticleSystem* particle = end->Particle;
        ASSERT_NE(particle, nullptr) << EnumName(type);
        Frames(2);
        // Creating the warp must not start its particles; the first PlayEffect does.
        EXPECT_FALSE(particle->IsPlaying()) << "plays only when asked: " << EnumName(type);
        warp->PlayEffect();
        Frames(1);
        // Emitting and playing are separate states: emission stops first, while the system counts
        // as playing until its last particles are gone.
        ASSERT_TRUE(particle->IsEmitting()) << EnumName(type);
        // Its emission is over but its particles still live: a second passage leaves it alone.
        Frames(23);
        ASSERT_FALSE(particle->IsEmitting()) << EnumName(type);
        ASSERT_TRUE(particle->IsPlaying()) << EnumName(type);
        // A restart would begin emitting again, so finding no emission shows that the call left
        // the running effect alone.
        warp->PlayEffect();
        EXPECT_FALSE(particle->IsEmitting()) << EnumName(type);
        // Once it has ended, the next passage plays it again.
        Frames(60);
        ASSERT_FALSE(particle->IsPlaying()) << EnumName(type);
        warp->PlayEffect();
        EXPECT_TRUE(particle->IsEmitting()) << EnumName(type);
    }
}

}  // namespace
