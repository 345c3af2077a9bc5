/*
 * Checks that a scene singleton is found when the scene already holds one, made on demand when it
 * does not, and looked up again once destroyed. What the lookup remembers is static and outlives a
 * test, so the fixture clears it before and after each one. The last test skips the fixture to see
 * the answer when no engine exists.
 */
#include "foundation/core/Singleton.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/backend/HeadlessBackend.h"

namespace {

struct ProbeManager : Singleton<ProbeManager> {
    int wakes = 0;
    void Awake() override { ++wakes; }
};

class SingletonTest : public ::testing::Test {
  protected:
    void SetUp() override { ProbeManager::ResetInstance(); }
    // Runs before the members are destroyed, so the remembered pointer is dropped while its scene
    // still exists.
    void TearDown() override { ProbeManager::ResetInstance(); }
    engine::Engine eng{std::make_unique<engine::HeadlessBackend>(1080, 1920)};
    engine::Scene& scene = eng.CreateEmptyScene("t");
};

TEST_F(SingletonTest, FindsTheOneInTheScene) {
    ProbeManager* placed = scene.CreateGameObject("Sound")->AddComponent<ProbeManager>();
    eng.Step();
    EXPECT_EQ(ProbeManager::Instance(), placed);
    EXPECT_EQ(ProbeManager::Instance(), placed);
    EXPECT_EQ(scene.ObjectCount(), 1u);
}

TEST_F(SingletonTest, CreatesExactlyOneNamedAfterTheType) {
    ProbeManager* made = ProbeManager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject().Name(), ProbeManager::TypeName());
    EXPECT_NE(ProbeManager::TypeName().find("ProbeManager"), std::string::npos);
    EXPECT_EQ(ProbeManager::Instance(), made);
    EXPECT_EQ(scene.ObjectCount(), 1u);
    eng.Step();
    EXPECT_EQ(made->wakes, 1);
}

TEST_F(SingletonTest, ADestroyedInstanceIsLookedUpAgain) {
    ProbeManager* first = ProbeManager::Instance();
    scene.Destroy(&first->gameObject());
    // No frame has passed since Destroy, so the destroyed object must already be ignored here.
    ProbeManager* second = ProbeManager::Instance();
    EXPECT_NE(second, first);
    eng.Step();
    EXPECT_EQ(ProbeManager::Instance(), second);
}

TEST(SingletonNoScene, GivesNullWithoutAnEngine) {
    ProbeManager::ResetInstance();
    EXPECT_EQ(ProbeManager::Instance(), nullptr);
}

}  // namespace
