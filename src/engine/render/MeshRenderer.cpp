#include "engine/render/MeshRenderer.h"

#include "engine/render/PixelProjector.h"
#include "engine/scene/Transform.h"

namespace engine {

void MeshRenderer::Collect(RenderContext& ctx) {
    const size_t n = mesh.vertices.size();
    if (n == 0 || mesh.indices.size() < 3)
        return;
    const Mat4 world = transform().LocalToWorld();
    const PixelProjector proj(world, ctx);
    m_scratch.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const Color c = i < mesh.colors.size() ? mesh.colors[i] * color : color;
        // Without a texture the coordinates mean nothing, and the backend checks every vertex of a frame
        // against 0..1 (a tiled line's would fail the whole frame's textured draws).
        const Vec2 uv = texture != 0 && i < mesh.uvs.size() ? mesh.uvs[i] : Vec2{};
        m_scratch[i] = proj.Vertex(mesh.vertices[i], uv, c);
    }
    SortKey key;
    key.sortingOrder = sortingOrder;
    key.z = world.Translation().z;
    // The queue drops the batch (and logs) if an index is out of range.
    ctx.Emit(key, texture, m_scratch.data(), n, mesh.indices.data(), mesh.indices.size(), blend);
}

}  // namespace engine
