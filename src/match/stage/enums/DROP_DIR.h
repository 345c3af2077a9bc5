#pragma once

#include <array>

#include "match/stage/enums/EnumTable.h"

// The side a cell takes its pieces from; `List` only marks a drop-start cell in stage files.
enum class DROP_DIR : int {
    U = 0,
    D = 1,
    L = 2,
    R = 3,
    List = 4,
};

template <>
struct EnumTable<DROP_DIR> {
    static constexpr std::string_view kTypeName = "DROP_DIR";
    static constexpr std::array<EnumEntry<DROP_DIR>, 5> kEntries{{
        {DROP_DIR::U, "U"},
        {DROP_DIR::D, "D"},
        {DROP_DIR::L, "L"},
        {DROP_DIR::R, "R"},
        {DROP_DIR::List, "List"},
    }};
};
