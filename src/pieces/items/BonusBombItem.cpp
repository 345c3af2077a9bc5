#include "pieces/items/BonusBombItem.h"

#include "pieces/items/BonusItemScore.h"

int BonusBombItem::GetDestoryScore(bool /*combo*/) {
    return BonusItemScore::Take(*this);
}
