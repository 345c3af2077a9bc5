#pragma once

#include <array>

#include "match/stage/enums/EnumTable.h"

// Piece colours; `Rnd` asks for a random colour of the stage and is never kept on a piece.
enum class ColorType : int {
    None = 0,
    RED = 1,
    YELLOW = 2,
    GREEN = 3,
    BLUE = 4,
    PURPLE = 5,
    ORANGE = 6,
    Rnd = 7,
};

template <>
struct EnumTable<ColorType> {
    static constexpr std::string_view kTypeName = "ColorType";
    static constexpr std::array<EnumEntry<ColorType>, 8> kEntries{{
        {ColorType::None, "None"},
        {ColorType::RED, "RED"},
        {ColorType::YELLOW, "YELLOW"},
        {ColorType::GREEN, "GREEN"},
        {ColorType::BLUE, "BLUE"},
        {ColorType::PURPLE, "PURPLE"},
        {ColorType::ORANGE, "ORANGE"},
        {ColorType::Rnd, "Rnd"},
    }};
};
