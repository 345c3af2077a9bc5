/*
 * Turns a JSON settings file into an object whose getters check the kind and range of each field.
 * A Require call only adds the test for a missing field and then hands over to its Optional twin.
 * Problems do not stop the reading: Fail keeps the first one in m_error and the getter returns an
 * empty, 0 or false value, so results count only once Ok has been checked after the last read.
 */
#include "foundation/core/GameConfig.h"

#include <cstdint>

#include "engine/resource/Resources.h"

namespace {

const char* KindName(const nlohmann::json& v) {
    switch (v.type()) {
        case nlohmann::json::value_t::string:
            return "text";
        case nlohmann::json::value_t::boolean:
            return "a boolean";
        // The parser stores non-negative integers as unsigned and negative ones as signed, so both
        // tags mean an integer.
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
            return "an integer";
        case nlohmann::json::value_t::number_float:
            return "a number with a fraction";
        case nlohmann::json::value_t::null:
            return "null";
        case nlohmann::json::value_t::array:
            return "an array";
        case nlohmann::json::value_t::object:
            return "an object";
        default:
            return "not a value";
    }
}

}  // namespace

std::string GameConfig::FilePath(std::string_view name) {
    return "config/" + std::string(name) + ".json";
}

std::optional<GameConfig> GameConfig::Load(std::string_view name, std::string& error) {
    const std::string path = FilePath(name);
    std::optional<std::string> text = engine::Resources::ReadText(path);
    if (!text) {
        error = path + ": missing or unreadable";
        return std::nullopt;
    }
    // The last argument turns parse exceptions off; malformed text yields a discarded value
    // instead, tested next.
    nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded()) {
        error = path + ": not valid JSON";
        return std::nullopt;
    }
    if (!json.is_object()) {
        error = path + ": not a JSON object";
        return std::nullopt;
    }
    return GameConfig(path, std::move(json));
}

GameConfig::GameConfig(std::string name, nlohmann::json json)
    : m_name(std::move(name)), m_json(std::move(json)) {
    // Load has tested this already, but a document passed in directly may be of another kind; its
    // fields then all read as absent.
    if (!m_json.is_object())
        m_error = m_name + ": not a JSON object";
}

// A field set to null counts as present, so it fails the getters' kind check instead of giving the
// default.
const nlohmann::json* GameConfig::Find(std::string_view field) const {
    if (!m_json.is_object())
        return nullptr;
    auto it = m_json.find(field);
    return it == m_json.end() ? nullptr : &*it;
}

bool GameConfig::Has(std::string_view field) const {
    return Find(field) != nullptr;
}

void GameConfig::Fail(std::string_view field, std::string_view problem) {
    if (m_error.empty())
        m_error = m_name + ": field \"" + std::string(field) + "\": " + std::string(problem);
}

std::string GameConfig::RequireString(std::string_view field) {
    const nlohmann::json* v = Find(field);
    if (!v) {
        Fail(field, "missing");
        return {};
    }
    return OptionalString(field, {});
}

int GameConfig::RequireInt(std::string_view field, int min, int max) {
    if (!Find(field)) {
        Fail(field, "missing");
        return 0;
    }
    return OptionalInt(field, 0, min, max);
}

bool GameConfig::RequireBool(std::string_view field) {
    if (!Find(field)) {
        Fail(field, "missing");
        return false;
    }
    return OptionalBool(field, false);
}

std::string GameConfig::OptionalString(std::string_view field, std::string defaultValue) {
    const nlohmann::json* v = Find(field);
    if (!v)
        return defaultValue;
    if (!v->is_string()) {
        Fail(field, std::string("must be text, not ") + KindName(*v));
        return {};
    }
    return v->get<std::string>();
}

int GameConfig::OptionalInt(std::string_view field, int defaultValue, int min, int max) {
    const nlohmann::json* v = Find(field);
    // The default is returned as given, without testing it against min and max.
    if (!v)
        return defaultValue;
    // A number written as 5.0 is stored as a float and refused here, although its value is whole.
    if (!v->is_number_integer()) {
        Fail(field, std::string("must be an integer, not ") + KindName(*v));
        return 0;
    }
    // Above INT64_MAX the conversion to int64_t would wrap: 18446744073709551615 would read as -1
    // and could pass the range check. Capped at INT64_MAX, such a value exceeds any int max and is
    // refused.
    const bool huge = v->is_number_unsigned() && v->get<uint64_t>() > static_cast<uint64_t>(INT64_MAX);
    const int64_t value = huge ? INT64_MAX : v->get<int64_t>();
    if (value < min || value > max) {
        Fail(field, "must be between " + std::to_string(min) + " and " + std::to_string(max));
        return 0;
    }
    return static_cast<int>(value);
}

bool GameConfig::OptionalBool(std::string_view field, bool defaultValue) {
    const nlohmann::json* v = Find(field);
    if (!v)
        return defaultValue;
    if (!v->is_boolean()) {
        Fail(field, std::string("must be true or false, not ") + KindName(*v));
        return false;
    }
    return v->get<bool>();
}
