#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

class GameConfig;

// The game-services identifiers of the game: one leaderboard per reported type and one achievement
// ladder per kind, in ladder order. Account settings of the build, in config/services.json:
//   {"leaderboards": {"bestScore": id, "stage": id, "stars": id},
//    "achievements": {"stage": [ids], "stars": [ids], "combo": [ids], "score": [ids]}}
// Every member is optional: a missing leaderboard posts nothing, a short ladder stops posting.
struct GameServicesIds {
    static constexpr int kKinds = 5;  // achievement kinds and leaderboard types 0..4
    static constexpr std::string_view kConfigName = "services";

    std::array<std::vector<std::string>, kKinds> achievements;  // by kind; kind 1 has none
    std::array<std::string, kKinds> leaderboards;               // by type; empty: no leaderboard

    // The achievement id at `index` of a kind's ladder; null past its end or for an unknown kind.
    const std::string* Achievement(int kind, int index) const;
    // The leaderboard of a type; null when it has none.
    const std::string* Leaderboard(int type) const;

    // Reads the ids from a settings file. Empty on success, else a message naming the file and field
    // (`out` is then left alone).
    static std::string FromConfig(GameConfig& config, GameServicesIds& out);
    // Reads config/services.json.
    static std::string Load(GameServicesIds& out);
};
