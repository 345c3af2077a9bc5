/*
 * Numbers the outcomes of a mystery draw and gives each its text name. The numbers serve directly
 * as column indices in every weight row, so they must run from 0 without gaps.
 */
#pragma once

#include <array>

#include "match/stage/enums/EnumTable.h"

// The outcome columns of the mystery odds table; `Last` is the column count.
enum class MysteryItemType : int {
    Normal = 0,
    Line = 1,
    Bomb = 2,
    XLine = 3,
    Rainbow = 4,
    Normal_Ice = 5,
    Line_Ice = 6,
    Bomb_Ice = 7,
    XLine_Ice = 8,
    Rainbow_Ice = 9,
    Bread1 = 10,
    Bread2 = 11,
    Bread3 = 12,
    Bread4 = 13,
    Bread5 = 14,
    IceCream = 15,
    JellyBear = 16,
    Spiral = 17,
    TimeBomb = 18,
    Normal_Lolly = 19,
    Chameleon = 20,
    // MysteryData sizes its rows by this value, so a new outcome goes before it and raises it by
    // one. Such an outcome stays off belt cells until AllowedOnBelt lists it.
    Last = 21,
};

template <>
struct EnumTable<MysteryItemType> {
    static constexpr std::string_view kTypeName = "MysteryItemType";
    // Holds 22 entries, the 21 outcomes and Last, so the size must grow with the enum; one entry
    // too many does not compile.
    static constexpr std::array<EnumEntry<MysteryItemType>, 22> kEntries{{
        {MysteryItemType::Normal, "Normal"},       {MysteryItemType::Line, "Line"},
        {MysteryItemType::Bomb, "Bomb"},           {MysteryItemType::XLine, "XLine"},
        {MysteryItemType::Rainbow, "Rainbow"},     {MysteryItemType::Normal_Ice, "Normal_Ice"},
        {MysteryItemType::Line_Ice, "Line_Ice"},   {MysteryItemType::Bomb_Ice, "Bomb_Ice"},
        {MysteryItemType::XLine_Ice, "XLine_Ice"}, {MysteryItemType::Rainbow_Ice, "Rainbow_Ice"},
        {MysteryItemType::Bread1, "Bread1"},       {MysteryItemType::Bread2, "Bread2"},
        {MysteryItemType::Bread3, "Bread3"},       {MysteryItemType::Bread4, "Bread4"},
        {MysteryItemType::Bread5, "Bread5"},       {MysteryItemType::IceCream, "IceCream"},
        {MysteryItemType::JellyBear, "JellyBear"}, {MysteryItemType::Spiral, "Spiral"},
        {MysteryItemType::TimeBomb, "TimeBomb"},   {MysteryItemType::Normal_Lolly, "Normal_Lolly"},
        {MysteryItemType::Chameleon, "Chameleon"}, {MysteryItemType::Last, "Last"},
    }};
};
