/*
 * Scoring a bonus piece also advances the match's counter, so call Take once per burst.
 */
#include "pieces/items/BonusItemScore.h"

#include "match/MatchManager.h"
#include "match/board/Item.h"

int BonusItemScore::Take(const Item& item) {
    MatchManager* match = MatchManager::Instance();
    if (!match)
        return item.DestoryScore;
    // With DestoryScore 100 and the counter at 2, this returns 200 and leaves 3.
    return item.DestoryScore * match->BonusComboCnt++;
}
