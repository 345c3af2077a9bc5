#include "pieces/panels/CreatorPanel.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

void CreatorPanel::Brust(Board* /*arroundRoot*/, Complete complete) {
    if (complete)
        complete(false, this);
}

void CreatorPanel::AddAction() {
    if (!sr_handle)
        return;
    engine::Transform& handle = sr_handle->transform();
    // Angles are kept as written, so a handle left at -360 would not turn again: every spin starts
    // from rest, and a spin still running gives way to the new one.
    engine::Tweens::KillTarget(handle);
    handle.SetLocalEulerAngles({0, 0, 0});
    engine::Tweens::LocalRotate(handle, rotation, 0.5f, engine::RotateMode::Beyond360)
        .SetEase(engine::Ease::OutQuart);
}
