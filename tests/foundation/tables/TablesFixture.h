#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resource/HexPassword.h"
#include "engine/resource/PackedArchiveWriter.h"
#include "engine/resource/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/storage/ScratchDir.h"
#include "foundation/core/Util.h"
#include "foundation/store/SecurityPlayerPrefs.h"
#include "foundation/store/StoreTestFixture.h"
#include "foundation/store/ZipManager.h"
#include "foundation/tables/FontManager.h"
#include "foundation/tables/TableDataManager.h"
#include "foundation/tables/TextLocalization.h"

namespace tabletest {

inline constexpr std::string_view kPassword = "table-test-pw";

// An engine with an empty scene, a settings store in a scratch folder, the zip password setting and
// the store's settings set for the test, and every class-wide value of the tables reset around it.
class TablesFixture : public testing::Test {
  protected:
    TablesFixture() { ResetStatics(); }
    ~TablesFixture() override {
        engine::EngineLog::SetSink({});
        ResetStatics();
    }

    void SetUp() override {
        ASSERT_TRUE(eng.settings().Open(dir.path()));
        ASSERT_EQ(SecurityPlayerPrefs::Configure(TestStoreSettings()), "");
        ZipManager::SetPasswordSetting(engine::EncodeHexUtf16Password(kPassword).value());
    }

    static void ResetStatics() {
        engine::Resources::UnmountAll();
        ZipManager::ResetStatics();
        SecurityPlayerPrefs::ResetStatics();
        TableDataManager::ResetInstance();
        FontManager::ResetStatics();
        TextLocalization::ResetStatics();
        Util::Debug::ResetStatics();
    }

    // Makes "Table/<name>" a packed resource holding `text`.
    static void MountTable(std::string_view name, std::string_view text) {
        engine::PackedEntry entry{std::string(name) + ".txt", std::vector<uint8_t>(text.begin(), text.end())};
        auto archive = engine::WritePackedArchive({entry}, kPassword);
        ASSERT_TRUE(archive.ok()) << archive.error();
        ASSERT_TRUE(
            engine::Resources::Mount("Table/" + std::string(name) + ".zip", std::move(archive.value())));
    }

    // Collects the lines that pass the log gate (errors only) from now on.
    void CaptureErrors() {
        Util::Debug::bLogError = true;
        engine::EngineLog::SetSink(
            [this](engine::LogLevel, std::string_view line) { logged.emplace_back(line); });
    }

    TableDataManager& Tables() { return *TableDataManager::Instance(); }

    enginetest::ScratchDir dir;
    engine::Engine eng{std::make_unique<engine::HeadlessBackend>(1080, 1920)};
    engine::Scene& scene = eng.CreateEmptyScene("t");
    std::vector<std::string> logged;
};

}  // namespace tabletest
