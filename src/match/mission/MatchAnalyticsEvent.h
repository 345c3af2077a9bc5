#pragma once

#include <string>
#include <utility>
#include <vector>

// One end-of-stage analytics event as the match engine reports it ("Stage_Play" with "Stage" and
// "Count", ...); the services layer sends it on unchanged.
struct MatchAnalyticsEvent {
    std::string name;
    std::vector<std::pair<std::string, long long>> params;

    long long Get(const std::string& key, long long fallback = -1) const {
        for (const auto& [k, v] : params)
            if (k == key)
                return v;
        return fallback;
    }
};
