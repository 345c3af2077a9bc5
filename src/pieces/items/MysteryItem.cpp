#include "pieces/items/MysteryItem.h"

#include "foundation/sound/SoundManager.h"
#include "match/board/Board.h"
#include "match/services/EffectDispenser.h"

namespace {

constexpr std::uint8_t kRingAndPowder = 1;

}  // namespace

// As the candy's: the designed task does everything in its first step, which runs inside the call.
void MysteryItem::Brust(Complete complete) {
    Item::Brust(nullptr);
    if (m_BrustEffect)
        if (EffectDispenser* effects = EffectDispenser::Current())
            effects->DefaultBrustEffect(m_Board ? m_Board->transform().Position() : transform().Position(),
                                        m_Color, kRingAndPowder);
    if (m_BrustSound)
        if (SoundManager* sound = SoundManager::Instance())
            sound->PlayEffect("combo1");
    if (complete)
        complete();
}

bool MysteryItem::CheckCombine(ItemType /*combinetype*/) {
    return false;
}

void MysteryItem::CombineBrust(ItemType combinetype, Complete complete) {
    m_Conbinetype = combinetype;
    if (complete)
        complete();
}
