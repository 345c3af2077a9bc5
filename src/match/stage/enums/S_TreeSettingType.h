/*
 * Numbers the rows of the tree-block odds and pairs each number with its name.
 */
#pragma once

#include <array>

#include "match/stage/enums/EnumTable.h"

// Row of the tree-block odds table.
enum class S_TreeSettingType : int {
    // Values stand for table rows, so a new one belongs at the end, after 4, to leave the others
    // in place.
    Basic = 0,
    Easy = 1,
    Normal = 2,
    Hard = 3,
    Last_Test = 4,
};

template <>
struct EnumTable<S_TreeSettingType> {
    static constexpr std::string_view kTypeName = "S_TreeSettingType";
    static constexpr std::array<EnumEntry<S_TreeSettingType>, 5> kEntries{{
        {S_TreeSettingType::Basic, "Basic"},
        {S_TreeSettingType::Easy, "Easy"},
        {S_TreeSettingType::Normal, "Normal"},
        {S_TreeSettingType::Hard, "Hard"},
        {S_TreeSettingType::Last_Test, "Last_Test"},
    }};
};
