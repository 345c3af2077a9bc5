#include "pieces/panels/layered/IceCreamCreatorPanel.h"

#include "engine/render/SpriteRenderer.h"
#include "pieces/panels/layered/PanelFx.h"

void IceCreamCreatorPanel::Brust(Board* /*arroundRoot*/, Complete complete) {
    if (complete)
        complete(false, this);
}

void IceCreamCreatorPanel::Update() {
    if (!m_SpriteRender)
        return;
    engine::Transform& sprite = m_SpriteRender->transform();
    engine::Vec3 euler = sprite.LocalEulerAngles();
    euler.z -= m_Speed * engine::Engine::Current().DeltaTime();
    // Kept within one turn so the angle never loses precision over a long stage.
    if (euler.z <= -360)
        euler.z += 360;
    sprite.SetLocalEulerAngles(euler);
}

void IceCreamCreatorPanel::OnEnable() {
    panelfx::Raise(m_Count);
}

void IceCreamCreatorPanel::OnDisable() {
    panelfx::Lower(m_Count);
}
