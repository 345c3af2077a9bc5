/*
 * Checks how the stage list is derived from the player record and how long the shared instance
 * lasts. The tests write the record first and then call Init, which builds one entry for each
 * stage up to LastStage.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "ui/StageItemManager.h"

namespace uitest {
namespace {

class StageItemManagerTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        stageMap = scene.CreateGameObject("StageItemManager")->AddComponent<StageItemManager>();
        // Every stage number is reported as existing, so here LastStage alone sets the length of
        // the list.
        stageMap->m_stageExists = [](int) { return true; };
    }
    StageItemManager* stageMap = nullptr;
};

// Stages 1 to CurrentStage + 1 are open; best stars are read for the cleared stages only.
TEST_F(StageItemManagerTest, InitRebuildsTheListFromThePlayerRecord) {
    record().CurrentStage = 3;
    // Stage 4 has 3 recorded stars but lies beyond CurrentStage 3, so its entry is expected to
    // show 0.
    record().BestStars = {{1, 3}, {2, 1}, {3, 2}, {4, 3}};
    stageMap->LastStage = 6;
    stageMap->Init(false);
    EXPECT_EQ(stageMap->CurrentStage, 3);
    EXPECT_EQ(stageMap->TotalnowStage, 3);
    ASSERT_EQ(stageMap->Stages().size(), 6u);
    const int stars[] = {3, 1, 2, 0, 0, 0};
    const bool open[] = {true, true, true, true, false, false};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(stageMap->Stages()[i].StageNum, static_cast<int>(i) + 1);
        EXPECT_EQ(stageMap->Stages()[i].StageOpne, open[i]) << i;
        EXPECT_EQ(stageMap->Stages()[i].StarCount, stars[i]) << i;
    }
    EXPECT_EQ(stageMap->RefreshCount(), 0);
    stageMap->Init(true);
    EXPECT_EQ(stageMap->RefreshCount(), 1);
}

TEST_F(StageItemManagerTest, InstanceLivesWithTheManager) {
    EXPECT_EQ(StageItemManager::Instance(), stageMap);
    EXPECT_EQ(stageMap->LastStage, 300);
    // The object goes within this call, so the instance can be checked without stepping a frame.
    scene.DestroyImmediate(&stageMap->gameObject());
    EXPECT_EQ(StageItemManager::Instance(), nullptr);
}

}  // namespace
}  // namespace uitest
