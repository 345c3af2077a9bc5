/*
 * Feeds argument lists to `ParseCommandLine` and checks the options, or the error text that stands
 * for refusal. An empty `error` means success, so tests that read options check it first. Options
 * that can be repeated are collected in the order given.
 */
#include <gtest/gtest.h>

#include <array>
#include <variant>
#include <vector>

#include "CommandLine.h"

namespace threematch {
namespace {

TEST(CommandLineTest, ParsesEveryOption) {
    ParseResult r = ParseCommandLine(
        {"--headless", "--frames", "120",     "--screenshot", "out.png", "--data-dir",  "/tmp/d",
         "--seed",     "42",       "--scene", "Demo",         "--size",  "540x960",     "--stage",
         "s.json",     "--swap",   "3,4,3,5", "--swap",       "0,0,1,0", "--state-out", "out.json"});
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames, 120);
    EXPECT_EQ(r.options.screenshotPath, "out.png");
    EXPECT_EQ(r.options.dataDir, "/tmp/d");
    EXPECT_EQ(r.options.seed, 42u);
    EXPECT_EQ(r.options.scene, "Demo");
    EXPECT_EQ(r.options.width, 540);
    EXPECT_EQ(r.options.height, 960);
    EXPECT_EQ(r.options.stagePath, "s.json");
    // Both `--swap` options are kept, although other options stand between them.
    EXPECT_EQ(r.options.swaps, (std::vector<std::array<int, 4>>{{3, 4, 3, 5}, {0, 0, 1, 0}}));
    EXPECT_EQ(r.options.stateOutPath, "out.json");
}

TEST(CommandLineTest, RefusesBadInputWithAMessage) {
    // Covers missing values, trailing characters, numbers too large to hold, sizes without two
    // usable numbers, empty paths and an unknown option.
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"},         {"--frames", "-1"},
        {"--frames", "12x"},  {"--frames", "99999999999999999999"},
        {"--seed", "abc"},    {"--size", "100"},
        {"--size", "1x1"},    {"--size", "axb"},
        {"--screenshot", ""}, {"--bogus"},
        {"--scene"},          {"--stage"},
        {"--stage", ""},      {"--tool"},
        {"--tool", "3,0,0"},  {"--tool", "0,9,0"},
        {"--tool", "0,0"},    {"--tool", "0,0,0,0"},
        {"--tool", "a,b,c"},  {"--tool", "-1,0,0"},
        {"--tool", "0;0;0"},
    };
    for (const auto& args : bad) {
        ParseResult r = ParseCommandLine(args);
        // Only the presence of a message is checked, so its wording can change freely.
        EXPECT_NE(r.error, "") << args[0] << (args.size() > 1 ? " " + args[1] : "");
    }
}

TEST(CommandLineTest, ToolsAndSwapsKeepTheirOrderAndNeedAStage) {
    using Move = std::variant<std::array<int, 4>, CommandLine::ToolUse>;
    ParseResult r = ParseCommandLine({"--stage", "s.json", "--tool", "0,8,0", "--swap", "3,4,3,5", "--tool",
                                      "2,4,4", "--swap", "0,0,1,0"});
    ASSERT_EQ(r.error, "");
    const std::vector<Move> expected = {CommandLine::ToolUse{0, 8, 0}, std::array<int, 4>{3, 4, 3, 5},
                                        CommandLine::ToolUse{2, 4, 4}, std::array<int, 4>{0, 0, 1, 0}};
    // `moves` mixes both kinds in the order typed, and comparing variants checks the kind as well
    // as the numbers. `swaps` holds the swaps alone.
    EXPECT_EQ(r.options.moves, expected);
    EXPECT_EQ(r.options.swaps, (std::vector<std::array<int, 4>>{{3, 4, 3, 5}, {0, 0, 1, 0}}));
    EXPECT_NE(ParseCommandLine({"--tool", "1,2,3"}).error, "") << "a tool plays a stage";
}

TEST(CommandLineTest, DefaultsWhenNothingIsGiven) {
    ParseResult r = ParseCommandLine({});
    EXPECT_EQ(r.error, "");
    EXPECT_FALSE(r.options.headless);
    // Left empty instead of set to a default number, so a caller can tell "not given" from an
    // explicit 0.
    EXPECT_FALSE(r.options.frames.has_value());
    EXPECT_FALSE(r.options.seed.has_value());
}

}  // namespace
}  // namespace threematch
