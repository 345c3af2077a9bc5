#pragma once

#include <cstdint>
#include <string>

// Where network time comes from (config/time.json). An empty host means no network query.
struct TimeServerConfig {
    static constexpr const char* kConfigName = "time";  // config/time.json
    static constexpr uint16_t kDefaultPort = 123;
    static constexpr int kDefaultTimeoutMs = 3000;

    std::string host;
    uint16_t port = kDefaultPort;
    int timeoutMs = kDefaultTimeoutMs;  // waiting for the answer, on top of the host-name lookup

    // Reads the settings; a missing file or field keeps its default (no host), a bad one is logged.
    static TimeServerConfig Load();
};
