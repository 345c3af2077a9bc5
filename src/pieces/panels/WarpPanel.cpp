/*
 * Shared setup and puff for both warp ends, whose Init overrides go through InitEnd and differ in
 * mask depth.
 */
#include "pieces/panels/WarpPanel.h"

#include "engine/fx/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIMask.h"

void WarpPanel::Brust(Board* /*arroundRoot*/, Complete complete) {
    if (complete)
        complete(true, this);
}

void WarpPanel::PlayEffect() {
    if (Particle && !Particle->IsPlaying())
        Particle->Play();
}

void WarpPanel::InitEnd(Board* board, PanelType type, int def, int val, const std::string& addInfo,
                        float maskZ) {
    // maskZ was worked out before this base Init ran, from the panel's local z at that time.
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(Defence);
    if (!m_mask)
        return;
    engine::Vec3 p = m_mask->transform().LocalPosition();
    p.z = maskZ;
    m_mask->transform().SetLocalPosition(p);
}
