/*
 * Reads the "ads" object of the services config into AdProviderSettings, checking types and ranges
 * field by field. Load opens the config and hands it to FromConfig, which fills a scratch copy
 * through the two helpers; a bad field is recorded with config.Fail and parsing goes on. The
 * config's error state decides at the end whether the copy reaches the caller, so settings are
 * never half applied.
 */
#include "services/AdProviderSettings.h"

#include <climits>

#include <nlohmann/json.hpp>

#include "foundation/core/GameConfig.h"

namespace {

// Two minutes; the message in Seconds spells the number out, so change both together.
constexpr int kMaxMs = 120000;

float Seconds(GameConfig& config, const nlohmann::json& ads, const char* field, float fallback) {
    const auto it = ads.find(field);
    if (it == ads.end())
        return fallback;
    // The type test comes first because get on a string or object would throw. 600 gives 0.6f,
    // while 600.0 is refused because JSON stores it as a float.
    if (!it->is_number_integer() || it->get<int64_t>() < 0 || it->get<int64_t>() > kMaxMs) {
        config.Fail(std::string("ads.") + field, "must be a whole number of milliseconds, 0 to 120000");
        return fallback;
    }
    return static_cast<float>(it->get<int64_t>()) / 1000.0f;
}

// The path ends in a dot, so "ads.units." and "native" are reported as ads.units.native. A null
// value is a wrong type, not a missing field.
std::string Text(GameConfig& config, const nlohmann::json& parent, const std::string& path, const char* field,
                 std::string fallback) {
    const auto it = parent.find(field);
    if (it == parent.end())
        return fallback;
    if (!it->is_string()) {
        config.Fail(path + field, "must be a string");
        return fallback;
    }
    return it->get<std::string>();
}

}  // namespace

std::string AdProviderSettings::FromConfig(GameConfig& config, AdProviderSettings& out) {
    AdProviderSettings s;
    const auto ads = config.Json().find("ads");
    if (ads == config.Json().end()) {
        // A missing object is a success and overwrites whatever out held with the defaults.
        out = s;
        return {};
    }
    if (!ads->is_object()) {
        config.Fail("ads", "must be an object");
        return config.Error();
    }
    if (const auto it = ads->find("enabled"); it != ads->end()) {
        if (it->is_boolean())
            s.enabled = it->get<bool>();
        else
            config.Fail("ads.enabled", "must be true or false");
    }
    s.appId = Text(config, *ads, "ads.", "appId", "");
    if (const auto units = ads->find("units"); units != ads->end()) {
        if (!units->is_object()) {
            config.Fail("ads.units", "must be an object");
        } else {
            s.bannerTopId = Text(config, *units, "ads.units.", "bannerTop", "");
            s.bannerBottomId = Text(config, *units, "ads.units.", "bannerBottom", "");
            s.interstitialId = Text(config, *units, "ads.units.", "interstitial", "");
            s.rewardedId = Text(config, *units, "ads.units.", "rewarded", "");
            s.nativeId = Text(config, *units, "ads.units.", "native", "");
        }
    }
    // The member's own default doubles as the fallback, so defaults are kept in the header alone.
    s.loadSeconds = Seconds(config, *ads, "loadMs", s.loadSeconds);
    s.interstitialSeconds = Seconds(config, *ads, "interstitialCountdownMs", s.interstitialSeconds);
    s.rewardedSeconds = Seconds(config, *ads, "rewardedCountdownMs", s.rewardedSeconds);
    if (const auto it = ads->find("testRevenueMicros"); it != ads->end()) {
        if (it->is_number_integer() && it->get<int64_t>() >= 0)
            s.revenueMicros = it->get<int64_t>();
        else
            config.Fail("ads.testRevenueMicros", "must be a whole number of micros, 0 or more");
    }
    s.currency = Text(config, *ads, "ads.", "currency", s.currency);
    if (!config.Ok())
        return config.Error();
    out = s;
    return {};
}

std::string AdProviderSettings::Load(AdProviderSettings& out) {
    std::string error;
    std::optional<GameConfig> config = GameConfig::Load(kConfigName, error);
    if (!config)
        return error;
    return FromConfig(*config, out);
}
