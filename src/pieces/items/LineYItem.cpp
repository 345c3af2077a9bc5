/*
 * Supplies the column line's ability and goals to LineItem, which calls them.
 */
#include "pieces/items/LineYItem.h"

#include "match/services/AbilityRunner.h"

void LineYItem::FireAbility(AbilityRunner& runner) {
    runner.Ability_LineY(m_Board, m_Color);
}

void LineYItem::FirePair(AbilityRunner& runner) {
    // The partner's direction is not passed on: both line kinds fire the same pair ability.
    runner.Ability_LineLine(m_Color);
}

MissionKind LineYItem::BaseGoal() const {
    return MissionKind::Line;
}

MissionKind LineYItem::PairGoal(ItemType partner) const {
    return IsPairPartner(partner) ? MissionKind::Line_Line : MissionKind::None;
}
