/*
 * Tests how a particle effect picks sheet frames or tints for its systems, places itself and works
 * out when to go back. `Make` builds a template with chosen systems and gaps, takes a copy of it
 * from the pool, and the test then changes the copy's settings before calling `Play`. Since `Play`
 * reads those settings, an order the other way round would test the old values. The life is the
 * longest duration plus lifetime among the systems, 0.2 + 0.5 = 0.7 s by default.
 */
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "EffectFixture.h"
#include "abilities/effects/ParticleManager.h"
#include "engine/fx/ParticleSystem.h"

namespace effecttest {
namespace {

// A particle effect made by hand: `systems` entries, null where the mask says so.
class ParticleManagerTest : public EffectTest {
  protected:
    ParticleManager* Make(const std::vector<bool>& present, float duration = 0.2f, float life = 0.5f) {
        // A template per call: the pool keys on its address.
        engine::Prefab& prefab = prefabsMade.emplace_back();
        // The builder captures its arguments by value, because it belongs to the template and can
        // run after `Make` has returned.
        prefab = engine::Prefab{
            "Hand", [present, duration, life](engine::GameObject& root) {
                auto* pm = root.AddComponent<ParticleManager>();
                for (bool has : present) {
                    if (!has) {
                        // A null entry keeps its slot, like a gap in a template's list, so later
                        // systems hold their index.
                        pm->m_ListParticle.push_back(nullptr);
                        continue;
                    }
                    auto* ps =
                        root.scene().CreateGameObject("ps", &root)->AddComponent<engine::ParticleSystem>();
                    ps->main.duration = duration;
                    ps->main.startLifetime = life;
                    ps->main.loop = false;
                    // With this off, `IsPlaying` is true only if `Play` started the system.
                    ps->main.playOnAwake = false;
                    // The unusual alpha of 0.25 lets the tint test see that only red, green and
                    // blue are replaced.
                    ps->main.startColor = {0.5f, 0.5f, 0.5f, 0.25f};
                    ps->textureSheetAnimation.enabled = true;
                    pm->m_ListParticle.push_back(ps);
                }
            }};
        return pool->GetObject<ParticleManager>(&prefab, nullptr);
    }
    // The start of the range as a fraction of the sheet, from 0 to 1; a fixed frame has just this
    // value.
    static float Frame(const engine::ParticleSystem* ps) {
        return ps->textureSheetAnimation.frameOverTime.min;
    }

    // A deque keeps its elements in place when it grows at the end, so the addresses used as pool
    // keys stay valid. A vector could move them.
    std::deque<engine::Prefab> prefabsMade;
};

TEST_F(ParticleManagerTest, IndexPicksEachSystemsFrameOfTheBundle) {
    struct Case {
        std::vector<bool> present;
        int total, bundle, index;
        // The expected frame is index times bundle plus the system's place in the list, with a
        // negative index read as 0 and the result capped at the total. Index 2 with bundles of 3
        // starts at 6 and gives 6, 7, 8; index 9 with bundles of 2 would start at 18 and stops at
        // 10.
        std::vector<float> frames;  // per present system, in sheet frames
    } cases[] = {
        {{true, true, true}, 18, 3, 2, {6, 7, 8}},   // GREEN of the piece sheet
        {{true, false, true}, 18, 3, 1, {3, 5}},     // an empty entry keeps its place
        {{true, true}, 10, 2, -1, {0, 1}},           // no colour: the first bundle
        {{true, true, true}, 10, 2, 4, {8, 9, 10}},  // last frame + 1 reads as the sheet's end (1)
        {{true, true}, 10, 2, 9, {10, 10}},          // past the sheet: never more than its end
    };
    for (const Case& c : cases) {
        ParticleManager* pm = Make(c.present);
        pm->m_ImageTotalCnt = c.total;
        pm->m_ImageBundleCnt = c.bundle;
        pm->Play({0, 0, 0}, c.index, -2);
        std::vector<float> got;
        // Multiplying by the total turns the stored fraction back into a frame number that can be
        // compared with the table.
        for (engine::ParticleSystem* ps : pm->m_ListParticle)
            if (ps)
                got.push_back(Frame(ps) * static_cast<float>(c.total));
        ASSERT_EQ(got.size(), c.frames.size()) << c.index;
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], c.frames[i], 1e-4) << "index " << c.index << " system " << i;
        pool->Restore(&pm->gameObject());
    }
}

