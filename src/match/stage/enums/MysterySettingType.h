/*
 * Numbers the rows of the mystery odds and pairs each number with its name.
 */
#pragma once

#include <array>

#include "match/stage/enums/EnumTable.h"

// Row of the mystery odds table a mystery piece draws from.
enum class MysterySettingType : int {
    // The values run from 0 to 9 without a gap; since they stand for table rows, renumbering one
    // would make a piece draw from another row.
    Mystery_Basic = 0,
    Mystery_Easy = 1,
    Mystery_Normal = 2,
    Mystery_Hard = 3,
    Mystery_Candy = 4,
    Mystery_Special = 5,
    Mystery_Icecream = 6,
    Mystery_IceCreamCreator = 7,
    Mystery_Bear = 8,
    Mystery_Empty = 9,
};

template <>
struct EnumTable<MysterySettingType> {
    static constexpr std::string_view kTypeName = "MysterySettingType";
    // The strings repeat the enumerators letter for letter, including the differing case of
    // Mystery_Icecream and Mystery_IceCreamCreator.
    static constexpr std::array<EnumEntry<MysterySettingType>, 10> kEntries{{
        {MysterySettingType::Mystery_Basic, "Mystery_Basic"},
        {MysterySettingType::Mystery_Easy, "Mystery_Easy"},
        {MysterySettingType::Mystery_Normal, "Mystery_Normal"},
        {MysterySettingType::Mystery_Hard, "Mystery_Hard"},
        {MysterySettingType::Mystery_Candy, "Mystery_Candy"},
        {MysterySettingType::Mystery_Special, "Mystery_Special"},
        {MysterySettingType::Mystery_Icecream, "Mystery_Icecream"},
        {MysterySettingType::Mystery_IceCreamCreator, "Mystery_IceCreamCreator"},
        {MysterySettingType::Mystery_Bear, "Mystery_Bear"},
        {MysterySettingType::Mystery_Empty, "Mystery_Empty"},
    }};
};
