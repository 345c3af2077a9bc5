/*
 * Bursts the spiral with its own effect and sound, whatever the burst switches say, reports its
 * goal through ReportOnce, and counts active spirals as they show and hide.
 */
#include "pieces/items/obstacles/SpiralItem.h"

#include "pieces/items/obstacles/ObstacleBurst.h"

void SpiralItem::Brust(Complete complete) {
    Item::Brust(nullptr);
    if (EffectDispenser* effects = obstacle::Effects())
        effects->SpiralEffect(obstacle::CellPosition(*this));
    obstacle::Sound("spiral_destroy");
    if (complete)
        complete();
}

void SpiralItem::MissionApply() {
    obstacle::ReportOnce(*this, MissionType::OrderN, MissionKind::Spiral);
}

void SpiralItem::OnShow() {
    obstacle::Raise(m_Count);
}

void SpiralItem::OnHide() {
    obstacle::Lower(m_Count);
}
