#include "engine/render/RenderSystem.h"

#include "engine/core/Backend.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

void RenderSystem::ClearViewport(const Camera& camera, bool first) {
    if (camera.clearFlags != Camera::ClearFlags::SolidColor)
        return;
    Color c = camera.backgroundColor;
    c.a = 1;  // a clear replaces what is under it
    if (first && !m_queue.ClipsToViewport()) {
        m_frame.clearColor = c;
        return;
    }
    const Rect& r = m_queue.ViewportClip();
    if (r.width <= 0 || r.height <= 0)
        return;
    const DrawVertex quad[4] = {{r.x, r.y, 0, 0, c},
                                {r.x + r.width, r.y, 1, 0, c},
                                {r.x + r.width, r.y + r.height, 1, 1, c},
                                {r.x, r.y + r.height, 0, 1, c}};
    // Carries the viewport clip like the camera's batches, so it joins the same draw command.
    static const uint32_t idx[6] = {0, 1, 2, 0, 2, 3};
    m_frame.AddTriangles(0, quad, 4, idx, 6, BlendMode::Alpha, m_queue.ClipsToViewport() ? &r : nullptr);
}

void RenderSystem::Render(Scene& scene, Backend& backend) {
    m_frame.Clear();
    m_frame.clearColor = Color::Black();

    // Copied from the registry: a renderer's Collect may create or destroy renderers.
    m_renderers.clear();
    for (Renderer* r : Renderer::All())
        if (r->IsActiveAndEnabled() && &r->scene() == &scene)
            m_renderers.push_back(r);

    // Copied: a renderer's Collect may enable or disable a camera.
    m_cameras.clear();
    for (Camera* cam : Camera::AllLive())
        if (&cam->scene() == &scene)
            m_cameras.push_back(cam);

    bool first = true;
    for (Camera* cam : m_cameras) {
        m_queue.Begin(*cam);
        ClearViewport(*cam, first);
        first = false;
        for (Renderer* r : m_renderers)
            if (r->visible && r->IsActiveAndEnabled() && cam->SeesLayer(r->gameObject().Layer()))
                r->Collect(m_queue);
        m_queue.Flush(m_frame);
    }
    backend.Present(m_frame);
}

}  // namespace engine
