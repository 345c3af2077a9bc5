#include "pieces/items/SpecialItem.h"

#include "engine/scene/Transform.h"
#include "match/board/Board.h"
#include "match/services/EffectDispenser.h"

namespace {

constexpr std::uint8_t kRingAndFlash = 2;

}  // namespace

void SpecialItem::Brust(Complete complete) {
    Item::Brust(nullptr);
    EffectDispenser* effects = m_BrustEffect ? EffectDispenser::Current() : nullptr;
    if (effects) {
        const engine::Vec3 at = m_Board ? m_Board->transform().Position() : transform().Position();
        effects->DefaultBrustEffect(at, m_Color, kRingAndFlash);
    }
    if (complete)
        complete();
}

bool SpecialItem::CheckCombine(ItemType /*combinetype*/) {
    return false;
}

void SpecialItem::CombineBrust(ItemType combinetype, Complete complete) {
    Item::CombineBrust(combinetype, nullptr);
    if (complete)
        complete();
}
