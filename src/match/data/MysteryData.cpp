/*
 * Holds the mystery odds in memory, moves them to and from JSON, and turns a drawn number into an
 * outcome. Both totals derive from the weights, so code that changes List_Prob must call InitTotal
 * before drawing again.
 */
#include "match/data/MysteryData.h"

#include <nlohmann/json.hpp>

#include "foundation/store/DataManager.h"
#include "foundation/store/JsonField.h"
#include "match/data/OddsTable.h"

namespace {

constexpr auto kRowNames = OddsTable::NamesOf<MysterySettingType, MysteryData::kRowCount>();
constexpr auto kColumnNames = OddsTable::NamesOf<MysteryItemType, MysteryData::kColumnCount>();

// Built at compile time from AllowedOnBelt, so the belt totals and the belt draw use the same
// columns.
constexpr std::array<bool, MysteryData::kColumnCount> BeltMask() {
    std::array<bool, MysteryData::kColumnCount> mask{};
    for (int c = 0; c < MysteryData::kColumnCount; ++c)
        mask[c] = MysteryData::AllowedOnBelt(static_cast<MysteryItemType>(c));
    return mask;
}
constexpr auto kBelt = BeltMask();

}  // namespace

MysteryData::MysteryData() : List_Prob(kRowCount, std::vector<int>(kColumnCount, 0)) {
    InitTotal();
}

void MysteryData::InitTotal() {
    total.assign(List_Prob.size(), 0);
    totalonlyItem.assign(List_Prob.size(), 0);
    for (size_t i = 0; i < List_Prob.size(); ++i) {
        total[i] = OddsTable::Sum(List_Prob[i]);
        totalonlyItem[i] = OddsTable::Sum(List_Prob[i], kBelt);
    }
}

MysteryItemType MysteryData::Pick(MysterySettingType row, int r, bool onBelt) const {
    // A negative row becomes a huge index, so one test covers both ends.
    const auto index = static_cast<size_t>(row);
    if (index >= List_Prob.size())
        return MysteryItemType::Normal;
    // Weights 3, 0, 2 give column 0 for r = 2 and column 2 for r = 3. With onBelt, r must be drawn
    // below totalonlyItem.
    const int column =
        onBelt ? OddsTable::Pick(List_Prob[index], r, kBelt) : OddsTable::Pick(List_Prob[index], r);
    return column < 0 ? MysteryItemType::Normal : static_cast<MysteryItemType>(column);
}

std::optional<MysteryData> MysteryData::Load(std::string* error) {
    return OddsTable::Load<MysteryData>(DataManager::kMysteryResource, error);
}

void to_json(nlohmann::json& j, const MysteryData& data) {
    j = nlohmann::json{
        {"List_Prob", data.List_Prob}, {"total", data.total}, {"totalonlyItem", data.totalonlyItem}};
}

void from_json(const nlohmann::json& j, MysteryData& data) {
    JsonField::RequireObject(j, "MysteryData");
    // The stored totals are ignored: they are always recomputed from the weights.
    data.List_Prob = OddsTable::ReadRows(*JsonField::Member(j, "List_Prob", true), kRowNames, kColumnNames);
    // Must follow the assignment, as it sums the new rows.
    data.InitTotal();
}
