/*
 * Turns the settings file named by kConfigName into tables of ids and answers range-checked
 * lookups in them. Load opens the file and passes it to FromConfig, which collects the ids in a
 * local object and moves them into the caller's object only after every check passed. A failure
 * recorded in the GameConfig ends the reading, and its message becomes the result.
 */
#include "foundation/startup/GameServicesIds.h"

#include <nlohmann/json.hpp>

#include "foundation/core/GameConfig.h"

namespace {

// Member names of the file, with the kind or type each one fills.
struct Slot {
    const char* name;
    int index;
};
// Types 1 and 4 have no member here, so their strings stay empty and Leaderboard gives null for
// them.
constexpr Slot kLeaderboards[] = {{"bestScore", 0}, {"stage", 2}, {"stars", 3}};
constexpr Slot kLadders[] = {{"stage", 0}, {"stars", 2}, {"combo", 3}, {"score", 4}};

bool IsId(const nlohmann::json& j) {
    return j.is_string() && !j.get_ref<const std::string&>().empty();
}

}  // namespace

const std::string* GameServicesIds::Achievement(int kind, int index) const {
    if (kind < 0 || kind >= kKinds || index < 0)
        return nullptr;
    const auto& ladder = achievements[static_cast<size_t>(kind)];
    // The pointer goes into the ladder itself, so it holds only until this object is changed. With
    // three ids, index 2 gives the last one and index 3 gives null.
    return static_cast<size_t>(index) < ladder.size() ? &ladder[static_cast<size_t>(index)] : nullptr;
}

const std::string* GameServicesIds::Leaderboard(int type) const {
    if (type < 0 || type >= kKinds || leaderboards[static_cast<size_t>(type)].empty())
        return nullptr;
    return &leaderboards[static_cast<size_t>(type)];
}

std::string GameServicesIds::FromConfig(GameConfig& config, GameServicesIds& out) {
    GameServicesIds ids;
    const nlohmann::json& root = config.Json();
    if (const auto it = root.find("leaderboards"); it != root.end()) {
        if (!it->is_object())
            config.Fail("leaderboards", "must be an object");
        // A value that is not an object never reaches find: the Fail above makes Ok() false, so
        // the loop ends on its first pass.
        for (const Slot& s : kLeaderboards) {
            if (!config.Ok())
                break;
            const auto m = it->find(s.name);
            if (m == it->end())
                continue;
            if (!IsId(*m))
                config.Fail(std::string("leaderboards.") + s.name, "must be a non-empty string");
            else
                ids.leaderboards[static_cast<size_t>(s.index)] = m->get<std::string>();
        }
    }
    if (const auto it = root.find("achievements"); config.Ok() && it != root.end()) {
        if (!it->is_object())
            config.Fail("achievements", "must be an object");
        for (const Slot& s : kLadders) {
            if (!config.Ok())
                break;
            const auto m = it->find(s.name);
            if (m == it->end())
                continue;
            const std::string field = std::string("achievements.") + s.name;
            if (!m->is_array()) {
                config.Fail(field, "must be an array of ids");
                break;
            }
            for (size_t i = 0; i < m->size() && config.Ok(); ++i) {
                // The position goes into the field name, so a bad second combo id is reported as
                // "achievements.combo[1]".
                if (!IsId((*m)[i]))
                    config.Fail(field + "[" + std::to_string(i) + "]", "must be a non-empty string");
                else
                    ids.achievements[static_cast<size_t>(s.index)].push_back((*m)[i].get<std::string>());
            }
        }
    }
    if (!config.Ok())
        return config.Error();
    out = std::move(ids);
    return {};
}

std::string GameServicesIds::Load(GameServicesIds& out) {
    std::string error;
    std::optional<GameConfig> config = GameConfig::Load(kConfigName, error);
    if (!config)
        return error;
    return FromConfig(*config, out);
}
