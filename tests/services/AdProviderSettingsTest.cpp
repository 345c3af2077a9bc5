#include <gtest/gtest.h>

#include "foundation/core/GameConfig.h"
#include "services/AdProviderSettings.h"

namespace servicestest {
namespace {

// The game's own file gives every slot an id and sensible timings.
TEST(AdProviderSettingsTest, GameFileFillsEverySlot) {
    AdProviderSettings s;
    ASSERT_EQ(AdProviderSettings::Load(s), "");
    EXPECT_TRUE(s.enabled);
    for (const std::string* id :
         {&s.bannerTopId, &s.bannerBottomId, &s.interstitialId, &s.rewardedId, &s.nativeId})
        EXPECT_FALSE(id->empty());
    EXPECT_GT(s.rewardedSeconds, 0);
}

// A malformed member is refused with the field's name and leaves the caller's settings alone.
TEST(AdProviderSettingsTest, BadMembersNameTheirField) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"ads": 3})", "\"ads\""},
        {R"({"ads": {"enabled": "yes"}})", "ads.enabled"},
        {R"({"ads": {"units": {"rewarded": 5}}})", "ads.units.rewarded"},
        {R"({"ads": {"loadMs": -1}})", "ads.loadMs"},
        {R"({"ads": {"rewardedCountdownMs": 1.5}})", "ads.rewardedCountdownMs"},
        {R"({"ads": {"testRevenueMicros": "lots"}})", "ads.testRevenueMicros"},
    };
    for (const auto& [json, field] : cases) {
        GameConfig config("services", nlohmann::json::parse(json));
        AdProviderSettings out;
        out.appId = "kept";
        const std::string error = AdProviderSettings::FromConfig(config, out);
        EXPECT_NE(error.find(field), std::string::npos) << json << " -> " << error;
        EXPECT_EQ(out.appId, "kept") << json;
    }
    GameConfig none("services", nlohmann::json::object());
    AdProviderSettings out;
    EXPECT_EQ(AdProviderSettings::FromConfig(none, out), "");
    EXPECT_TRUE(out.interstitialId.empty());  // no ads settings: no slot loads
}

}  // namespace
}  // namespace servicestest
