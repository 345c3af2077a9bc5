/*
 * Bursts the key under its effect and sound switches, then passes it to the cages before
 * answering, so the caller goes on only after each cage has been asked. OnShow and OnHide keep the
 * active count.
 */
#include "pieces/items/obstacles/KeyItem.h"

#include <vector>

#include "match/board/Panel.h"
#include "pieces/items/obstacles/KeyLock.h"
#include "pieces/items/obstacles/ObstacleBurst.h"

void KeyItem::Brust(Complete complete) {
    Item::Brust(nullptr);
    if (m_BrustEffect)
        if (EffectDispenser* effects = obstacle::Effects())
            effects->DefaultBrustEffect(obstacle::CellPosition(*this), m_Color, obstacle::kPowder);
    if (m_BrustSound)
        obstacle::Sound("combo1");
    BottleBrust();
    if (complete)
        complete();
}

void KeyItem::BottleBrust() {
    // A copy: a cage that opens leaves the class-wide list while we walk it.
    const std::vector<Panel*> cages = Board::ListBottlePanel;
    // Panels that do not implement KeyLock fail the cast and are passed over, as is a null entry.
    for (auto it = cages.rbegin(); it != cages.rend(); ++it)
        if (auto* cage = dynamic_cast<KeyLock*>(*it))
            cage->BottleBrust(this);
}

void KeyItem::OnShow() {
    obstacle::Raise(m_Count);
}

void KeyItem::OnHide() {
    obstacle::Lower(m_Count);
}
