/*
 * Numbers the kinds of piece and pairs each number with its name. The values matter beyond telling
 * kinds apart: 0 to 7 are the shapes the match check counts down through, and the six food kinds
 * form one unbroken range that IsFoodItem tests.
 */
#pragma once

#include <array>

#include "match/stage/enums/EnumTable.h"

// Piece kinds; `None` is no piece, `CondItem_Last` only ends the match-made kinds.
enum class ItemType : int {
    None = -1,
    Normal = 0,
    Butterfly = 1,
    Line_X = 2,
    Line_Y = 3,
    Line_C = 4,
    Bomb = 5,
    Rainbow = 6,
    // The match check starts its countdown at this value, 7, so a match-made kind added after
    // Rainbow must stay below it.
    CondItem_Last = 7,
    Donut = 20,
    Spiral = 21,
    JellyBear = 22,
    TimeBomb = 23,
    Mystery = 30,
    Chameleon = 31,
    JellyMon = 35,
    Ghost = 36,
    Key = 40,
    BonusCross = 90,
    BonusBomb = 91,
    Misson_Food1 = 100,
    Misson_Food2 = 101,
    Misson_Food3 = 102,
    Misson_Food4 = 103,
    Misson_Food5 = 104,
    Misson_Food6 = 105,
};

// The six food pieces, collected on food-arrival cells.
constexpr bool IsFoodItem(ItemType type) {
    // Holds only while the food values 100 to 105 stay in one run; a seventh kind needs a new
    // upper bound here.
    return type >= ItemType::Misson_Food1 && type <= ItemType::Misson_Food6;
}

template <>
struct EnumTable<ItemType> {
    static constexpr std::string_view kTypeName = "ItemType";
    // The 26 rows include None and the end marker CondItem_Last.
    static constexpr std::array<EnumEntry<ItemType>, 26> kEntries{{
        {ItemType::None, "None"},
        {ItemType::Normal, "Normal"},
        {ItemType::Butterfly, "Butterfly"},
        {ItemType::Line_X, "Line_X"},
        {ItemType::Line_Y, "Line_Y"},
        {ItemType::Line_C, "Line_C"},
        {ItemType::Bomb, "Bomb"},
        {ItemType::Rainbow, "Rainbow"},
        {ItemType::CondItem_Last, "CondItem_Last"},
        {ItemType::Donut, "Donut"},
        {ItemType::Spiral, "Spiral"},
        {ItemType::JellyBear, "JellyBear"},
        {ItemType::TimeBomb, "TimeBomb"},
        {ItemType::Mystery, "Mystery"},
        {ItemType::Chameleon, "Chameleon"},
        {ItemType::JellyMon, "JellyMon"},
        {ItemType::Ghost, "Ghost"},
        {ItemType::Key, "Key"},
        {ItemType::BonusCross, "BonusCross"},
        {ItemType::BonusBomb, "BonusBomb"},
        {ItemType::Misson_Food1, "Misson_Food1"},
        {ItemType::Misson_Food2, "Misson_Food2"},
        {ItemType::Misson_Food3, "Misson_Food3"},
        {ItemType::Misson_Food4, "Misson_Food4"},
        {ItemType::Misson_Food5, "Misson_Food5"},
        {ItemType::Misson_Food6, "Misson_Food6"},
    }};
};
