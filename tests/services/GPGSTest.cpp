/*
 * Checks the sign-in client alone and behind the game manager. Signing in has to leave its mark in
 * the client, in the player record and in a stored integer, while scores and achievements asked of
 * the manager travel through hooks into the client's own lists. The base fixture runs first and
 * supplies the manager and the record that the tests read.
 */
#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "services/GPGS_Manager.h"

namespace servicestest {
namespace {

class GPGSTest : public ServicesFixture {
  protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        client = scene.CreateGameObject("GPGS_Manager")->AddComponent<GPGS_Manager>();
    }
    GPGS_Manager* client = nullptr;
};

TEST_F(GPGSTest, SignInMarksTheRecordAndStoresLogin) {
    EXPECT_FALSE(client->IsSignedIn());
    client->SignIn();
    EXPECT_TRUE(client->IsSignedIn());
    EXPECT_TRUE(record().LoginChk);
    // The default of -1 tells a key that was never written from a stored 0.
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("Login", -1), 1);
    client->SignOut();
    EXPECT_FALSE(record().LoginChk);
}

// Reports made through the game manager's progress land here in order, pop-ups placed first.
TEST_F(GPGSTest, ManagerProgressReachesTheClient) {
    client->SignIn();
    manager->m_gameServicesIds.leaderboards[3] = "lb-stars";
    manager->m_gameServicesIds.achievements[0] = {"stage-1"};
    manager->m_serviceHooks.reportScore = [this](const std::string& id, long long v) {
        client->ReportScore(id, v);
    };
    manager->m_serviceHooks.reportProgress = [this](const std::string& id, float v) {
        client->ReportProgress(id, v);
    };
    manager->m_serviceHooks.testResetupPopups = [this] { client->TestResetupPopups(); };
    manager->GPGS_LeaderBoardUpdate(3, 42);
    // The manager is given table indexes and the hooks receive string ids: 3 arrives as lb-stars,
    // 0 as stage-1 with a progress of 100.
    manager->GPGS_AchivementUpdate(0);
    ASSERT_EQ(client->Scores().size(), 1u);
    EXPECT_EQ(client->Scores()[0].id, "lb-stars");
    EXPECT_EQ(client->Scores()[0].value, 42);
    ASSERT_EQ(client->Progress().size(), 1u);
    EXPECT_EQ(client->Progress()[0].id, "stage-1");
    EXPECT_EQ(client->Progress()[0].value, 100.0f);
    EXPECT_TRUE(client->PopupsAtTop());
}

}  // namespace
}  // namespace servicestest
