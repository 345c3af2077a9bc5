/*
 * Tracks how many blocks are enabled and notes each hit in a flag shared by the whole class.
 */
#include "pieces/panels/layered/IceCreamPanel.h"

#include "pieces/panels/layered/PanelFx.h"

// Clears the hit flag along with the count, so neither carries over.
void IceCreamPanel::ResetStatics() {
    m_Count = 0;
    m_IceCreamBrust = false;
}

void IceCreamPanel::OnEnable() {
    panelfx::Raise(m_Count);
}

void IceCreamPanel::OnDisable() {
    panelfx::Lower(m_Count);
}

void IceCreamPanel::HitEffect(EffectDispenser& effects, engine::Vec3 pos, int left) {
    effects.IceCreamEffect(pos, left);
}

void IceCreamPanel::OnHit() {
    m_IceCreamBrust = true;
}
