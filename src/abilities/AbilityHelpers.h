#pragma once

#include "engine/core/Math.h"
#include "match/board/Board.h"
#include "match/board/Item.h"
#include "match/board/ItemMaker.h"
#include "match/services/AbilityRunner.h"
#include "match/stage/enums/PanelType.h"

// What the ability runner's parts share.
namespace abilities {

inline void Call(const AbilityRunner::Complete& complete) {
    if (complete)
        complete();
}

// The piece maker's tint of a colour; a random piece tint for None.
inline engine::Color Tint(ColorType color) {
    ItemMaker* maker = ItemMaker::Current();
    return maker ? maker->GetColor(color) : engine::Color::White();
}

// The piece `item` while it still stands on `cell`, or null.
inline Item* StillOn(const Board* cell, Item* item) {
    return cell && item && cell->m_item == item ? item : nullptr;
}

// The piece while it still stands in its own cell (a piece of the last swap, a target), or null.
inline Item* Standing(Item* item) {
    return item ? StillOn(item->m_Board, item) : nullptr;
}

// The colour-wide selections (rainbow, colour thunder) pass over jelly monsters and bottle cages.
inline bool ColourWideSkips(const Board& cell) {
    return (cell.m_item && cell.m_item->m_ItemType == ItemType::JellyMon) ||
           cell.GetPanel(PanelType::Bottle_Cage);
}

}  // namespace abilities
