/*
 * Turns a sprite into a grid of textured cells, one cell in Simple mode and nine in Sliced mode,
 * and emits it as a single batch. Collect takes the rectangle from LocalBounds, lists the grid's
 * edges with their texture coordinates, projects each crossing to pixels and joins the crossings
 * into triangles.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/render/PixelProjector.h"
#include "engine/scene/Transform.h"

namespace engine {

// The pivot lands on the local origin: 200x100 pixels at 100 per unit with a centred pivot gives
// {-1, -0.5, 2, 1}.
Rect SpriteRenderer::LocalBounds() const {
    if (!sprite)
        return {};
    const float ppu = sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 100;
    const Vec2 s = drawMode == DrawMode::Sliced ? size : sprite->sizePixels / ppu;
    return {-sprite->pivot.x * s.x, -sprite->pivot.y * s.y, s.x, s.y};
}

void SpriteRenderer::Collect(RenderContext& ctx) {
    // A cleared store leaves blank sprites behind: nothing to draw.
    if (!sprite || sprite->sizePixels.x <= 0 || sprite->sizePixels.y <= 0)
        return;
    const Rect b = LocalBounds();
    if (b.width == 0 || b.height == 0)
        return;

    // Cell edges left to right and bottom to top, with their texture coordinates (v runs top-down).
    float xs[4], ys[4], us[4], vs[4];
    int nx = 2, ny = 2;
    const Rect& uv = sprite->uv;
    xs[0] = b.x;
    us[0] = uv.x;
    ys[0] = b.y;
    vs[0] = uv.y + uv.height;
    if (drawMode == DrawMode::Sliced) {
        const float ppu = sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 100;
        const float texW = sprite->sizePixels.x > 0 ? uv.width / sprite->sizePixels.x : 0;
        const float texH = sprite->sizePixels.y > 0 ? uv.height / sprite->sizePixels.y : 0;
        // Borders shrink evenly when the target is smaller than both of them.
        const float fitX =
            std::min(1.0f, b.width / std::max(1e-6f, (sprite->borderLeft + sprite->borderRight) / ppu));
        // For example, top and bottom borders of 50 pixels at 100 per unit need 1 unit; a height
        // of 0.5 gives 0.5, so each takes 0.25 and they meet. The 1e-6 floor avoids dividing by
        // zero when there are no borders.
        const float fitY =
            std::min(1.0f, b.height / std::max(1e-6f, (sprite->borderTop + sprite->borderBottom) / ppu));
        xs[1] = b.x + sprite->borderLeft / ppu * fitX;
        xs[2] = b.x + b.width - sprite->borderRight / ppu * fitX;
        // Texture coordinates ignore the fit factor, so a shrunken border still shows its whole
        // strip of the texture.
        us[1] = uv.x + sprite->borderLeft * texW;
        us[2] = uv.x + uv.width - sprite->borderRight * texW;
        ys[1] = b.y + sprite->borderBottom / ppu * fitY;
        ys[2] = b.y + b.height - sprite->borderTop / ppu * fitY;
        vs[1] = uv.y + uv.height - sprite->borderBottom * texH;
        vs[2] = uv.y + sprite->borderTop * texH;
        nx = ny = 4;
    }
    // The far edges go in the last slot in use, index 1 for Simple and 3 for Sliced.
    xs[nx - 1] = b.x + b.width;
    us[nx - 1] = uv.x + uv.width;
    ys[ny - 1] = b.y + b.height;
    vs[ny - 1] = uv.y;

    const Mat4 world = transform().LocalToWorld();
    const PixelProjector proj(world, ctx);
    // Only positions change sign, while texture coordinates stay with their vertices, which
    // mirrors the picture about the pivot.
    const float fx = flipX ? -1.0f : 1.0f, fy = flipY ? -1.0f : 1.0f;
    DrawVertex verts[16];
    // Sized for the sliced grid: 4 x 4 vertices, and 9 cells of 6 indices.
    uint32_t idx[54];
    size_t ni = 0;
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i)
            verts[j * nx + i] = proj.Vertex({xs[i] * fx, ys[j] * fy}, {us[i], vs[j]}, color);
    for (int j = 0; j + 1 < ny; ++j)
        for (int i = 0; i + 1 < nx; ++i) {
            // Upper-left, upper-right, lower-right, lower-left of the cell.
            const auto ul = static_cast<uint32_t>((j + 1) * nx + i), ur = ul + 1;
            const auto ll = static_cast<uint32_t>(j * nx + i), lr = ll + 1;
            // Row j + 1 lies above row j. In Simple mode ll is 0, lr 1, ul 2 and ur 3, giving 2,
            // 3, 1 and 2, 1, 0.
            for (uint32_t v : {ul, ur, lr, ul, lr, ll})
                idx[ni++] = v;
        }
    // Uses the same fields as Renderer::DrawKey, which the hit test relies on, so the two must
    // stay in step.
    SortKey key;
    key.sortingOrder = sortingOrder;
    key.z = world.Translation().z;
    ctx.Emit(key, sprite->texture, verts, static_cast<size_t>(nx * ny), idx, ni, blend);
}

}  // namespace engine
