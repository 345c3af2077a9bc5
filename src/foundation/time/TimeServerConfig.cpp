/*
 * Builds the time server settings from the named config, falling back to the defaults when the
 * config cannot be loaded or holds a bad value.
 */
#include "foundation/time/TimeServerConfig.h"

#include "foundation/core/GameConfig.h"
#include "foundation/core/Util.h"

TimeServerConfig TimeServerConfig::Load() {
    TimeServerConfig server;
    std::string error;
    auto config = GameConfig::Load(kConfigName, error);
    if (!config) {
        Util::Debug::LogError(error);
        return server;
    }
    // The fields go into locals and reach the result only after Ok() passes, so a bad port cannot
    // leave a host set.
    const std::string host = config->OptionalString("host", "");
    const int port = config->OptionalInt("port", kDefaultPort, 1, 65535);
    const int timeoutMs = config->OptionalInt("timeoutMs", kDefaultTimeoutMs, 0, 60000);
    if (!config->Ok()) {
        // A half-read setting would query the wrong place: keep to the device clock instead.
        Util::Debug::LogError(config->Error());
        return server;
    }
    server.host = host;
    server.port = static_cast<uint16_t>(port);
    server.timeoutMs = timeoutMs;
    return server;
}
