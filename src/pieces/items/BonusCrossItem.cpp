#include "pieces/items/BonusCrossItem.h"

#include "pieces/items/BonusItemScore.h"

int BonusCrossItem::GetDestoryScore(bool /*combo*/) {
    return BonusItemScore::Take(*this);
}
