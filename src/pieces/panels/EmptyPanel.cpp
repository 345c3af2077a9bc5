/*
 * Sets the mask of a hole in place and answers hits as not counted.
 */
#include "pieces/panels/EmptyPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIMask.h"

void EmptyPanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    if (!m_Mask)
        return;
    const float z = transform().LocalPosition().z;
    // Subtracting z cancels the panel's own depth: mask depth 2 and z 0.5 give 0.5.
    m_Mask->transform().SetLocalPosition({-0.36f, -0.36f, m_Mask->depth * 0.5f - z});
}

void EmptyPanel::Brust(Board* /*arroundRoot*/, Complete complete) {
    if (complete)
        complete(false, this);
}
