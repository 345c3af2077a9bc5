#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/store/DataManager.h"
#include "match/stage/enums/EnumTable.h"

// The weight rows shared by the odds tables (mystery outcomes, tree-block outcomes).
//
// "List_Prob" is read in either of two forms, both checked the same way:
//  - positional, as the editor saves it: an array of rows, each an array of weights in column order;
//  - named, as the shipped tables are authored: an object from row name to an object from column
//    name to weight, so a reviewer sees which weight is which.
// Every row and every column must be present, names must be members, weights in 0..kMaxWeight.
// Failures throw std::invalid_argument naming the row (and the column).
class OddsTable {
  public:
    // Keeps a row's total within int for any column count we use.
    static constexpr int kMaxWeight = 1'000'000;

    // Member names of the values 0 .. N-1, the row or column names of a table indexed by value.
    template <NamedEnum E, size_t N>
    static constexpr std::array<std::string_view, N> NamesOf() {
        std::array<std::string_view, N> names{};
        for (size_t i = 0; i < N; ++i)
            names[i] = EnumName(static_cast<E>(i));
        return names;
    }

    using Rows = std::vector<std::vector<int>>;

    static Rows ReadRows(const nlohmann::json& listProb, std::span<const std::string_view> rowNames,
                         std::span<const std::string_view> columnNames);

    // The first column whose running sum exceeds r; -1 when none does. `allowed` (one flag per
    // column, empty for all) drops columns from the walk.
    static int Pick(std::span<const int> row, int r, std::span<const bool> allowed = {});

    static int Sum(std::span<const int> row, std::span<const bool> allowed = {});

    // `why` with the file it refers to, "<resource>.zip", in front unless it names it already.
    static std::string InFile(std::string_view resource, std::string_view why);

    // The table T in the packed resource, with the file named in the error. None with an empty
    // error when the resource is missing.
    template <class T>
    static std::optional<T> Load(std::string_view resource, std::string* error) {
        std::string why;
        std::optional<T> data = DataManager::LoadFromResourceZip<T>(resource, &why);
        if (!data && !why.empty())
            DataManager::SetError(error, InFile(resource, why));
        return data;
    }
};
