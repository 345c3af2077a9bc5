#pragma once

#include "engine/core/Backend.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "foundation/startup/GameManager.h"

namespace scenestest {

// A press and release on a UI object's centre, as the device reports it (y down), a frame each.
template <class Backend>
void TapUi(engine::Engine& eng, Backend& screen, const engine::GameObject& go) {
    const engine::Camera* ui = GameManager::Instance()->m_uICamera;
    const engine::Vec3 at = ui->WorldToScreenPoint(go.transform().Position());
    for (auto type : {engine::BackendEvent::Type::PointerDown, engine::BackendEvent::Type::PointerUp}) {
        engine::BackendEvent e;
        e.type = type;
        e.x = static_cast<int>(at.x);
        e.y = screen.Height() - static_cast<int>(at.y);
        screen.Inject(e);
        eng.Step();
    }
}

}  // namespace scenestest
