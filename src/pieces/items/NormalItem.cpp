/*
 * Scores, bursts and reports the plain candy. A burst shows its effect and sound, then completes
 * inside the same call; as a combination partner the candy only records the other kind and
 * completes.
 */
#include "pieces/items/NormalItem.h"

#include "foundation/sound/SoundManager.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/board/MissionReport.h"
#include "match/services/EffectDispenser.h"

int NormalItem::GetDestoryScore(bool combo) {
    if (!m_BrustScore)
        return 0;
    if (!combo)
        return DestoryScore;
    const MatchManager* match = MatchManager::Instance();
    // With DestoryScore 50 and ComboCnt 3 a combo burst scores 150; without a match it scores 50.
    return DestoryScore * (match ? match->ComboCnt : 1);
}

// The designed burst is a task whose first step does everything; that step runs inside the call, so
// it is done here directly, which also completes a piece whose object is already hidden.
void NormalItem::Brust(Complete complete) {
    Item::Brust(nullptr);
    if (m_BrustEffect) {
        if (isRainbowBurst()) {
            // The mark is cleared as it is used, so it does not carry over to the piece's next
            // burst.
            isRainbowBurst(false);
            RainbowBurstEffect();
        } else if (EffectDispenser* effects = EffectDispenser::Current()) {
            effects->PieceEffect(CellPosition(), m_Color);
        }
    }
    if (m_BrustSound)
        if (SoundManager* sound = SoundManager::Instance())
            sound->PlayEffect("combo1");
    if (complete)
        complete();
}

bool NormalItem::CheckCombine(ItemType /*combinetype*/) {
    return false;
}

void NormalItem::CombineBrust(ItemType combinetype, Complete complete) {
    m_Conbinetype = combinetype;
    if (complete)
        complete();
}

void NormalItem::MissionApply() {
    if (m_MissionApplied)
        return;
    // Set before reporting, so a repeated call cannot count the same candy twice.
    m_MissionApplied = true;
    const int color = static_cast<int>(m_Color);
    // The colour's number is used directly as the MissionKind, so the two enums must keep the same
    // values from RED to ORANGE.
    if (color >= static_cast<int>(ColorType::RED) && color <= static_cast<int>(ColorType::ORANGE))
        MissionReport::Report(&gameObject(), MissionType::OrderN, static_cast<MissionKind>(color));
}

void NormalItem::RainbowBurstEffect() {
    if (EffectDispenser* effects = EffectDispenser::Current())
        effects->PieceEffect(CellPosition(), m_Color);
}

engine::Vec3 NormalItem::CellPosition() const {
    // The cell's position is preferred, as the piece itself may be away from it; a piece without a
    // cell uses its own.
    return m_Board ? m_Board->transform().Position() : transform().Position();
}
