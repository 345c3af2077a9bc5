#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

// Reads the '|'-separated text of a design table into row records (format: TableDataManager.h). A row
// record lists its file columns with a static Columns() tuple of member pointers (int or std::string).
class TableParser {
  public:
    struct Result {
        size_t rowsRead = 0;    // rows appended to the list
        size_t failedLine = 0;  // 0-based line that ended the table early; meaningful when !ok
        std::string error;      // empty when the whole table was read
        bool ok() const { return error.empty(); }
    };

    // Decimal 32-bit integer with an optional sign; white space around it is allowed, nothing else.
    static bool ParseInt(std::string_view field, int& out);
    // Splits at every '|'; an empty line gives one empty field.
    static std::vector<std::string_view> SplitFields(std::string_view line);

    // Appends one row per line until the first empty line or the end of the text. Stops at the first
    // line that does not make a row: the rows before it stay in `rows`.
    template <class Row>
    static Result Parse(std::string_view text, std::vector<Row>& rows) {
        Result result;
        size_t lineIndex = 0;
        size_t pos = 0;
        while (pos <= text.size()) {
            const size_t end = std::min(text.find('\n', pos), text.size());
            const std::string_view line = text.substr(pos, end - pos);
            if (line.empty())
                break;
            Row row{};
            result.error = ReadRow(line, row);
            if (!result.error.empty()) {
                result.failedLine = lineIndex;
                return result;
            }
            rows.push_back(std::move(row));
            ++result.rowsRead;
            ++lineIndex;
            pos = end + 1;
        }
        return result;
    }

    // Fills `row` from one line; empty on success, else what is wrong with the line.
    template <class Row>
    static std::string ReadRow(std::string_view line, Row& row) {
        const std::vector<std::string_view> fields = SplitFields(line);
        constexpr auto columns = Row::Columns();
        constexpr size_t count = std::tuple_size_v<decltype(columns)>;
        if (fields.size() < count)
            return "expected " + std::to_string(count) + " fields, found " + std::to_string(fields.size());
        std::string error;
        [&]<size_t... I>(std::index_sequence<I...>) {
            ((error.empty() ? (void)(error = ReadField(fields[I], I, row.*std::get<I>(columns))) : (void)0),
             ...);
        }
        (std::make_index_sequence<count>{});
        return error;
    }

  private:
    static std::string ReadField(std::string_view field, size_t column, int& out);
    static std::string ReadField(std::string_view field, size_t column, std::string& out);
};
