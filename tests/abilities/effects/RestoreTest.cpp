#include <gtest/gtest.h>

#include "EffectFixture.h"
#include "abilities/effects/EffectRestore.h"

namespace effecttest {
namespace {

using RestoreTest = EffectTest;

// A banner-like copy returns after its own time, or after the time it is re-armed to right away.
TEST_F(RestoreTest, EffectRestoreGoesBackAfterItsTimeOrAsReArmed) {
    struct Case {
        float rearm;  // < 0: not re-armed
        float back;
    } cases[] = {{-1, 1}, {1.1f, 1.1f}, {0.2f, 0.2f}};
    engine::Prefab banner{"Banner", [](engine::GameObject& root) { root.AddComponent<EffectRestore>(); }};
    for (const Case& c : cases) {
        EffectRestore* e = pool->GetObject<EffectRestore>(&banner, nullptr);
        ASSERT_NE(e, nullptr);
        if (c.rearm >= 0)
            e->SetRestoreTime(c.rearm);
        Run(c.back - 0.05f);
        EXPECT_TRUE(e->gameObject().ActiveSelf()) << c.back;
        Run(0.1f);
        EXPECT_TRUE(Idle(e->gameObject())) << c.back;
    }
    EXPECT_EQ(pool->Copies(&banner).size(), 1u);  // one copy served every use
}

}  // namespace
}  // namespace effecttest
