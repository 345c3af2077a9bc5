/*
 * Checks Platform's link opening, safe area and quit flag. These are process-wide, so the fixture
 * resets Platform around each test. A link is checked first and only then handed on, either to an
 * opener the test installs or, with none installed, to the xdg-open program found on PATH. Tests
 * of the second route change PATH to plant a script of that name or to hide the program.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/storage/LogCapture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class PlatformFixture : public ::testing::Test {
  protected:
    // Also resets beforehand, in case a test outside this fixture left something behind.
    void SetUp() override { Platform::Reset(); }
    void TearDown() override { Platform::Reset(); }
    enginetest::LogCapture log;
    // Declared after log because it is initialised from it.
    const std::vector<std::string>& errors = log.errors();
};

using UrlOpenerTest = PlatformFixture;

TEST_F(UrlOpenerTest, OnlyWebAndMailLinksReachTheOpener) {
    std::vector<std::string> opened;
    // The lambda refers to the local vector but stays installed until TearDown, so no link may be
    // opened after the test body ends.
    Platform::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    // Schemes match in any case, web links need "//", and something must follow the scheme.
    // Spaces, control characters and bytes outside ASCII are refused. The row with \0 passes the
    // length 22 (20 characters, the zero byte and "x"); without it the string would stop at the
    // zero byte and become an allowed link. The last row exceeds kMaxUrlLength by its 20-character
    // prefix.
    const std::pair<std::string, bool> cases[] = {
        {"https://example.com/path?q=1&r=%20#top", true},
        {"http://example.com", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"Http://example.com", true},
        {"mailto:help@example.com?subject=Hi%20there", true},
        {"MAILTO:help@example.com", true},
        {"https://", false},  // nothing after the scheme
        {"mailto:", false},
        {"", false},
        {"example.com", false},
        {"ftp://example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"intent://scan/#Intent;end", false},
        {"https:example.com", false},
        {" https://example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\tx", false},
        {"https://example.com/\nx", false},
        {"https://example.com/\rx", false},
        {std::string("https://example.com/\0x", 22), false},
        {"https://example.com/\x7f", false},
        {"https://example.com/\xc3\xa9", false},  // raw UTF-8 must be percent-encoded
        {"-https://example.com", false},
        {"https://example.com/" + std::string(Platform::kMaxUrlLength, 'a'), false},
    };
    for (const auto& [url, allowed] : cases) {
        opened.clear();
        log.Clear();
        EXPECT_EQ(Platform::OpenUrl(url), allowed) << url;
        EXPECT_EQ(Platform::IsOpenableUrl(url), allowed) << url;
        if (allowed) {
            ASSERT_EQ(opened.size(), 1u) << url;
            EXPECT_EQ(opened[0], url);
            EXPECT_TRUE(errors.empty());
        } else {
            EXPECT_TRUE(opened.empty()) << url;
            // One error for both calls above together, so a refusal is not logged twice.
            ASSERT_EQ(errors.size(), 1u) << url;
            // An empty string is found at position 0 of any message, so the check would fail for
            // it.
            if (!url.empty()) {
                EXPECT_EQ(errors[0].find(url), std::string::npos)
                    << "a refused link is not echoed into the log";
            }
        }
    }
}

TEST_F(UrlOpenerTest, OpenerFailureIsReported) {
    Platform::SetUrlOpener([](const std::string&) { return false; });
    EXPECT_FALSE(Platform::OpenUrl("https://example.com"));
}

// Puts a stand-in xdg-open first on PATH for one test. It waits for a go file, then writes its
// argument count and arguments, one a line.
class FakeXdgOpen {
  public:
    FakeXdgOpen() {
        // mkdtemp writes the final name into this buffer, so it must be a writable array.
        char pattern[] = "/tmp/platform_xdg_XXXXXX";
        dir = mkdtemp(pattern);
        const std::string script = dir + "/xdg-open";
        // The script gives up waiting after 400 rounds of 0.05 s, about 20 seconds, so it cannot
        // linger if the test dies. It writes to args.tmp and renames it, so a reader never sees a
        // half-written args. The temporary stream closes at the end of the statement, before the
        // script can be run.
        std::ofstream(script) << "#!/bin/sh\n"
                              << "i=0\n"
                              << "while [ ! -e '" << dir
                              << "/go' ] && [ $i -lt 400 ]; do sleep 0.05; i=$((i+1)); done\n"
                              << "{ echo \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > '"
                              << dir << "/args.tmp'\n"
                              << "mv '" << dir << "/args.tmp' '" << dir << "/args'\n";
        chmod(script.c_str(), 0755);
        const char* path = std::getenv("PATH");
        m_oldPath = path ? path : "";
        // The directory goes first to win over an installed xdg-open. The old PATH stays behind it
        // because the script itself needs sleep and mv.
        setenv("PATH", (dir + ":" + m_oldPath).c_str(), 1);
    }
    ~FakeXdgOpen() {
        setenv("PATH", m_oldPath.c_str(), 1);
        std::error_code ec;
        // The error_code form reports failure without throwing, as a destructor must not throw.
        fs::remove_all(dir, ec);
    }
    // Creates the go file that releases the script, then polls for its result. After 20 seconds
    // without one it returns an empty list, so the caller's size check fails instead of the test
    // hanging.
    std::vector<std::string> WaitForArguments() const {
        std::ofstream(dir + "/go") << "";
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!fs::exists(dir + "/args") && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::ifstream in(dir + "/args");
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    std::string dir;

  private:
    std::string m_oldPath;
};

TEST_F(UrlOpenerTest, LaunchesXdgOpenWithTheLinkAsOneArgumentWithoutAShell) {
    FakeXdgOpen fake;
    // Shell syntax that would run something, were the link ever handed to a shell.
    const std::string url = "https://example.com/a?b=$(touch${IFS}" + fake.dir + "/ran)&c=`id`;d|e>f";
    EXPECT_TRUE(Platform::OpenUrl(url));  // returns while the opener is still waiting: not waited for
    // Had OpenUrl waited for the script, the script would have timed out and written args by now.
    EXPECT_FALSE(fs::exists(fake.dir + "/args"));
    const std::vector<std::string> args = fake.WaitForArguments();
    // One line for the count and one for the link; a link split into several arguments would give
    // more.
    ASSERT_EQ(args.size(), 2u);
    EXPECT_EQ(args[0], "1");
    EXPECT_EQ(args[1], url);
    // The touch command inside the link would have created this file if a shell had expanded it.
    EXPECT_FALSE(fs::exists(fake.dir + "/ran"));
}

TEST_F(UrlOpenerTest, MissingXdgOpenFailsWithAnError) {
    const char* path = std::getenv("PATH");
    const std::string oldPath = path ? path : "";
    setenv("PATH", "/nonexistent-platform-test-dir", 1);
    const bool opened = Platform::OpenUrl("https://example.com");
    // Restored before the first assertion, since a failed ASSERT leaves the test at once and would
    // keep the broken PATH.
    setenv("PATH", oldPath.c_str(), 1);
    EXPECT_FALSE(opened);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("xdg-open"), std::string::npos);
}

using PlatformScreen = PlatformFixture;

TEST_F(PlatformScreen, SafeAreaIsTheWholeScreenUnlessOverridden) {
    EXPECT_EQ(Platform::SafeArea(), Rect{}) << "no engine, no screen";
    Engine eng(std::make_unique<HeadlessBackend>(720, 1280));
    eng.Step();
    EXPECT_EQ(Platform::SafeArea(), (Rect{0, 0, 720, 1280}));
    Platform::SetSafeAreaOverride(Rect{0, 90, 720, 1100});
    EXPECT_EQ(Platform::SafeArea(), (Rect{0, 90, 720, 1100}));
    Platform::SetSafeAreaOverride(std::nullopt);
    EXPECT_EQ(Platform::SafeArea(), (Rect{0, 0, 720, 1280}));
}

TEST_F(PlatformScreen, QuitRaisesTheFlagAndStopsTheEngineLoop) {
    Engine eng(std::make_unique<HeadlessBackend>(64, 64));
    EXPECT_FALSE(Platform::QuitRequested());
    Platform::Quit();
    EXPECT_TRUE(Platform::QuitRequested());
    EXPECT_TRUE(eng.QuitRequested());
    // The quit was requested before Run began, so it returns 0 despite the argument of 10.
    EXPECT_EQ(eng.Run(10), 0u);
    Platform::Reset();
    EXPECT_FALSE(Platform::QuitRequested());
}

}  // namespace
}  // namespace engine
