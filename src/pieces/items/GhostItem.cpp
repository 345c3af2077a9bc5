#include "pieces/items/GhostItem.h"

#include "match/services/AbilityRunner.h"

namespace {

// The ghost's burst ends when its ability says so; without a runner it ends at once.
void Haunt(Board* board, Item::Complete complete, bool iscombine) {
    if (AbilityRunner* runner = AbilityRunner::Current())
        runner->Ability_Ghost(board, std::move(complete), iscombine);
    else if (complete)
        complete();
}

}  // namespace

void GhostItem::Brust(Complete complete) {
    Item::Brust(nullptr);
    Haunt(m_Board, std::move(complete), false);
}

bool GhostItem::CheckCombine(ItemType /*combinetype*/) {
    return true;
}

// Consumed by a partner (None) it still haunts: every partner counts as a combination.
void GhostItem::CombineBrust(ItemType combinetype, Complete complete) {
    Item::CombineBrust(combinetype, nullptr);
    Haunt(m_Board, std::move(complete), true);
}
