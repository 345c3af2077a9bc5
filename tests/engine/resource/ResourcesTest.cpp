/*
 * Runs the static Resources interface against a throwaway asset tree on disk. SetUp builds the
 * tree and points the root at it; the tests then read, mount and register through that shared
 * static state, and TearDown drops the mounts and puts the earlier root back. Registered prefabs
 * are not undone by the fixture, so they use names of their own. Refusals are checked twice, by
 * return value and by the errors that LogCapture collects.
 */
#include "engine/resource/Resources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/storage/LogCapture.h"
#include "engine/storage/ScratchDir.h"

namespace {

using engine::Prefab;
using engine::Resources;
using enginetest::WriteFile;

// A root with a few assets, and a secret file beside it that no resource path may reach.
class ResourcesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_previousRoot = Resources::Root();
        m_root = m_scratch / "assets";
        WriteFile(m_root / "config/game.json", "{\"zip\":1}");
        // The name begins with two dots but is no parent step, so a check that merely searched for
        // ".." would wrongly refuse it.
        WriteFile(m_root / "ui/..hidden", "dots in a name are fine");
        WriteFile(m_scratch / "secret.txt", "outside the root");
        std::filesystem::create_directories(m_root / "folder");
        Resources::SetRoot(m_root);
    }
    void TearDown() override {
        Resources::UnmountAll();
        Resources::SetRoot(m_previousRoot);
    }

    // Deleted by its destructor, which runs after TearDown, so the root no longer points into the
    // folder when it disappears.
    enginetest::ScratchDir m_scratch;
    std::filesystem::path m_root;
    std::filesystem::path m_previousRoot;
};

TEST_F(ResourcesTest, ReadsFilesUnderTheRoot) {
    const auto text = Resources::ReadText("config/game.json");
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "{\"zip\":1}");
    const auto bytes = Resources::ReadBytes("config/game.json");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), *text);
    EXPECT_TRUE(Resources::Exists("config/game.json"));
    EXPECT_EQ(Resources::ReadText("ui/..hidden"), "dots in a name are fine");

    // A folder exists on disk but has no bytes to read, so it must answer like a missing file.
    for (const char* absent : {"config/missing.json", "folder", "config"}) {
        EXPECT_FALSE(Resources::ReadBytes(absent)) << absent;
        EXPECT_FALSE(Resources::Exists(absent)) << absent;
    }
}

TEST_F(ResourcesTest, PathsThatCouldEscapeTheRootAreRefused) {
    // This file really exists, so a path that got through would return its text instead of failing
    // as a plain miss.
    const std::string secret = (m_scratch / "secret.txt").string();
    // The explicit length 21 is 16 characters of path, the embedded zero and 4 of ".png". Without
    // it the string would end at the zero and become the valid path config/game.json.
    const std::vector<std::string> refused = {
        "../secret.txt",
        "config/../../secret.txt",
        secret,  // absolute
        "/etc/passwd",
        "",
        "..",
        "config/..",
        "./config/game.json",
        "config//game.json",
        "config/game.json/",
        "config\\game.json",
        "..\\secret.txt",
        std::string("config/game.json\0.png", 21),
    };
    for (const std::string& path : refused) {
        enginetest::LogCapture log;
        EXPECT_FALSE(Resources::IsValidPath(path)) << path;
        EXPECT_FALSE(Resources::ReadBytes(path)) << path;
        EXPECT_FALSE(Resources::ReadText(path)) << path;
        EXPECT_FALSE(Resources::Exists(path)) << path;
        EXPECT_FALSE(Resources::Mount(path, {1})) << path;
        EXPECT_EQ(Resources::LoadPrefab(path), nullptr) << path;
        // Six calls precede this, yet five errors are expected in total; adding or removing a call
        // above changes the number.
        EXPECT_EQ(log.errors().size(), 5u) << path;  // each refusal is reported
    }
}

TEST_F(ResourcesTest, MountedBytesHideTheFileUntilUnmounted) {
    ASSERT_TRUE(Resources::MountText("config/game.json", "mounted"));
    // No file lies behind this path: a mount can add a resource as well as hide one.
    ASSERT_TRUE(Resources::Mount("generated/only-in-memory", {0, 1, 2}));
    EXPECT_EQ(Resources::ReadText("config/game.json"), "mounted");
    EXPECT_EQ(Resources::ReadBytes("generated/only-in-memory"), (std::vector<uint8_t>{0, 1, 2}));
    EXPECT_TRUE(Resources::Exists("generated/only-in-memory"));

    Resources::Unmount("config/game.json");
    EXPECT_EQ(Resources::ReadText("config/game.json"), "{\"zip\":1}");
    Resources::UnmountAll();
    EXPECT_FALSE(Resources::Exists("generated/only-in-memory"));
}

TEST_F(ResourcesTest, PrefabAddressesStayStable) {
    ASSERT_TRUE(Resources::RegisterPrefab("ui/TestShop", Prefab{"Shop", nullptr}));
    const Prefab* shop = Resources::LoadPrefab("ui/TestShop");
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->name, "Shop");

    // Many later registrations must not move it (pools key on the address).
    for (int i = 0; i < 200; ++i)
        Resources::RegisterPrefab("test-prefabs/p" + std::to_string(i), Prefab{"p", nullptr});
    // A store that kept prefabs by value in one growing array would have reallocated during 200
    // insertions and left shop dangling.
    EXPECT_EQ(Resources::LoadPrefab("ui/TestShop"), shop);

    // Registering again replaces the template in place.
    Resources::RegisterPrefab("ui/TestShop", Prefab{"Shop2", [](engine::GameObject&) {}});
    EXPECT_EQ(Resources::LoadPrefab("ui/TestShop"), shop);
    // Read through the old pointer, so holders see the new name and builder without another
    // lookup.
    EXPECT_EQ(shop->name, "Shop2");
    EXPECT_TRUE(shop->build);
    EXPECT_EQ(Resources::LoadPrefab("ui/NoSuchWindow"), nullptr);
}

}  // namespace
