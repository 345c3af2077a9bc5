#pragma once

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/RenderQueue.h"

namespace engine {

class Scene;
class Backend;
class Camera;
class Renderer;

// Collects what the cameras of the scene see into one draw list and hands it to the backend.
//
// Draw order, back to front:
//   1. cameras by ascending depth (equal depths in creation order); each camera first clears its
//      viewport when its clear flags say SolidColor (the first camera, when it covers the whole screen,
//      through DrawList::clearColor, any other with a quad in its colour; DepthOnly draws over what is
//      there), then draws what it sees, clipped to its viewport;
//   2. inside one camera, batches by SortKey: sortingOrder, then panelDepth, then depth, then larger z
//      first; equal keys keep the order renderers emitted them in (renderers are asked in component
//      creation order).
// A renderer is asked when it is live (enabled on an active object of the rendered scene), `visible`,
// and its object's layer is in the camera's culling mask. Renderers register themselves on
// construction (Renderer::All), so subclasses need no registration of their own.
class RenderSystem {
  public:
    void Render(Scene& scene, Backend& backend);
    const DrawList& LastFrame() const { return m_frame; }
    // Cameras drawn and renderers found in the last frame (diagnostics, tests).
    size_t LastCameraCount() const { return m_cameras.size(); }
    size_t LastRendererCount() const { return m_renderers.size(); }

  private:
    void ClearViewport(const Camera& camera, bool first);

    DrawList m_frame;
    RenderQueue m_queue;
    std::vector<Camera*> m_cameras;      // reused every frame
    std::vector<Renderer*> m_renderers;  // reused every frame
};

}  // namespace engine
