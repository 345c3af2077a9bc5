/*
 * Cuts one table line into cells and converts each cell to its column's type. SplitFields returns
 * views into the caller's text, so that text must stay alive while they are used. A ReadField
 * overload then stores the value and returns an error message, with an empty message meaning
 * success.
 */
#include "foundation/tables/TableParser.h"

#include <charconv>

namespace {

bool IsSpace(char c) {
    // The white space a table cell may carry around a number (also the '\r' of a CRLF line end).
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

}  // namespace

bool TableParser::ParseInt(std::string_view field, int& out) {
    std::string_view digits = Trim(field);
    // from_chars takes '-' but not '+'.
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
        // Without this check "+-5" would lose its plus and be read as -5.
        if (!digits.empty() && digits.front() == '-')
            return false;
    }
    if (digits.empty())
        return false;
    int value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Both tests are needed: 3000000000 sets an error code, while "12a" converts to 12 but stops
    // before the end. `out` keeps its old value either way.
    if (ec != std::errc() || end != digits.data() + digits.size())
        return false;
    out = value;
    return true;
}

std::vector<std::string_view> TableParser::SplitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    size_t pos = 0;
    for (;;) {
        const size_t bar = line.find('|', pos);
        if (bar == std::string_view::npos) {
            // The tail is added even when empty, so "7||" gives three fields.
            fields.push_back(line.substr(pos));
            return fields;
        }
        fields.push_back(line.substr(pos, bar - pos));
        pos = bar + 1;
    }
}

std::string TableParser::ReadField(std::string_view field, size_t column, int& out) {
    if (ParseInt(field, out))
        return {};
    return "field " + std::to_string(column + 1) + " is not an integer: \"" + std::string(field) + "\"";
}

std::string TableParser::ReadField(std::string_view field, size_t /*column*/, std::string& out) {
    out.assign(field);
    return {};
}
