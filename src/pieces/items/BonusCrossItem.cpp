/*
 * Fires the bonus cross's ability on its own cell; BonusItem runs the burst around it.
 */
#include "pieces/items/BonusCrossItem.h"

#include "match/services/AbilityRunner.h"

void BonusCrossItem::FireAbility(AbilityRunner& runner) {
    runner.Ability_BonusCross(m_Board);
}
