/*
 * Turns the "List_Prob" JSON of an odds table into rows of integer weights and picks columns from
 * them. ReadRows follows the caller's name lists, not the order in the JSON, so row r and column c
 * of the result stand for rowNames[r] and columnNames[c]; a bad entry throws instead of leaving a
 * partial table. Pick and Sum then work on one such row and skip the same columns, so an r from 0
 * to Sum - 1 makes Pick return a column when both get the same `allowed`.
 */
#include "match/data/OddsTable.h"

#include <algorithm>
#include <stdexcept>

#include "foundation/store/JsonField.h"

namespace {

[[noreturn]] void FailRow(std::string_view row, const std::string& problem) {
    throw std::invalid_argument("List_Prob row \"" + std::string(row) + "\": " + problem);
}

// The reader knows only the column, so its error is caught and thrown again with the row name in
// front.
int Weight(const nlohmann::json& v, std::string_view row, std::string_view column) {
    try {
        return JsonField::IntValue(v, column, 0, OddsTable::kMaxWeight);
    } catch (const std::invalid_argument& e) {
        FailRow(row, e.what());
    }
}

std::vector<int> PositionalRow(const nlohmann::json& v, std::string_view row,
                               std::span<const std::string_view> columns) {
    if (!v.is_array())
        FailRow(row, "not an array of weights");
    if (v.size() != columns.size())
        FailRow(row,
                "has " + std::to_string(v.size()) + " weights, expected " + std::to_string(columns.size()));
    std::vector<int> weights;
    for (size_t c = 0; c < columns.size(); ++c)
        weights.push_back(Weight(v[c], row, columns[c]));
    return weights;
}

std::vector<int> NamedRow(const nlohmann::json& v, std::string_view row,
                          std::span<const std::string_view> columns) {
    // A row inside a named table may still be a plain array; its weights are then matched to the
    // columns by position.
    if (v.is_array())
        return PositionalRow(v, row, columns);
    if (!v.is_object())
        FailRow(row, "not an object of weights");
    // Unknown keys are rejected before the lookup, so a misspelt column is reported by the name it
    // has in the file and not as a missing one.
    for (const auto& [key, value] : v.items())
        if (std::find(columns.begin(), columns.end(), key) == columns.end())
            FailRow(row, "unknown column \"" + key + "\"");
    std::vector<int> weights;
    for (std::string_view column : columns) {
        auto it = v.find(column);
        if (it == v.end())
            FailRow(row, "column \"" + std::string(column) + "\" missing");
        weights.push_back(Weight(*it, row, column));
    }
    return weights;
}

}  // namespace

OddsTable::Rows OddsTable::ReadRows(const nlohmann::json& listProb,
                                    std::span<const std::string_view> rowNames,
                                    std::span<const std::string_view> columnNames) {
    Rows rows;
    if (listProb.is_array()) {
        if (listProb.size() != rowNames.size())
            JsonField::Fail("List_Prob", "has " + std::to_string(listProb.size()) + " rows, expected " +
                                             std::to_string(rowNames.size()));
        for (size_t r = 0; r < rowNames.size(); ++r)
            rows.push_back(PositionalRow(listProb[r], rowNames[r], columnNames));
        return rows;
    }
    if (!listProb.is_object())
        JsonField::Fail("List_Prob", "not an array of rows or an object of named rows");
    for (const auto& [key, value] : listProb.items())
        if (std::find(rowNames.begin(), rowNames.end(), key) == rowNames.end())
            JsonField::Fail("List_Prob", "unknown row \"" + key + "\"");
    for (std::string_view row : rowNames) {
        auto it = listProb.find(row);
        if (it == listProb.end())
            FailRow(row, "missing");
        rows.push_back(NamedRow(*it, row, columnNames));
    }
    return rows;
}

// With the row {5, 0, 3}, r of 0 to 4 gives column 0, 5 to 7 gives column 2, and 8 gives -1.
// Column 1 cannot come up because a zero weight adds nothing to the sum.
int OddsTable::Pick(std::span<const int> row, int r, std::span<const bool> allowed) {
    int sum = 0;
    for (size_t c = 0; c < row.size(); ++c) {
        // A non-empty `allowed` that is shorter than the row bars the columns past its end.
        if (!allowed.empty() && (c >= allowed.size() || !allowed[c]))
            continue;
        if (row[c] <= 0)  // a hand-edited negative weight must not pull the walk back
            continue;
        sum += row[c];
        if (sum > r)
            return static_cast<int>(c);
    }
    return -1;
}

// Must skip exactly the columns Pick skips; otherwise a draw below this total could run off the
// row and give -1.
int OddsTable::Sum(std::span<const int> row, std::span<const bool> allowed) {
    int sum = 0;
    for (size_t c = 0; c < row.size(); ++c)
        if ((allowed.empty() || (c < allowed.size() && allowed[c])) && row[c] > 0)
            sum += row[c];
    return sum;
}

std::string OddsTable::InFile(std::string_view resource, std::string_view why) {
    const std::string file = std::string(resource) + ".zip";
    // Archive errors name the file already; table errors do not.
    if (why.find(file) != std::string_view::npos)
        return std::string(why);
    return file + ": " + std::string(why);
}
