#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "match/data/MysteryItemType.h"
#include "match/stage/enums/MysterySettingType.h"

// The mystery odds table: one row of outcome weights per MysterySettingType, stored as JSON with
// these field names in the packed resource "Data/Stage/Item/MysteryData".
struct MysteryData {
    static constexpr int kRowCount = 10;
    static constexpr int kColumnCount = static_cast<int>(MysteryItemType::Last);

    std::vector<std::vector<int>> List_Prob;  // kRowCount rows of kColumnCount weights, each >= 0
    std::vector<int> total;                   // per row: sum of its weights
    std::vector<int> totalonlyItem;           // per row: sum over the columns allowed on a belt cell

    // 10 rows of 21 zeros.
    MysteryData();

    // Recomputes both totals from List_Prob.
    void InitTotal();

    // Pieces on a belt cell ride away, so nothing that caps a cell may come out there.
    static constexpr bool AllowedOnBelt(MysteryItemType column) {
        switch (column) {
            case MysteryItemType::Normal:
            case MysteryItemType::Line:
            case MysteryItemType::Bomb:
            case MysteryItemType::XLine:
            case MysteryItemType::Rainbow:
            case MysteryItemType::JellyBear:
            case MysteryItemType::Spiral:
            case MysteryItemType::TimeBomb:
            case MysteryItemType::Chameleon:
                return true;
            default:
                return false;
        }
    }

    // The outcome for draw r of row `row` (r in [0, total) or [0, totalonlyItem) on a belt cell):
    // the first column whose running sum exceeds r; Normal when none does (all weights 0) or the row
    // is out of range.
    MysteryItemType Pick(MysterySettingType row, int r, bool onBelt) const;

    // The packed resource, checked; a failure says which file and row. None with an empty error when
    // the resource is missing.
    static std::optional<MysteryData> Load(std::string* error = nullptr);
};

void to_json(nlohmann::json& j, const MysteryData& data);
// Refuses a table with a missing or unknown row or column or a weight outside 0..kMaxWeight.
void from_json(const nlohmann::json& j, MysteryData& data);
