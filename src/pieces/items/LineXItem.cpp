/*
 * Supplies the row line's ability and goals to LineItem, which calls them.
 */
#include "pieces/items/LineXItem.h"

#include "match/services/AbilityRunner.h"

void LineXItem::FireAbility(AbilityRunner& runner) {
    runner.Ability_LineX(m_Board, m_Color);
}

void LineXItem::FirePair(AbilityRunner& runner) {
    runner.Ability_LineLine(m_Color);
}

MissionKind LineXItem::BaseGoal() const {
    return MissionKind::Line;
}

MissionKind LineXItem::PairGoal(ItemType partner) const {
    // A Line_X or Line_Y partner gives Line_Line; a Line_C partner gives None.
    return IsPairPartner(partner) ? MissionKind::Line_Line : MissionKind::None;
}