TEST_F(ParticleManagerTest, RandomSpanCollapsesWhenItRunsPastTheSheet) {
    ParticleManager* pm = Make({true, true});
    pm->m_ImageTotalCnt = 12;
    pm->m_ImageBundleCnt = 4;
    pm->m_ImageRandom = true;
    pm->m_ImageRandomCnt = 4;
    pm->Play({0, 0, 0}, 1, -2);
    // Index 1 with bundles of 4 starts at frame 4, and a span of 4 ends at 8, so the range is 4/12
    // to 8/12.
    const engine::FloatRange inside = pm->m_ListParticle[0]->textureSheetAnimation.frameOverTime;
    EXPECT_TRUE(inside.random);
    EXPECT_FLOAT_EQ(inside.min, 4.0f / 12);
    EXPECT_FLOAT_EQ(inside.max, 8.0f / 12);
    pm->Play({0, 0, 0}, 2, -2);  // frames 8..12 are still on the sheet
    EXPECT_TRUE(pm->m_ListParticle[1]->textureSheetAnimation.frameOverTime.random);
    // From frame 8 a span of 5 would end at 13 of 12, so the range falls back to one fixed frame.
    // The second system also gets 8/12 and not 9/12: in random mode its place in the list is not
    // added.
    pm->m_ImageRandomCnt = 5;
    pm->Play({0, 0, 0}, 2, -2);
    const engine::FloatRange past = pm->m_ListParticle[1]->textureSheetAnimation.frameOverTime;
    EXPECT_FALSE(past.random);
    EXPECT_FLOAT_EQ(past.min, 8.0f / 12);
}

TEST_F(ParticleManagerTest, BadSheetSettingsKeepTheTemplateFramesAndStillReturn) {
    ParticleManager* pm = Make({true});
    pm->m_ListParticle[0]->textureSheetAnimation.frameOverTime = 0.5f;
    // A total of zero can't be divided by, so the frame choice has to be skipped while playing and
    // returning go on as usual.
    pm->m_ImageTotalCnt = 0;
    pm->m_ImageBundleCnt = 3;
    pm->Play({1, 2, 3}, 2, -2);
    EXPECT_FLOAT_EQ(Frame(pm->m_ListParticle[0]), 0.5f);
    EXPECT_TRUE(pm->m_ListParticle[0]->IsPlaying());
    Run(0.8f);
    EXPECT_TRUE(Idle(pm->gameObject()));
}

TEST_F(ParticleManagerTest, TintsTakeTheColoursInTurnAndKeepTheirOwnAlpha) {
    ParticleManager* pm = Make({true, false, true, true});
    const engine::Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    pm->Play({0, 0, 0}, std::vector<engine::Color>{red, blue}, -2);
    const engine::Color want[] = {red, blue, red};
    // Counts present systems only. The gap uses up no colour, so two colours over three systems
    // give red, blue, red.
    int k = 0;
    for (engine::ParticleSystem* ps : pm->m_ListParticle) {
        if (!ps)
            continue;
        EXPECT_FALSE(ps->textureSheetAnimation.enabled);
        EXPECT_FLOAT_EQ(ps->main.startColor.r, want[k].r) << k;
        EXPECT_FLOAT_EQ(ps->main.startColor.b, want[k].b) << k;
        EXPECT_FLOAT_EQ(ps->main.startColor.a, 0.25f) << k;
        ++k;
    }
    // A second call tints the same systems again, here all with one colour.
    pm->Play({0, 0, 0}, engine::Color{0, 1, 0, 1}, 0);
    for (engine::ParticleSystem* ps : pm->m_ListParticle) {
        if (ps) {
            EXPECT_FLOAT_EQ(ps->main.startColor.g, 1);
        }
    }
}

TEST_F(ParticleManagerTest, NoColoursPlacesPlaysAndSchedulesNothing) {
    ParticleManager* pm = Make({true});
    // Moved off the origin first, so that placing it at {0, 0, 0} would be visible.
    pm->transform().SetPosition({5, 5, 5});
    pm->Play({0, 0, 0}, std::vector<engine::Color>{}, -2);
    EXPECT_FLOAT_EQ(pm->transform().Position().x, 5);
    EXPECT_FALSE(pm->m_ListParticle[0]->IsPlaying());
    // With no return scheduled the copy stays out until someone else restores it, so a caller with
    // no colours must not rely on this overload to end the effect.
    EXPECT_FALSE(pm->IsInvoking());
}

TEST_F(ParticleManagerTest, ReturnsAfterTheLongestSystemNotTheSum) {
    // Two systems: 0.2 + 0.5 and, via a longer lifetime on the second, 0.2 + 0.9.
    ParticleManager* pm = Make({true, true});
    pm->m_ListParticle[1]->main.startLifetime = 0.9f;
    pm->m_ImageTotalCnt = 2;
    pm->m_ImageBundleCnt = 2;
    pm->Play({1, 2, 3}, 0, -2);
    // The systems last 0.7 s and 1.1 s and run side by side, so the life is the larger value and
    // not 1.8 s.
    EXPECT_FLOAT_EQ(pm->DestroyItem, 1.1f);
    EXPECT_FLOAT_EQ(pm->transform().Position().z, 1);  // placed with its z offset
    Run(1.05f);
    EXPECT_TRUE(pm->gameObject().ActiveSelf());
    Run(0.1f);
    EXPECT_TRUE(Idle(pm->gameObject()));
}

TEST_F(ParticleManagerTest, AnEmptyListLogsAndGoesBackAtOnce) {
    ParticleManager* pm = Make({});
    pm->Play({0, 0, 0}, engine::Color::White(), -2);
    EXPECT_FLOAT_EQ(pm->DestroyItem, 0);
    // The life is zero, yet the return is only expected after the engine has taken a step.
    eng.Step();
    EXPECT_TRUE(Idle(pm->gameObject()));
}

}  // namespace
}  // namespace effecttest
