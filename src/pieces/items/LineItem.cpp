#include "pieces/items/LineItem.h"

#include "engine/fx/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "match/board/ItemMaker.h"
#include "match/board/MissionReport.h"
#include "match/services/AbilityRunner.h"

namespace {}  // namespace

void LineItem::Brust(Complete complete) {
    Item::Brust(nullptr);
    if (AbilityRunner* runner = AbilityRunner::Current())
        FireAbility(*runner);
    if (complete)
        complete();
}

bool LineItem::IsPairPartner(ItemType type) const {
    return type == ItemType::Line_X || type == ItemType::Line_Y;
}

// A bomb or a rainbow partner combines through its own piece; butterfly pairs come with their flight.
bool LineItem::CheckCombine(ItemType combinetype) {
    return IsPairPartner(combinetype);
}

void LineItem::CombineBrust(ItemType combinetype, Complete complete) {
    Item::CombineBrust(combinetype, nullptr);
    AbilityRunner* runner = AbilityRunner::Current();
    if (!IsPairPartner(combinetype) || !runner) {
        if (complete)
            complete();
        return;
    }
    FirePair(*runner);
    // The pair answers on a later frame; a piece that cannot run a task answers at once.
    if (!gameObject().ActiveInHierarchy()) {
        if (complete)
            complete();
        return;
    }
    StartTask(Co_PairComplete(std::move(complete)));
}

engine::Task LineItem::Co_PairComplete(Complete complete) {
    co_await engine::Seconds{0};
    if (complete)
        complete();
}

void LineItem::MissionApply() {
    ReportGoals(BaseGoal(), PairGoal(m_Conbinetype));
}

void LineItem::SetColor(ColorType color) {
    Item::SetColor(color);
    TintLight();
}
