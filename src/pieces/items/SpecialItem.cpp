/*
 * Gives special pieces their plain burst, goal reports and coloured glow. Both burst methods pass
 * the base a null callback and run the caller's complete themselves as the last step, after any
 * effect has been asked for. ReportGoals and TintLight are protected helpers for the derived
 * pieces.
 */
#include "pieces/items/SpecialItem.h"

#include "engine/fx/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "match/board/Board.h"
#include "match/board/ItemMaker.h"
#include "match/board/MissionReport.h"
#include "match/services/EffectDispenser.h"

namespace {

constexpr std::uint8_t kRingAndFlash = 2;
constexpr float kColours = 6;  // the glow sheet holds one frame per colour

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

void SpecialItem::ReportGoals(MissionKind own, MissionKind pair) {
    if (m_MissionApplied)
        return;
    // The qualified call runs the base version even when a derived piece overrides MissionApply,
    // so an override may call ReportGoals without recursing.
    Item::MissionApply();
    MissionReport::Report(&gameObject(), MissionType::OrderS, own);
    if (pair != MissionKind::None)
        MissionReport::Report(&gameObject(), MissionType::OrderS, pair);
}

void SpecialItem::TintLight() {
    if (!Light)
        return;
    if (ItemMaker* maker = ItemMaker::Current()) {
        const engine::Color t = maker->GetColor(m_Color);
        Light->main.startColor = {t.r, t.g, t.b, Light->main.startColor.a};
    }
    // Colour values count from 1 here: 1 gives 0, 4 gives 3 / 6 = 0.5 and 6 gives 5 / 6, so the
    // last colour stays below 1.
    Light->textureSheetAnimation.frameOverTime = (static_cast<float>(m_Color) - 1) / kColours;
}
