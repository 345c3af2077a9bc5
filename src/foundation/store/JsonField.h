#pragma once

#include <climits>
#include <string_view>

#include <nlohmann/json.hpp>

// Checked reading of one member of a record's JSON object, for from_json of stored records and
// payloads. Each reader throws std::invalid_argument naming the member when it is missing (if
// required), of the wrong kind or out of range; a missing optional member leaves `out` alone.
class JsonField {
  public:
    static void Int(const nlohmann::json& j, std::string_view name, int& out, bool required,
                    int min = INT_MIN, int max = INT_MAX);
    // A value that must be an int in [min, max]; `name` is used in the message.
    static int IntValue(const nlohmann::json& v, std::string_view name, int min = INT_MIN, int max = INT_MAX);
    static void Bool(const nlohmann::json& j, std::string_view name, bool& out, bool required);
    // The member itself; null when it is missing and not required.
    static const nlohmann::json* Member(const nlohmann::json& j, std::string_view name, bool required);
    // Throws "field "<name>": <problem>".
    [[noreturn]] static void Fail(std::string_view name, std::string_view problem);
    // Refuses anything but a JSON object.
    static void RequireObject(const nlohmann::json& j, std::string_view what);
};
