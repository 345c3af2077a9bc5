/*
 * Numbers the three places along a belt and pairs each with its stored name; the EnumTable
 * specialisation is what makes the type a NamedEnum.
 */
#pragma once

#include <array>

#include "match/stage/enums/EnumTable.h"

// Place of a cell in its conveyor belt.
enum class ConveyerBeltType : int {
    Start = 0,
    Mid = 1,
    End = 2,
};

template <>
struct EnumTable<ConveyerBeltType> {
    static constexpr std::string_view kTypeName = "ConveyerBeltType";
    static constexpr std::array<EnumEntry<ConveyerBeltType>, 3> kEntries{{
        {ConveyerBeltType::Start, "Start"},
        {ConveyerBeltType::Mid, "Mid"},
        {ConveyerBeltType::End, "End"},
    }};
};
