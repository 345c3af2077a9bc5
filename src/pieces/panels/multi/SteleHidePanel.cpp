/*
 * Passes the layers left to the cover effect and, on the hit that leaves 0, asks the stele in the
 * same cell to check itself.
 */
#include "pieces/panels/multi/SteleHidePanel.h"

#include "match/board/Board.h"
#include "match/services/EffectDispenser.h"
#include "pieces/panels/multi/StelePanel.h"

void SteleHidePanel::HitEffect(EffectDispenser& effects, engine::Vec3 pos, int left) {
    effects.SteleHideEffect(pos, left);
}

void SteleHidePanel::OnHit() {
    if (Defence == 0)
        CheckSteleClear();
}

void SteleHidePanel::CheckSteleClear() {
    if (!m_Board)
        return;
    // StelePanel counts only covers with Defence above 0, so this spent one no longer blocks it
    // even while still listed.
    if (auto* stele = m_Board->GetPanel<StelePanel>())
        stele->Brust(nullptr, Complete());
}
