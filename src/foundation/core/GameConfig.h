#pragma once

#include <climits>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// A settings file of the game: config/<name>.json in the asset folder, one JSON object, read through
// engine::Resources::ReadText. Field getters latch the first problem, so a loader reads every field
// and checks once:
//
//   std::string error;
//   auto cfg = GameConfig::Load("timeserver", error);
//   if (!cfg) return error;
//   std::string host = cfg->RequireString("host");
//   int port = cfg->RequireInt("port", 1, 65535);
//   if (!cfg->Ok()) return cfg->Error();   // "config/timeserver.json: field "port": ..."
//
// Messages name the file and the field, never a value (some settings are secrets).
class GameConfig {
  public:
    // "config/<name>.json".
    static std::string FilePath(std::string_view name);
    // Nullopt when the file is missing or is not a JSON object; `error` says which.
    static std::optional<GameConfig> Load(std::string_view name, std::string& error);
    // From a parsed document (tests, files read elsewhere); `name` is used in messages.
    GameConfig(std::string name, nlohmann::json json);

    const nlohmann::json& Json() const { return m_json; }
    const std::string& Name() const { return m_name; }
    bool Has(std::string_view field) const;

    // Required fields: when missing or of the wrong kind, the error is latched and the fallback of
    // the type (empty, 0, false) returned.
    std::string RequireString(std::string_view field);
    // Also refuses a value outside [min, max].
    int RequireInt(std::string_view field, int min = INT_MIN, int max = INT_MAX);
    bool RequireBool(std::string_view field);
    // Optional fields: the default when absent; the wrong kind still latches an error.
    std::string OptionalString(std::string_view field, std::string defaultValue);
    int OptionalInt(std::string_view field, int defaultValue, int min = INT_MIN, int max = INT_MAX);
    bool OptionalBool(std::string_view field, bool defaultValue);

    // Latches "<file>: field "<field>": <problem>" unless an error is latched already; for checks
    // of form that the getters cannot make.
    void Fail(std::string_view field, std::string_view problem);
    bool Ok() const { return m_error.empty(); }
    const std::string& Error() const { return m_error; }

  private:
    const nlohmann::json* Find(std::string_view field) const;

    std::string m_name;
    nlohmann::json m_json;
    std::string m_error;
};
