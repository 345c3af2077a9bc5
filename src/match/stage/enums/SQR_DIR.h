/*
 * Numbers the eight neighbours of a cell, with 0 for none, and pairs each number with its name.
 */
#pragma once

#include <array>

#include "match/stage/enums/EnumTable.h"

// Square directions around a cell: TOP is row y - 1, LEFT column x - 1.
enum class SQR_DIR : int {
    NONE = 0,
    TOP = 1,
    BOTTOM = 2,
    LEFT = 3,
    RIGHT = 4,
    // Opposite sides have adjacent values, such as TOP 1 and BOTTOM 2, but opposite corners lie
    // two apart: 5 faces 7 and 6 faces 8.
    TOPRIGHT = 5,
    TOPLEFT = 6,
    BOTTOMLEFT = 7,
    BOTTOMRIGHT = 8,
};

template <>
struct EnumTable<SQR_DIR> {
    static constexpr std::string_view kTypeName = "SQR_DIR";
    static constexpr std::array<EnumEntry<SQR_DIR>, 9> kEntries{{
        {SQR_DIR::NONE, "NONE"},
        {SQR_DIR::TOP, "TOP"},
        {SQR_DIR::BOTTOM, "BOTTOM"},
        {SQR_DIR::LEFT, "LEFT"},
        {SQR_DIR::RIGHT, "RIGHT"},
        {SQR_DIR::TOPRIGHT, "TOPRIGHT"},
        {SQR_DIR::TOPLEFT, "TOPLEFT"},
        {SQR_DIR::BOTTOMLEFT, "BOTTOMLEFT"},
        {SQR_DIR::BOTTOMRIGHT, "BOTTOMRIGHT"},
    }};
};
