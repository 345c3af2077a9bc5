/*
 * Gathers the start-up settings into one shared snapshot that later code reads. Load fills a local
 * copy and publishes it once no reader has reported an error, so a failed reload leaves the former
 * snapshot in place. Current returns a reference into that snapshot, which Reset ends, so it must
 * not be held across a Reset.
 */
#include "scenes/ThreematchSettings.h"

#include <optional>

#include "engine/core/Log.h"
#include "foundation/core/GameConfig.h"
#include "foundation/startup/TestModeMarkers.h"
#include "foundation/store/SecurityPlayerPrefs.h"
#include "foundation/store/ZipManager.h"

namespace scenes {

namespace {

std::optional<ThreematchSettings> g_settings;

std::string LoadAttribution(std::map<std::string, std::string>& out) {
    std::string error;
    std::optional<GameConfig> config = GameConfig::Load(GameServicesIds::kConfigName, error);
    if (!config)
        return error;
    // A config without an attribution block is valid and yields no tokens.
    const auto it = config->Json().find("attribution");
    if (it == config->Json().end())
        return {};
    if (!it->is_object()) {
        config->Fail("attribution", "must be an object of event name to token");
        return config->Error();
    }
    for (const auto& [name, token] : it->items()) {
        if (!token.is_string() || token.get_ref<const std::string&>().empty()) {
            config->Fail("attribution." + name, "must be a non-empty string");
            return config->Error();
        }
        out[name] = token.get<std::string>();
    }
    return {};
}

}  // namespace

std::string ThreematchSettings::Load() {
    ThreematchSettings settings;
    // The braces run every reader, left to right, before the loop looks at a result; if two fail,
    // the first in this order is returned.
    for (std::string error : {SecurityPlayerPrefs::LoadSettings(), ZipManager::LoadPasswordSetting(),
                              GameServicesIds::Load(settings.servicesIds),
                              LoadAttribution(settings.attributionTokens), TestModeMarkers::LoadSettings()})
        if (!error.empty())
            return error;
    settings.zipCode = ZipManager::PasswordSetting();
    g_settings = std::move(settings);
    return {};
}

const ThreematchSettings& ThreematchSettings::Current() {
    if (!g_settings) {
        if (const std::string error = Load(); !error.empty()) {
            engine::EngineLog::Error(error);
            // Storing defaults after a failure keeps later calls from reading the files and
            // logging again.
            g_settings = ThreematchSettings{};
        }
    }
    return *g_settings;
}

void ThreematchSettings::Reset() {
    g_settings.reset();
}

}  // namespace scenes
