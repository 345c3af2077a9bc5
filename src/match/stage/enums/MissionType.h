/*
 * Numbers the goal groups of a stage and pairs each number with its name.
 */
#pragma once

#include <array>

#include "match/stage/enums/EnumTable.h"

// Goal groups; each but `Stele` is switched on by a flag of the stage.
enum class MissionType : int {
    OrderN = 0,
    OrderS = 1,
    Wafer = 2,
    Food = 3,
    Bear = 4,
    IceCream = 5,
    Jam = 6,
    Stele = 7,
};

template <>
struct EnumTable<MissionType> {
    static constexpr std::string_view kTypeName = "MissionType";
    // The length is written by hand: a ninth group needs both its row and a 9 here, as surplus
    // rows do not compile.
    static constexpr std::array<EnumEntry<MissionType>, 8> kEntries{{
        {MissionType::OrderN, "OrderN"},
        {MissionType::OrderS, "OrderS"},
        {MissionType::Wafer, "Wafer"},
        {MissionType::Food, "Food"},
        {MissionType::Bear, "Bear"},
        {MissionType::IceCream, "IceCream"},
        {MissionType::Jam, "Jam"},
        {MissionType::Stele, "Stele"},
    }};
};
