/*
 * Covers the effects around single pieces and lines: bursts, sweeps, the blinking sign, and the
 * line and move effects taken straight from the pool. Most tests play an effect, look at its parts
 * partway through and then check just before and just after the moment it should go back, which
 * pins its life to a narrow window. Copies are reused, so several tests also check that a finished
 * effect leaves nothing behind, neither on itself nor on the piece it was shown on.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "EffectFixture.h"
#include "abilities/effects/ItemEffect.h"
#include "abilities/effects/LineEffect.h"
#include "abilities/effects/RainbowMoveEffect.h"
#include "abilities/effects/SignEffect.h"
#include "abilities/effects/TwinLineEffect.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/TrailRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace effecttest {
namespace {

using PieceEffectTest = EffectTest;

// Bit 0 of the byte turns on the powder and bit 1 the flash, while the ring always plays. 0xFC
// sets all the other bits and must add nothing.
TEST_F(PieceEffectTest, TheEffectBytePicksTheBurstLayers) {
    struct Case {
        std::uint8_t effect;
        bool powder, flash;
    } cases[] = {
        {0, false, false}, {1, true, false}, {2, false, true}, {3, true, true}, {0xFC, false, false}};
    for (const Case& c : cases) {
        // No time passes in this loop, so no copy goes back and each row gets a copy that has not
        // played yet.
        ItemEffect* e = effects->GetDefaultEffect();
        e->DefaultBrustEffect({1, 1, 0}, ColorType::GREEN, c.effect);
        EXPECT_TRUE(e->Ring->IsPlaying()) << int(c.effect);
        EXPECT_FLOAT_EQ(e->Ring->main.startSize.min, 1.2f);
        EXPECT_EQ(e->Powder->IsPlaying(), c.powder) << int(c.effect);
        EXPECT_EQ(e->Flash->IsPlaying(), c.flash) << int(c.effect);
        EXPECT_FALSE(e->Shine->IsPlaying());
        // The burst was placed at depth 0 and moves one unit to the front.
        EXPECT_FLOAT_EQ(e->transform().Position().z, -1);
    }
}

TEST_F(PieceEffectTest, BurstAndShineGoBackAfterTheirOwnTimes) {
    engine::GameObject* piece = scene.CreateGameObject("Piece");
    piece->transform().SetPosition({2, 3, 0.5f});
    ItemEffect* burst = effects->GetDefaultEffect();
    burst->DefaultBrustEffect({}, ColorType::RED, 1);
    ItemEffect* shine = effects->GetDefaultEffect();
    shine->SwitchEffect(piece);
    // Takes the piece's own depth and moves it forward by one: 0.5 - 1 = -0.5.
    EXPECT_FLOAT_EQ(shine->transform().Position().z, -0.5f);
    EXPECT_TRUE(shine->Shine->IsPlaying());
    // Both effects start together. The shine ends at 1 s and the burst at 1.5 s, so the checks at
    // 0.95, 1.05 and 1.55 s separate the two lives.
    Run(0.95f);
    EXPECT_TRUE(shine->gameObject().ActiveSelf());
    Run(0.1f);
    EXPECT_TRUE(Idle(shine->gameObject()));
    EXPECT_TRUE(burst->gameObject().ActiveSelf());
    Run(0.5f);
    EXPECT_TRUE(Idle(burst->gameObject()));
}

// Every line the sweep can draw: which roots show, and that all is hidden again and back 0.5 s after
// the heads arrive.
TEST_F(PieceEffectTest, SweepsShowTheirLinesAndReturnHalfASecondAfterTheHeadsArrive) {
    struct Case {
        const char* name;
        // Indices into `lineObjects`: 0 is the row, 1 the column, and 2 and 3 are the diagonals.
        std::vector<int> lines;
        // A plain function pointer is enough, because none of the lambdas captures anything.
        void (*play)(TwinLineEffect&);
    } cases[] = {
        {"row",
         {0},
         [](TwinLineEffect& e) {
             e.LineXEffect({0, 0, 0}, ColorType::RED);
         }},
        {"column",
         {1},
         [](TwinLineEffect& e) {
             e.LineYEffect({0, 0, 0}, ColorType::None);
         }},
        {"diagonals",
         {2, 3},
         [](TwinLineEffect& e) {
             e.LineCEffect({0, 0, 0}, ColorType::Rnd, true);
         }},
    };
    for (const Case& c : cases) {
        TwinLineEffect* e = effects->GetTwinLineEffect();
        // The loops below index the list from 0 to 3, so a template with another number of lines
        // has to stop the test here.
        ASSERT_EQ(e->lineObjects.size(), 4u);
        c.play(*e);
        for (int i = 0; i < 4; ++i) {
            const bool used = std::find(c.lines.begin(), c.lines.end(), i) != c.lines.end();
            EXPECT_EQ(e->lineObjects[static_cast<size_t>(i)].lineObject->ActiveSelf(), used) << c.name << i;
        }
        Run(0.5f);
        // For the diagonals only the first of the two lines is looked at in flight; the loop after
        // the arrival covers all four.
        const TwinLineEffect::LineObject& first = e->lineObjects[static_cast<size_t>(c.lines[0])];
        // The heads move along their line's local y, in opposite directions, so one check serves
        // rows, columns and diagonals alike.
        EXPECT_GT(first.alpha->transform().LocalPosition().y, 5) << c.name;
        EXPECT_LT(first.beta->transform().LocalPosition().y, -5) << c.name;
        EXPECT_GT(first.alpha_Trail_Color->PointCount(), 0u) << c.name;
        Run(0.55f);  // arrived at 1 s
        ASSERT_TRUE(e->gameObject().ActiveSelf()) << c.name;
        // The copy is still out but already reset. Trail points or head positions left over would
        // show up in the next sweep that uses it.
        for (const TwinLineEffect::LineObject& line : e->lineObjects) {
            EXPECT_FALSE(line.lineObject->ActiveSelf()) << c.name;
            EXPECT_EQ(line.alpha_Trail_Color->PointCount(), 0u) << c.name;
            EXPECT_FLOAT_EQ(line.alpha->transform().LocalPosition().y, 0) << c.name;
        }
        Run(0.5f);
        EXPECT_TRUE(Idle(e->gameObject())) << c.name;
    }
}

TEST_F(PieceEffectTest, TwoSweepsAtOnceUseTwoCopies) {
    effects->LineXEffect({0, 0, 0}, ColorType::RED);
    Run(0.3f);
    effects->LineYEffect({1, 0, 0}, ColorType::BLUE);
    EXPECT_EQ(Out(&prefabs.TwinLineEffect), 2);
    // The first sweep is now at 1.55 s of its 1.5 s life and the second at 1.25 s, so exactly one
    // is left.
    Run(1.25f);  // the first is back, the second still out
    EXPECT_EQ(Out(&prefabs.TwinLineEffect), 1);
}

TEST_F(PieceEffectTest, HeadSpritesFollowTheColourAndATemplateWithoutThemIsLeftAlone) {
    TwinLineEffect* e = effects->GetTwinLineEffect();
    engine::Sprite sprites[6];
    // The list holds pointers into the local array, which lets the checks compare addresses and
    // needs no real images.
    e->m_ListLineSpr.clear();
    for (const engine::Sprite& s : sprites)
        e->m_ListLineSpr.push_back(&s);
    TwinLineEffect::LineObject* line = e->GetLineObject(0);
    e->SetSprite(line, ColorType::PURPLE);
    // The colour is the index into the list, 4 for PURPLE. A colour with no entry, such as Rnd or
    // one past a shortened list, clears the sprite.
    EXPECT_EQ(line->alpha->sprite, &sprites[4]);
    EXPECT_EQ(line->beta->sprite, &sprites[4]);
    e->SetSprite(line, ColorType::Rnd);
    EXPECT_EQ(line->alpha->sprite, nullptr);
    e->m_ListLineSpr.resize(2);  // shorter than the colours
    e->SetSprite(line, ColorType::ORANGE);
    EXPECT_EQ(line->alpha->sprite, nullptr);
    e->m_ListLineSpr.clear();
    // An empty list means that the template has no head sprites, and then the sprite already set
    // must stay, unlike the clearing in the cases above.
    line->alpha->sprite = &sprites[0];
    e->SetSprite(line, ColorType::RED);
    EXPECT_EQ(line->alpha->sprite, &sprites[0]);
    // There are four lines, so 4 and -1 are the first indices outside the range on either side.
    EXPECT_EQ(e->GetLineObject(4), nullptr);
    EXPECT_EQ(e->GetLineObject(-1), nullptr);
}

class SignTest : public EffectTest {
  protected:
    SignTest() {
        piece = scene.CreateGameObject("Piece");
        render = piece->AddComponent<engine::SpriteRenderer>();
        render->sprite = &sprite;
    }
    // The manager's call returns nothing, so the sign is looked up as the last copy in the pool's
    // list. That holds only while no other sign is out, hence the check at the start.
    SignEffect* Sign() {
        EXPECT_EQ(Out(&prefabs.SignEffect), 0);
        effects->SignEffect(render, 0.5f);
        std::vector<engine::GameObject*> copies = pool->Copies(&prefabs.SignEffect);
        return copies.empty() ? nullptr : copies.back()->GetComponent<SignEffect>();
    }
    engine::Sprite sprite;
    engine::GameObject* piece = nullptr;
    engine::SpriteRenderer* render = nullptr;
};

TEST_F(SignTest, BlinksOverThePieceAndGoesBackOnTheFrameTheTimeIsUp) {
    SignEffect* sign = Sign();
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->gameObject().Parent(), piece);
    EXPECT_EQ(sign->m_Sr->sprite, &sprite);
    // Each starts at the opposite end of its range, so the first frame already replaces both.
    float brightest = 0, darkest = 1;
    // Frame 29 is at about 0.483 s, the last one before the 0.5 s are over, so the sign must still
    // be out on every frame of this loop.
    for (int f = 1; f <= 29; ++f) {
        eng.Step();
        brightest = std::max(brightest, sign->m_Sr->color.r);
        darkest = std::min(darkest, sign->m_Sr->color.r);
        ASSERT_TRUE(sign->gameObject().ActiveSelf()) << "frame " << f;
    }
    EXPECT_GT(brightest, 0.9f);
    EXPECT_LT(darkest, 0.1f);
    eng.Step();  // frame 30: 0.5 s
    EXPECT_TRUE(Idle(sign->gameObject()));
}

TEST_F(SignTest, WaitsForAHiddenPieceAndStartsWhenItIsShown) {
    piece->SetActive(false);
    SignEffect* sign = Sign();
    ASSERT_NE(sign, nullptr);
    // Set while the sign waits for its piece to be shown. The blink time has not begun, so even a
    // full second uses up none of the 0.5 s.
    EXPECT_TRUE(sign->m_isStartPlay);
    Run(1);
    EXPECT_TRUE(sign->gameObject().ActiveSelf());  // still waiting, not returned
    piece->SetActive(true);
    // Checked without a step in between: showing the piece is itself what starts the blink.
    EXPECT_FALSE(sign->m_isStartPlay);
    Run(0.52f);
    EXPECT_TRUE(Idle(sign->gameObject()));
}

TEST_F(SignTest, APieceLeavingMidBlinkSendsTheSignBackInsteadOfFreezingIt) {
    SignEffect* sign = Sign();
    Run(0.2f);
    piece->SetActive(false);  // the piece goes back to the pool
    // The sign is a child of the hidden piece, so it can't count its time down there. It gets two
    // frames to leave the piece and reach the pool.
    eng.Step();
    eng.Step();
    EXPECT_TRUE(Idle(sign->gameObject()));
    // If the sign were still attached, showing the piece again would bring it back into view.
    piece->SetActive(true);  // reused: no overlay comes back with it
    EXPECT_TRUE(Idle(sign->gameObject()));
    EXPECT_EQ(Out(&prefabs.SignEffect), 0);
}

TEST_F(SignTest, NoRendererGivesTheCopyStraightBack) {
    effects->SignEffect(nullptr, 0.5f);
    // No step is taken, so the copy must be back before the call returns.
    EXPECT_EQ(Out(&prefabs.SignEffect), 0);
}

class SpareEffectTest : public EffectTest {
  protected:
    // These effects are taken from the pool by their component type, without a call on the effect
    // manager.
    template <class T>
    T* Take(const engine::Prefab& prefab) {
        return pool->GetObject<T>(&prefab, nullptr);
    }
};

TEST_F(SpareEffectTest, StretchedLinesAndTheBigSpriteAllGoBack) {
    struct Case {
        const char* name;
        void (*play)(LineEffect&);
        // Seconds until the copy is back; it is checked 0.05 s before and 0.05 s after.
        float back;
    } cases[] = {
        {"row", [](LineEffect& e) { e.LineXEffect({}, ColorType::RED); }, 1},
        {"diagonal bonus", [](LineEffect& e) { e.LineCEffect({}, ColorType::None, true); }, 1},
        {"big sprite", [](LineEffect& e) { e.CombineBrust_Sprite({}, ColorType::RED, true); }, 1.04f},
        {"big shot",
         [](LineEffect& e) { e.LineShotBigEffect({}, ColorType::RED, LineEffect::LineType::LineY); }, 3},
    };
    for (const Case& c : cases) {
        LineEffect* e = Take<LineEffect>(prefabs.LineEffect);
        ASSERT_NE(e, nullptr);
        e->bshot = true;
        c.play(*e);
        Run(c.back - 0.05f);
        EXPECT_TRUE(e->gameObject().ActiveSelf()) << c.name;
        Run(0.1f);
        EXPECT_TRUE(Idle(e->gameObject())) << c.name;
    }
}

TEST_F(SpareEffectTest, ShotsFlyTheirWayAndHide) {
    LineEffect* e = Take<LineEffect>(prefabs.LineEffect);
    e->LineShotEffect(ColorType::BLUE, LineEffect::LineType::LineX, false);
    EXPECT_TRUE(e->LineShot1->visible);
    EXPECT_FALSE(e->LineShot3->visible);
    // By 0.15 s the pair has reached the ends of the row, 7 units to either side, and is hidden
    // there. The third shot is not shown for a row.
    Run(0.15f);
    EXPECT_FLOAT_EQ(e->LineShot1->transform().LocalPosition().x, -7);
    EXPECT_FLOAT_EQ(e->LineShot2->transform().LocalPosition().x, 7);
    EXPECT_FALSE(e->LineShot1->visible);
}

TEST_F(SpareEffectTest, AMoveFlightPutsTheEndBackAndReturnsAfterItsLinger) {
    engine::GameObject* a = scene.CreateGameObject("A");
    engine::GameObject* b = scene.CreateGameObject("B");
    b->transform().SetPosition({1.44f, 0, 0});
    RainbowMoveEffect* e = Take<RainbowMoveEffect>(prefabs.RainbowMoveEffect);
    e->SetInfo(a, b, 0.3f);
    Run(0.6f);
    // The 0.3 s flight is over by now and the shaking of the end has begun.
    EXPECT_TRUE(e->vibration);
    Run(1.0f);
    EXPECT_TRUE(e->gameObject().ActiveSelf());  // lingers until 1.7 s
    // Total time is 1.75 s, just past the end of the linger. The position and scale checks then
    // show that the shaking left no trace on the end object.
    Run(0.15f);
    EXPECT_TRUE(Idle(e->gameObject()));
    EXPECT_FLOAT_EQ(b->transform().Position().x, 1.44f);
    EXPECT_FLOAT_EQ(b->transform().LocalScale().x, 1);
}

}  // namespace
}  // namespace effecttest
