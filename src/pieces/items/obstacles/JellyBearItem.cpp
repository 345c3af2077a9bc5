#include "pieces/items/obstacles/JellyBearItem.h"

#include "pieces/items/obstacles/ObstacleBurst.h"

// The bear's burst shows whatever the switches say: it is a goal, the player must see it go.
void JellyBearItem::Brust(Complete complete) {
    if (EffectDispenser* effects = obstacle::Effects())
        effects->DefaultBrustEffect(obstacle::CellPosition(*this), m_Color, obstacle::kFlash);
    obstacle::Sound("bear_destroy");
    if (complete)
        complete();
}

void JellyBearItem::MissionApply() {
    obstacle::ReportOnce(*this, MissionType::Bear, MissionKind::Bear);
}

void JellyBearItem::OnShow() {
    obstacle::Raise(m_Count);
}

void JellyBearItem::OnHide() {
    obstacle::Lower(m_Count);
}
