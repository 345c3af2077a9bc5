/*
 * Numbers the four sides clockwise from Left and pairs each with its stored name; (side + 2) % 4
 * gives the opposite one, so Bottom 3 leads to Top 1.
 */
#pragma once

#include <array>

#include "match/stage/enums/EnumTable.h"

// Side of a belt cell; opposite sides differ by 2.
enum class ConveyerBeltDir : int {
    Left = 0,
    Top = 1,
    Right = 2,
    Bottom = 3,
};

template <>
struct EnumTable<ConveyerBeltDir> {
    static constexpr std::string_view kTypeName = "ConveyerBeltDir";
    static constexpr std::array<EnumEntry<ConveyerBeltDir>, 4> kEntries{{
        {ConveyerBeltDir::Left, "Left"},
        {ConveyerBeltDir::Top, "Top"},
        {ConveyerBeltDir::Right, "Right"},
        {ConveyerBeltDir::Bottom, "Bottom"},
    }};
};
