/*
 * Bursts the donut with an effect and a sound that no switch here holds back, reports its goal
 * through ReportOnce, and counts active donuts as they show and hide.
 */
#include "pieces/items/obstacles/DonutItem.h"

#include "pieces/items/obstacles/ObstacleBurst.h"

void DonutItem::Brust(Complete complete) {
    Item::Brust(nullptr);
    if (EffectDispenser* effects = obstacle::Effects())
        effects->DonutEffect(obstacle::CellPosition(*this));
    obstacle::Sound("defense_destroy");
    if (complete)
        complete();
}

void DonutItem::MissionApply() {
    obstacle::ReportOnce(*this, MissionType::OrderN, MissionKind::Donut);
}

void DonutItem::OnShow() {
    obstacle::Raise(m_Count);
}

void DonutItem::OnHide() {
    obstacle::Lower(m_Count);
}
