#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/resource/Resources.h"
#include "engine/storage/ScratchDir.h"
#include "foundation/core/Util.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/startup/GameManager.h"
#include "foundation/store/GameData.h"
#include "foundation/store/SecurityPlayerPrefs.h"
#include "foundation/store/StoreTestFixture.h"
#include "foundation/store/ZipManager.h"
#include "foundation/tables/FontManager.h"
#include "foundation/tables/TableDataManager.h"
#include "foundation/tables/TextLocalization.h"
#include "foundation/time/TimeManager.h"
#include "foundation/wallet/PlayerAssetManager.h"

// What the tests of the start-up and of the layers above it share: a scratch folder, the store's test
// settings and one reset of every class-wide value of the foundation.
namespace gametest {

using enginetest::ScratchDir;

// Settings of the tests only (the game's own are in assets/config/security.json).

inline void ResetFoundationStatics() {
    GameManager::ResetStatics();
    GameData::ResetStatics();
    PlayerAssetManager::ResetStatics();
    TimeManager::ResetStatics();
    SoundManager::ResetInstance();
    TableDataManager::ResetInstance();
    TextLocalization::ResetStatics();
    FontManager::ResetStatics();
    SecurityPlayerPrefs::ResetStatics();
    ZipManager::ResetStatics();
    Util::Debug::ResetStatics();
    engine::Platform::Reset();
    engine::EngineLog::SetSink({});
    engine::Resources::UnmountAll();
}

// An engine on a 1080 x 1920 headless screen whose settings store lives in a scratch folder, with the
// encrypted store set up for the test and network time off; every class-wide value is reset around
// each test.
class GameTest : public testing::Test {
  protected:
    GameTest() { ResetFoundationStatics(); }
    ~GameTest() override { ResetFoundationStatics(); }

    void SetUp() override {
        ASSERT_TRUE(eng.settings().Open(m_dir.path()));
        ASSERT_EQ(SecurityPlayerPrefs::Configure(TestStoreSettings()), "");
        TimeManager::OverrideTimeServer(TimeServerConfig{});  // no host: nothing goes to the network
    }
    const std::filesystem::path& dir() const { return m_dir.path(); }

  private:
    ScratchDir m_dir;  // made before the engine opens it, removed after the engine is gone

  protected:
    engine::HeadlessBackend* screen = new engine::HeadlessBackend(1080, 1920);
    engine::Engine eng{std::unique_ptr<engine::HeadlessBackend>(screen)};
};

}  // namespace gametest
