/*
 * Picks the sprite by the def argument, not Defence, and answers hits as not counted.
 */
#include "pieces/panels/FoodArvPanel.h"

void FoodArvPanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(def);
}

void FoodArvPanel::Brust(Board* /*arroundRoot*/, Complete complete) {
    if (complete)
        complete(false, this);
}
