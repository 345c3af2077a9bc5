/*
 * Turns a matching piece from another cell into a line piece. Brust asks CanCapture, then starts
 * Co_Capture, which moves the piece in, waits for it to land, replaces it and destroys the ring.
 * m_capturing and the cell's IsItemBrusting mark that stretch as busy, and both are cleared before
 * the ring goes.
 */
#include "pieces/panels/layered/RingPanel.h"

#include "match/board/Item.h"
#include "pieces/panels/layered/PanelFx.h"

void RingPanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    m_capturing = false;
    m_Color = panelfx::StageColor(def);
    // The ring check reads the colour from Defence, so it must hold the drawn colour, not 7.
    Defence = static_cast<int>(m_Color);
    SetSprite(static_cast<int>(m_Color));
}

// A direct hit passes null and is refused here, as is a source that is still falling or bursting.
bool RingPanel::CanCapture(const Board* source) const {
    if (!source || !m_Board || source == m_Board || !source->m_item)
        return false;
    const Item* piece = source->m_item;
    return source->IsNowItemMatch() && !source->IsItemBrusting && !source->IsDropAnim &&
           piece->m_ItemType == ItemType::Normal && piece->m_Color == m_Color;
}

void RingPanel::Brust(Board* arroundRoot, Complete complete) {
    // A burst hit, or a piece that moved on since the check: no capture without a resting piece.
    const bool taken = !m_capturing && CanCapture(arroundRoot);
    if (taken) {
        // Set before the task starts, so a second hit during the capture is refused.
        m_capturing = true;
        StartTask(Co_Capture(arroundRoot));
    }
    if (complete)
        complete(taken, this);
}

engine::Task RingPanel::Co_Capture(Board* source) {
    Board* cell = m_Board;
    cell->IsItemBrusting = true;
    cell->ItemDrop(source, false);
    float waited = 0;
    // The time limit lets the capture finish even when the drop flag never clears.
    while (cell->IsDropAnim && waited < kFallLimit) {
        co_await engine::NextFrame{};
        waited += engine::Engine::Current().DeltaTime();
    }
    const engine::Vec3 pos = panelfx::CellPosition(*this);
    if (EffectDispenser* effects = panelfx::Effects())
        effects->ItemChangeEffect(pos);
    panelfx::Sound("tm");
    // Range excludes its upper bound, so this draws 0 or 1.
    const bool column = engine::Engine::Current().BoardRandom().Range(0, 2) == 1;
    cell->GenItem(column ? ItemType::Line_Y : ItemType::Line_X, m_Color, false, false);
    if (MatchManager* mgr = MatchManager::Instance())
        mgr->ScoreTextShow(DestoryScore, cell, m_Color);
    panelfx::RequestMatch(cell);
    cell->IsItemBrusting = false;
    m_capturing = false;
    cell->PanelDestroy(this);
}

void RingPanel::OnDisable() {
    if (m_capturing && m_Board)
        m_Board->IsItemBrusting = false;
    m_capturing = false;
}
