/*
 * Runs the burst shared by the bonus pieces: the kind's ability fires first, then the completion
 * is answered after CompleteDelay, or at once when the piece is inactive.
 */
#include "pieces/items/BonusItem.h"

#include "engine/scene/GameObject.h"
#include "match/services/AbilityRunner.h"
#include "pieces/items/BonusItemScore.h"

int BonusItem::GetDestoryScore(bool /*combo*/) {
    return BonusItemScore::Take(*this);
}

void BonusItem::Brust(Complete complete) {
    // The base gets no callback, so the completion is answered from this class alone.
    Item::Brust(nullptr);
    if (gameObject().ActiveInHierarchy()) {
        StartTask(Co_Brust(std::move(complete)));
        return;
    }
    // A piece that cannot wait still fires and ends its burst.
    if (AbilityRunner* runner = AbilityRunner::Current())
        FireAbility(*runner);
    if (complete)
        complete();
}

engine::Task BonusItem::Co_Brust(Complete complete) {
    if (AbilityRunner* runner = AbilityRunner::Current())
        FireAbility(*runner);
    // Completion waits for the delay even when no runner was there to fire.
    co_await engine::Seconds{CompleteDelay()};
    if (complete)
        complete();
    co_await engine::NextFrame{};
}
