#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/resource/PackedArchiveWriter.h"
#include "engine/resource/Resources.h"
#include "engine/storage/ScratchDir.h"
#include "foundation/core/Util.h"
#include "foundation/store/DataManager.h"
#include "foundation/store/GameData.h"
#include "foundation/store/SecurityPlayerPrefs.h"
#include "foundation/store/ZipManager.h"

inline std::vector<uint8_t> Bytes(std::string_view s) {
    return {s.begin(), s.end()};
}

// A packed archive as the build makes them, with a plain-text password.
inline std::vector<uint8_t> Pack(const std::vector<engine::PackedEntry>& entries, std::string_view password) {
    auto archive = engine::WritePackedArchive(entries, password);
    EXPECT_TRUE(archive) << archive.error();
    return archive ? archive.value() : std::vector<uint8_t>{};
}

// Settings of the tests only (the game's own are in assets/config/security.json).
inline SecurityPlayerPrefs::Settings TestStoreSettings() {
    SecurityPlayerPrefs::Settings s;
    s.keyNamePassPhrase = "abcdefghijklmnopqrstuvwxyz0123";
    s.valuePassPhrase = "TestValuePhrase0123456789abcdefghijKLM";
    s.salt = {1, 2, 3, 4, 5, 6, 7, 8};
    return s;
}

// An engine whose settings store lives in a fresh temporary folder, with the encrypted store set
// up with TestStoreSettings(). Every static of the store layer starts clean.
class StoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetAll();
        ASSERT_TRUE(eng.settings().Open(m_dir.path()));
        // An empty asset folder: every resource a test reads is one it mounts.
        m_previousRoot = engine::Resources::Root();
        engine::Resources::SetRoot(m_dir / "assets");
        ASSERT_EQ(SecurityPlayerPrefs::Configure(TestStoreSettings()), "");
    }
    void TearDown() override {
        ResetAll();
        engine::Resources::SetRoot(m_previousRoot);
    }
    static void ResetAll() {
        SecurityPlayerPrefs::ResetStatics();
        ZipManager::ResetStatics();
        DataManager::ResetStatics();
        GameData::ResetStatics();
        Util::Debug::ResetStatics();
        engine::Resources::UnmountAll();
    }
    engine::SettingsStore& store() { return eng.settings(); }
    // Every pair the settings store holds, as written to its file.
    nlohmann::json StoredPairs() {
        EXPECT_TRUE(store().Flush() || !store().HasUnsavedChanges());
        std::ifstream in(store().FilePath());
        if (!in)
            return nlohmann::json::object();
        return nlohmann::json::parse(in);
    }
    const std::filesystem::path& dir() const { return m_dir.path(); }

  private:
    enginetest::ScratchDir m_dir;  // made first, removed after the engine is gone

  protected:
    engine::Engine eng{std::make_unique<engine::HeadlessBackend>(1080, 1920)};

  private:
    std::filesystem::path m_previousRoot;
};
