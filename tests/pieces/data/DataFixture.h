#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/resource/HexPassword.h"
#include "engine/resource/PackedArchiveWriter.h"
#include "engine/resource/Resources.h"
#include "engine/storage/ScratchDir.h"
#include "foundation/store/ZipManager.h"

namespace datatest {

inline constexpr std::string_view kPassword = "odds-test-pw";

// The text of a shipped source file under assets/.
inline std::string SourceText(std::string_view relative) {
    std::ifstream in(std::string(THREEMATCH_SOURCE_DIR) + "/assets/" + std::string(relative));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// An engine, the zip password setting for the test, and no mounted resources before or after.
class DataFixture : public testing::Test {
  public:
    // Makes the packed resource `resource` hold `text` as its one entry.
    static void MountPacked(std::string_view resource, std::string_view text) {
        engine::PackedEntry entry{"table.txt", std::vector<uint8_t>(text.begin(), text.end())};
        auto archive = engine::WritePackedArchive({entry}, kPassword);
        ASSERT_TRUE(archive.ok()) << archive.error();
        ASSERT_TRUE(engine::Resources::Mount(ZipManager::ArchiveFile(resource), std::move(archive.value())));
    }

  protected:
    DataFixture() { ResetStatics(); }
    ~DataFixture() override {
        ResetStatics();
        engine::Resources::SetRoot(m_PreviousRoot);
    }
    void SetUp() override {
        // An empty asset folder: only what a test mounts exists, whatever the build has packed.
        engine::Resources::SetRoot(dir.path());
        ZipManager::SetPasswordSetting(engine::EncodeHexUtf16Password(kPassword).value());
    }

    static void ResetStatics() {
        engine::Resources::UnmountAll();
        ZipManager::ResetStatics();
    }

    std::filesystem::path m_PreviousRoot = engine::Resources::Root();
    enginetest::ScratchDir dir;
    engine::Engine eng{std::make_unique<engine::HeadlessBackend>(1080, 1920)};
    engine::Scene& scene = eng.CreateEmptyScene("t");
};

}  // namespace datatest
