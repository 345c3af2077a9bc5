/*
 * Holds the outcome weights and turns a drawn number into a piece kind and colour. Reading takes
 * the weights by row and column name, then recomputes the row sums that bound the draw. The column
 * names are built from kOutcomes at compile time, so reordering or changing that table also
 * changes which JSON name feeds which column.
 */
#include "pieces/data/S_TreeData.h"

#include <nlohmann/json.hpp>

#include "foundation/store/DataManager.h"
#include "foundation/store/JsonField.h"
#include "match/data/OddsTable.h"

namespace {

constexpr auto kRowNames = OddsTable::NamesOf<S_TreeSettingType, S_TreeData::kRowCount>();

constexpr std::array<std::string_view, S_TreeData::kColumnCount> ColumnNames() {
    std::array<std::string_view, S_TreeData::kColumnCount> names{};
    for (size_t c = 0; c < names.size(); ++c)
        names[c] = EnumName(S_TreeData::kOutcomes[c].type);
    return names;
}
constexpr auto kColumnNames = ColumnNames();

}  // namespace

S_TreeData::S_TreeData() : List_Prob(kRowCount, std::vector<int>(kColumnCount, 0)) {
    InitTotal();
}

// Run this again after any change to List_Prob, or the sums no longer match the weights.
void S_TreeData::InitTotal() {
    total.assign(List_Prob.size(), 0);
    for (size_t i = 0; i < List_Prob.size(); ++i)
        total[i] = OddsTable::Sum(List_Prob[i]);
}

S_TreeData::Outcome S_TreeData::Pick(S_TreeSettingType row, int r) const {
    const auto index = static_cast<size_t>(row);
    // With weights 5, 0, 3 a draw of 0 to 4 picks column 0 and 5 to 7 picks column 2. A row out of
    // range becomes -1 and falls back to the first outcome.
    const int column = index < List_Prob.size() ? OddsTable::Pick(List_Prob[index], r) : -1;
    return column < 0 || column >= kColumnCount ? kOutcomes[0] : kOutcomes[column];
}

std::optional<S_TreeData> S_TreeData::Load(std::string* error) {
    return OddsTable::Load<S_TreeData>(DataManager::kTreeResource, error);
}

void to_json(nlohmann::json& j, const S_TreeData& data) {
    j = nlohmann::json{{"List_Prob", data.List_Prob}, {"total", data.total}};
}

void from_json(const nlohmann::json& j, S_TreeData& data) {
    JsonField::RequireObject(j, "S_TreeData");
    data.List_Prob = OddsTable::ReadRows(*JsonField::Member(j, "List_Prob", true), kRowNames, kColumnNames);
    // A "total" in the JSON is not used; the sums come from the weights just read.
    data.InitTotal();
}
