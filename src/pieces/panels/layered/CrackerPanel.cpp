/*
 * Breaks the cracker in a single hit: a null source cell, or one whose piece has the same colour,
 * drops Defence to 0, while anything else is answered with false.
 */
#include "pieces/panels/layered/CrackerPanel.h"

#include <algorithm>

#include "match/board/Item.h"
#include "pieces/panels/layered/PanelFx.h"

void CrackerPanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    // A def of 7 draws a colour but leaves Defence at 7, which one hit still clears.
    m_Color = panelfx::StageColor(def);
    // The cell only hands hits to a panel with layers left.
    Defence = std::max(1, def);
    SetSprite(static_cast<int>(m_Color));
}

void CrackerPanel::Brust(Board* arroundRoot, Complete complete) {
    const bool taken =
        Defence > 0 && (!arroundRoot || (arroundRoot->m_item && arroundRoot->m_item->m_Color == m_Color));
    if (taken) {
        Defence = 0;
        // Effect numbers start at 0, so colour 1 plays effect 0.
        if (EffectDispenser* effects = panelfx::Effects())
            effects->CrackerEffect(panelfx::CellPosition(*this), static_cast<int>(m_Color) - 1);
        panelfx::Sound("cracker_destroy");
    }
    if (complete)
        complete(taken, this);
}

void CrackerPanel::MissionApply() {
    panelfx::Report(*this, MissionType::OrderN, MissionKind::Cracker);
}
