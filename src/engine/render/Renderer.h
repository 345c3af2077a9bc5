#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;

// Draw order inside one camera: lower first. Compared field by field; equal keys keep submission order.
struct SortKey {
    int sortingOrder = 0;  // renderer sorting order, or a UI panel's sorting order
    int panelDepth = 0;    // UI panel depth; 0 for world renderers
    int depth = 0;         // UI widget depth; 0 for world renderers
    float z = 0;           // world z: a larger z is farther away and drawn earlier
    bool operator<(const SortKey& o) const {
        if (sortingOrder != o.sortingOrder)
            return sortingOrder < o.sortingOrder;
        if (panelDepth != o.panelDepth)
            return panelDepth < o.panelDepth;
        if (depth != o.depth)
            return depth < o.depth;
        return z > o.z;
    }
};

// What a renderer gets while the render system walks one camera.
class RenderContext {
  public:
    virtual ~RenderContext() = default;
    virtual const Camera& camera() const = 0;
    // World position to screen pixels with the origin at the top-left corner (the backend convention).
    virtual Vec2 WorldToPixel(Vec3 world) const = 0;
    // Pixels per world unit at this camera's zoom.
    virtual float PixelsPerUnit() const = 0;
    // Queues triangles (vertices already in pixels) under a sort key.
    virtual void Emit(const SortKey& key, TextureId texture, const DrawVertex* verts, size_t vertexCount,
                      const uint32_t* indices, size_t indexCount, BlendMode blend = BlendMode::Alpha,
                      const Rect* clip = nullptr) = 0;
};

// Base of everything drawn: sprites, meshes, text, particles, UI widgets. The render system asks every
// live renderer whose object's layer the camera sees.
class Renderer : public Component {
  public:
    Renderer();
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    int sortingOrder = 0;
    bool visible = true;  // a hidden renderer keeps its object and components running
    virtual void Collect(RenderContext& ctx) = 0;
    // Where this renderer stands in draw order; the hit test uses it to find the topmost collider.
    virtual SortKey DrawKey() const;
    // Whether a pointer at this world point may reach the renderer's object (a UI widget clipped by its panel
    // only takes pointers inside the clip rect).
    virtual bool AcceptsPointerAt(Vec3 /*world*/) const { return true; }

    // Every renderer alive, in creation order. Registered on construction, so no subclass has to remember a
    // hook; the render system filters by scene and liveness.
    static const std::vector<Renderer*>& All();
};

}  // namespace engine
