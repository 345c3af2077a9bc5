#pragma once

#include <array>

#include "match/stage/enums/EnumTable.h"

// What a touch on a piece does.
enum class TouchState : int {
    Switching = 0,     // press and drag onto a side neighbour: swap
    CashItemUse = 1,   // a press hands the cell to the armed tool
    JellyMonDrop = 2,  // the release drops the jelly monster on the cell
    NotTouch = 3,
};

template <>
struct EnumTable<TouchState> {
    static constexpr std::string_view kTypeName = "TouchState";
    static constexpr std::array<EnumEntry<TouchState>, 4> kEntries{{
        {TouchState::Switching, "Switching"},
        {TouchState::CashItemUse, "CashItemUse"},
        {TouchState::JellyMonDrop, "JellyMonDrop"},
        {TouchState::NotTouch, "NotTouch"},
    }};
};
