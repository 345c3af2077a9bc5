/*
 * Bursts the piece with an effect and a sound that each obey their own switch, then answers the
 * caller; OnShow and OnHide keep the active count in step.
 */
#include "pieces/items/obstacles/ChameleonItem.h"

#include "pieces/items/obstacles/ObstacleBurst.h"

void ChameleonItem::Brust(Complete complete) {
    Item::Brust(nullptr);
    if (m_BrustEffect)
        if (EffectDispenser* effects = obstacle::Effects())
            effects->DefaultBrustEffect(obstacle::CellPosition(*this), m_Color, obstacle::kFlash);
    if (m_BrustSound)
        obstacle::Sound("combo1");
    if (complete)
        complete();
}

void ChameleonItem::OnShow() {
    obstacle::Raise(m_Count);
}

void ChameleonItem::OnHide() {
    obstacle::Lower(m_Count);
}
