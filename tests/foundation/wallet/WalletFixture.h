#pragma once

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/resource/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/storage/ScratchDir.h"
#include "foundation/core/Util.h"
#include "foundation/startup/GameManager.h"
#include "foundation/store/GameData.h"
#include "foundation/store/SecurityPlayerPrefs.h"
#include "foundation/store/StoreTestFixture.h"
#include "foundation/wallet/PlayerAssetManager.h"

namespace wallettest {

// An engine with an empty scene holding a game manager (the owner of the player record), a settings
// store in a scratch folder and the encrypted store set up for the test. Counts the stage-map and
// tool-button refreshes the wallet raises. Every class-wide value is reset around each test.
class WalletFixture : public testing::Test {
  protected:
    static constexpr int kNotStored = INT_MIN;

    WalletFixture() { ResetStatics(); }
    ~WalletFixture() override { ResetStatics(); }

    void SetUp() override {
        ASSERT_TRUE(eng.settings().Open(dir.path()));
        ASSERT_EQ(SecurityPlayerPrefs::Configure(TestStoreSettings()), "");
        manager = scene.CreateGameObject("GameManager")->AddComponent<GameManager>();
        ASSERT_EQ(GameManager::Instance(), manager);
        record().MyItemCnt = {0, 0, 0};
        PlayerAssetManager::OnAssetsChanged().Subscribe([this] { ++mapRefreshes; });
        PlayerAssetManager::OnItemChanged() = [this](int itemIdx) { toolRefreshes.push_back(itemIdx); };
    }

    static void ResetStatics() {
        PlayerAssetManager::ResetStatics();
        GameManager::ResetStatics();
        GameData::ResetStatics();
        SecurityPlayerPrefs::ResetStatics();
        Util::Debug::ResetStatics();
        engine::Resources::UnmountAll();
    }

    GameData& record() { return manager->m_GameData; }
    static PlayerAssetManager& wallet() { return PlayerAssetManager::Instance(); }
    // The value under a key of the encrypted store, or kNotStored.
    static int Stored(const std::string& key) { return SecurityPlayerPrefs::GetInt(key, kNotStored); }

    enginetest::ScratchDir dir;
    engine::Engine eng{std::make_unique<engine::HeadlessBackend>(1080, 1920)};
    engine::Scene& scene = eng.CreateEmptyScene("t");
    GameManager* manager = nullptr;
    int mapRefreshes = 0;
    std::vector<int> toolRefreshes;
};

}  // namespace wallettest
