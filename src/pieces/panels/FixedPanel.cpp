/*
 * Picks the sprite by Defence after the base Init and answers hits without lowering it.
 */
#include "pieces/panels/FixedPanel.h"

void FixedPanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(Defence);
}

void FixedPanel::Brust(Board* /*arroundRoot*/, Complete complete) {
    if (complete)
        complete(false, this);
}
