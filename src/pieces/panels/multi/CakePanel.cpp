/*
 * Counts hits on a four-part cake and removes it on the eighth. Init ties each quarter to one
 * shared record made by the Cake_A quarter, Brust wears down a quarter's own layers and then calls
 * Count, and Count starts the blast, whose callback ends in RemoveCake. Cake_A has to be set up
 * before the others, as they look it up in its cell.
 */
#include "pieces/panels/multi/CakePanel.h"

#include <string>
#include <utility>

#include "foundation/core/Util.h"
#include "match/services/AbilityRunner.h"
#include "pieces/panels/layered/PanelFx.h"

// Cake_B sits right of the top-left quarter, Cake_C below it and Cake_D diagonally, so each steps
// back the other way.
Board* CakePanel::TopLeftCell(Board* cell, PanelType type) {
    if (!cell)
        return nullptr;
    switch (type) {
        case PanelType::Cake_B:
            return cell->Left();
        case PanelType::Cake_C:
            return cell->Top();
        case PanelType::Cake_D:
            return cell->TopLeft();
        default:
            return cell;
    }
}

void CakePanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(Defence);
    CakeBrustCnt = 0;
    CakePanel_A = nullptr;
    m_cake.reset();
    if (type == PanelType::Cake_A) {
        CakePanel_A = this;
        m_cake = std::make_shared<Cake>();
        m_cake->topLeft = board;
        return;
    }
    Board* topLeft = TopLeftCell(board, type);
    CakePanel_A = topLeft ? dynamic_cast<CakePanel*>(topLeft->GetPanel(PanelType::Cake_A)) : nullptr;
    // Without a record the quarter still takes hits, but Count ignores them.
    if (CakePanel_A)
        m_cake = CakePanel_A->m_cake;
    else
        Util::Debug::LogWarning("cake quarter at " + std::to_string(board ? board->Index() : -1) +
                                " has no top-left quarter");
}

void CakePanel::Brust(Board* arroundRoot, Complete complete) {
    // A spent quarter and a side hit while a cake blast bursts its rings are refused.
    if (Defence < 1 || (arroundRoot && AbilityRunner::CakePanelAbility())) {
        if (complete)
            complete(false, this);
        return;
    }
    // A quarter that starts at 3 takes two hits: 3 to 2, then 2 to 1, which is turned into -1
    // below after the callback has seen 1.
    Defence -= 1;
    SetSprite(Defence);
    if (EffectDispenser* effects = panelfx::Effects())
        effects->CakeEffect(panelfx::CellPosition(*this), 0);
    panelfx::Sound("defense_destroy");
    if (complete)
        complete(true, this);
    // The last layer stays on show as the eaten quarter; it takes no more hits.
    if (Defence == 1)
        Defence = -1;
    Count();
}

void CakePanel::Count() {
    if (!m_cake)
        return;
    m_cake->hits += 1;
    if (CakePanel_A)
        CakePanel_A->CakeBrustCnt = m_cake->hits;
    if (m_cake->hits < kHitsToBlast || m_cake->blasting)
        return;
    // Set before the ability runs, so a ninth hit cannot start a second blast.
    m_cake->blasting = true;
    // The callback holds the cell and not this panel, since this quarter may be gone by the time
    // it runs.
    Board* topLeft = m_cake->topLeft;
    if (AbilityRunner* runner = AbilityRunner::Current())
        runner->Ability_CakePanel(topLeft, [topLeft] { RemoveCake(topLeft); });
    else
        RemoveCake(topLeft);
}

void CakePanel::RemoveCake(Board* topLeft) {
    if (!topLeft)
        return;
    const std::pair<Board*, PanelType> quarters[] = {
        {topLeft->Right(), PanelType::Cake_B},
        {topLeft->Bottom(), PanelType::Cake_C},
        {topLeft->BottomRight(), PanelType::Cake_D},
        {topLeft, PanelType::Cake_A},
    };
    for (const auto& [cell, type] : quarters) {
        if (!cell)
            continue;
        cell->PanelDestroy(type);
        cell->IsCakeBoard = false;
    }
}
