/*
 * Mounts JSON text under a config path, loads it through GameConfig and checks both the values
 * read and the wording of errors. A failed load reports through the string passed in, while a
 * failed field read is kept inside the config object.
 */
#include "foundation/core/GameConfig.h"

#include <gtest/gtest.h>

#include "engine/resource/Resources.h"

namespace {

class GameConfigTest : public ::testing::Test {
  protected:
    // Mounts are made through static calls and not held by the fixture, so they have to be cleared
    // or the next test would find them.
    void TearDown() override { engine::Resources::UnmountAll(); }
};

TEST_F(GameConfigTest, LoadNamesTheFileOnFailure) {
    const struct {
        const char* text;  // null: no file
        const char* problem;
    } cases[] = {{nullptr, "missing"}, {"{ not json", "not valid JSON"}, {"[1, 2]", "not a JSON object"}};
    for (const auto& c : cases) {
        // TearDown runs only after the whole loop, so text from an earlier case is cleared here.
        engine::Resources::UnmountAll();
        if (c.text)
            engine::Resources::MountText("config/probe.json", c.text);
        std::string error;
        EXPECT_FALSE(GameConfig::Load("probe", error));
        EXPECT_NE(error.find("config/probe.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.problem), std::string::npos) << error;
    }
}

TEST_F(GameConfigTest, FieldsAndTheFirstErrorLatched) {
    engine::Resources::MountText(
        "config/probe.json",
        R"({"host": "time.example", "port": 123, "on": true, "secret": "s3cr3t", "n": 2.5})");
    std::string error;
    auto cfg = GameConfig::Load("probe", error);
    ASSERT_TRUE(cfg) << error;
    EXPECT_EQ(cfg->RequireString("host"), "time.example");
    EXPECT_EQ(cfg->RequireInt("port", 1, 65535), 123);
    EXPECT_TRUE(cfg->RequireBool("on"));
    EXPECT_EQ(cfg->OptionalInt("absent", 7), 7);
    EXPECT_EQ(cfg->OptionalString("absent", "d"), "d");
    EXPECT_TRUE(cfg->Ok());

    // Port 123 passed with the limit 65535 but fails with 100, and 2.5 is refused, not cut to 2.
    // Optional covers only an absent field: host is present with the wrong type, so it is still an
    // error.
    const struct {
        const char* field;
        std::function<void(GameConfig&)> read;
        const char* problem;
    } cases[] = {
        {"missing", [](GameConfig& g) { g.RequireString("missing"); }, "missing"},
        {"port", [](GameConfig& g) { g.RequireInt("port", 1, 100); }, "between 1 and 100"},
        {"secret", [](GameConfig& g) { g.RequireInt("secret"); }, "integer"},
        {"n", [](GameConfig& g) { g.RequireInt("n"); }, "integer"},
        {"port", [](GameConfig& g) { g.RequireString("port"); }, "text"},
        {"host", [](GameConfig& g) { g.OptionalBool("host", false); }, "true or false"},
    };
    for (const auto& c : cases) {
        // Errors stick to the object, so each case reads from a fresh copy of the config that is
        // still Ok.
        GameConfig g = *cfg;
        c.read(g);
        ASSERT_FALSE(g.Ok()) << c.field;
        EXPECT_NE(g.Error().find("config/probe.json: field \"" + std::string(c.field) + "\""),
                  std::string::npos)
            << g.Error();
        EXPECT_NE(g.Error().find(c.problem), std::string::npos) << g.Error();
        // The message names the field but must not repeat its value.
        EXPECT_EQ(g.Error().find("s3cr3t"), std::string::npos) << g.Error();
        g.RequireString("another missing");
        EXPECT_EQ(g.Error().find("another"), std::string::npos) << "first error kept: " << g.Error();
    }
}

}  // namespace
