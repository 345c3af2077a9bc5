/*
 * Looks up members of a JSON object, checks their kind and range and throws std::invalid_argument
 * at the first problem. The typed readers fetch the value through Member and assign only after the
 * checks, so a refused value never reaches the output.
 */
#include "foundation/store/JsonField.h"

#include <cstdint>
#include <stdexcept>
#include <string>

void JsonField::Fail(std::string_view name, std::string_view problem) {
    throw std::invalid_argument("field \"" + std::string(name) + "\": " + std::string(problem));
}

void JsonField::RequireObject(const nlohmann::json& j, std::string_view what) {
    if (!j.is_object())
        throw std::invalid_argument(std::string(what) + " is not a JSON object");
}

// The pointer refers into j and is valid only as long as j is unchanged.
const nlohmann::json* JsonField::Member(const nlohmann::json& j, std::string_view name, bool required) {
    auto it = j.find(name);
    if (it == j.end()) {
        if (required)
            Fail(name, "missing");
        return nullptr;
    }
    return &*it;
}

void JsonField::Int(const nlohmann::json& j, std::string_view name, int& out, bool required, int min,
                    int max) {
    const nlohmann::json* v = Member(j, name, required);
    if (v)
        out = IntValue(*v, name, min, max);
}

int JsonField::IntValue(const nlohmann::json& v, std::string_view name, int min, int max) {
    if (!v.is_number_integer())
        Fail(name, "not an integer");
    // The JSON library can hold integers as uint64_t, and 18446744073709551615 read as int64_t
    // would become -1 and could pass the range test. Pinned to INT64_MAX it is above every int
    // maximum and is refused.
    const bool huge = v.is_number_unsigned() && v.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX);
    const int64_t value = huge ? INT64_MAX : v.get<int64_t>();
    if (value < min || value > max)
        Fail(name, "out of range " + std::to_string(min) + ".." + std::to_string(max));
    return static_cast<int>(value);
}

void JsonField::Bool(const nlohmann::json& j, std::string_view name, bool& out, bool required) {
    const nlohmann::json* v = Member(j, name, required);
    if (!v)
        return;
    if (!v->is_boolean())
        Fail(name, "not true or false");
    out = v->get<bool>();
}
