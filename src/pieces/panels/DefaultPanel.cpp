/*
 * Shows one of two floor sprites by the cell's position and answers hits as not counted.
 */
#include "pieces/panels/DefaultPanel.h"

#include "engine/render/SpriteRenderer.h"
#include "match/board/Board.h"

void DefaultPanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(def);
}

void DefaultPanel::Brust(Board* /*arroundRoot*/, Complete complete) {
    if (complete)
        complete(false, this);
}

void DefaultPanel::SetSprite(int /*def*/) {
    if (!m_SpriteRender || !m_Board)
        return;
    // Comparing with 0 rather than 1 also covers a negative odd difference: X 0, Y 1 still picks
    // entry 1.
    const size_t entry = (m_Board->X - m_Board->Y) % 2 != 0 ? 1 : 0;
    if (entry < List_Sprite.size())
        m_SpriteRender->sprite = List_Sprite[entry];
}
