/*
 * Hands InitEnd a mask depth that offsets the panel's z, leaving 0.1.
 */
#include "pieces/panels/WarpInPanel.h"

#include "engine/scene/GameObject.h"

void WarpInPanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    InitEnd(board, type, def, val, addInfo, 0.1f - transform().LocalPosition().z);
}
