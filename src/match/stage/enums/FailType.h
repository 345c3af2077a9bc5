/*
 * Numbers the reasons a stage can be lost and pairs each with its name; a new reason needs a row
 * and a larger array length.
 */
#pragma once

#include <array>

#include "match/stage/enums/EnumTable.h"

// Why a stage failed.
enum class FailType : int {
    None = 0,
    Limit_Move = 1,
    TimeBombOver = 2,
    ShufflingOver = 3,
};

template <>
struct EnumTable<FailType> {
    static constexpr std::string_view kTypeName = "FailType";
    static constexpr std::array<EnumEntry<FailType>, 4> kEntries{{
        {FailType::None, "None"},
        {FailType::Limit_Move, "Limit_Move"},
        {FailType::TimeBombOver, "TimeBombOver"},
        {FailType::ShufflingOver, "ShufflingOver"},
    }};
};
