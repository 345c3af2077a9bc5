/*
 * Hands InitEnd a mask depth that offsets the panel's z, leaving -0.001.
 */
#include "pieces/panels/WarpOutPanel.h"

#include "engine/scene/GameObject.h"

void WarpOutPanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    InitEnd(board, type, def, val, addInfo, -(transform().LocalPosition().z + 0.001f));
}
