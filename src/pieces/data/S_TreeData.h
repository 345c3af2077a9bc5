#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "match/stage/enums/ColorType.h"
#include "match/stage/enums/ItemType.h"
#include "match/stage/enums/S_TreeSettingType.h"

// The tree-block odds table: one row of outcome weights per S_TreeSettingType, stored as JSON with
// these field names in the packed resource "Data/Stage/Item/S_TreeData".
struct S_TreeData {
    static constexpr int kRowCount = 5;
    static constexpr int kColumnCount = 15;

    // What a column makes: the piece kind and its colour (Rnd: a random stage colour).
    struct Outcome {
        ItemType type;
        ColorType color;
    };
    static constexpr std::array<Outcome, kColumnCount> kOutcomes{{
        {ItemType::Normal, ColorType::Rnd},
        {ItemType::Line_X, ColorType::Rnd},
        {ItemType::Line_Y, ColorType::Rnd},
        {ItemType::Line_C, ColorType::Rnd},
        {ItemType::Bomb, ColorType::Rnd},
        {ItemType::Rainbow, ColorType::None},
        {ItemType::Donut, ColorType::None},
        {ItemType::Spiral, ColorType::None},
        {ItemType::JellyBear, ColorType::Rnd},
        {ItemType::TimeBomb, ColorType::Rnd},
        {ItemType::Mystery, ColorType::Rnd},
        {ItemType::Chameleon, ColorType::Rnd},
        {ItemType::JellyMon, ColorType::Rnd},
        {ItemType::Ghost, ColorType::None},
        {ItemType::Key, ColorType::Rnd},
    }};

    std::vector<std::vector<int>> List_Prob;  // kRowCount rows of kColumnCount weights, each >= 0
    std::vector<int> total;                   // per row: sum of its weights

    // 5 rows of 15 zeros.
    S_TreeData();

    void InitTotal();

    // The outcome for draw r in [0, total[row]): the first column whose running sum exceeds r; a
    // plain piece of a random stage colour when none does or the row is out of range.
    Outcome Pick(S_TreeSettingType row, int r) const;

    // The packed resource, checked; a failure says which file and row. None with an empty error when
    // the resource is missing.
    static std::optional<S_TreeData> Load(std::string* error = nullptr);
};

void to_json(nlohmann::json& j, const S_TreeData& data);
// Refuses a table with a missing or unknown row or column or a weight outside 0..kMaxWeight. Named
// columns are the ItemType names of kOutcomes.
void from_json(const nlohmann::json& j, S_TreeData& data);
