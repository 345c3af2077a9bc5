#pragma once

#include <map>
#include <string>

#include "foundation/startup/GameServicesIds.h"

namespace scenes {

// The settings files the game scene is assembled with (config/*.json), read once before it loads.
struct ThreematchSettings {
    GameServicesIds servicesIds;                           // config/services.json
    std::map<std::string, std::string> attributionTokens;  // config/services.json "attribution"
    std::string zipCode;                                   // config/resources.json

    // Reads every settings file the game needs to start (the store's pass phrases and salt, the zip
    // password, the game-services ids, the test-mode folder). Empty on success, else a message naming
    // the file and the field; the game must not start then.
    static std::string Load();
    // The settings read last; loaded on first use when nobody loaded them (errors are logged then).
    static const ThreematchSettings& Current();
    static void Reset();
};

}  // namespace scenes
