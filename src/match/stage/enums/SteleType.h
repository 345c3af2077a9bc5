#pragma once

#include <array>

#include "match/stage/enums/EnumTable.h"

// Stele shapes, columns x rows; carried in the defence of a `Stele` panel.
enum class SteleType : int {
    Stele_2X1 = 1,
    Stele_1X2 = 2,
    Stele_2X2 = 3,
    Stele_3X2 = 4,
    Stele_2X3 = 5,
};

template <>
struct EnumTable<SteleType> {
    static constexpr std::string_view kTypeName = "SteleType";
    static constexpr std::array<EnumEntry<SteleType>, 5> kEntries{{
        {SteleType::Stele_2X1, "Stele_2X1"},
        {SteleType::Stele_1X2, "Stele_1X2"},
        {SteleType::Stele_2X2, "Stele_2X2"},
        {SteleType::Stele_3X2, "Stele_3X2"},
        {SteleType::Stele_2X3, "Stele_2X3"},
    }};
};
