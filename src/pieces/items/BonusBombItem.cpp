/*
 * Fires the bonus bomb's ability on its own cell; BonusItem decides when the burst ends.
 */
#include "pieces/items/BonusBombItem.h"

#include "match/services/AbilityRunner.h"

void BonusBombItem::FireAbility(AbilityRunner& runner) {
    runner.Ability_BonusBomb(m_Board, 1);
}
