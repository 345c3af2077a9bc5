/*
 * Supplies the cross's abilities and goals to LineItem, which runs the burst and the pairing.
 */
#include "pieces/items/LineCItem.h"

#include "match/services/AbilityRunner.h"

void LineCItem::FireAbility(AbilityRunner& runner) {
    runner.Ability_Cross(m_Board, m_Color);
}

void LineCItem::FirePair(AbilityRunner& runner) {
    runner.Ability_CrossLine(m_Color);
}

bool LineCItem::IsPairPartner(ItemType type) const {
    // Plain lines do not accept a cross, so a mixed pair has to be combined through this piece.
    return type == ItemType::Line_C || LineItem::IsPairPartner(type);
}

MissionKind LineCItem::BaseGoal() const {
    return MissionKind::Cross;
}

MissionKind LineCItem::PairGoal(ItemType partner) const {
    if (partner == ItemType::Line_C)
        return MissionKind::Cross_Cross;
    return LineItem::IsPairPartner(partner) ? MissionKind::Cross_Line : MissionKind::None;
}
