/*
 * Ages a list of world points and turns what is left into a flat ribbon of triangles. LateUpdate
 * advances m_clock, drops expired points and may append a new one; Collect walks the same list
 * from newest to oldest, converts it to pixels in m_samples and emits two vertices per sample.
 * Points are appended in clock order, and expiry relies on that.
 */
#include "engine/fx/TrailRenderer.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"

namespace engine {

// m_clock keeps running: ages are differences against it, so it needs no reset.
void TrailRenderer::Clear() {
    m_points.clear();
}

void TrailRenderer::OnEnable() {
    Clear();
}

void TrailRenderer::LateUpdate() {
    m_clock += Engine::Current().DeltaTime();
    const float keep = std::max(0.0f, time);
    // The first point still young enough ends the expired run at the front. When keep is 0 no
    // point passes, so all are erased.
    auto expired = std::find_if(m_points.begin(), m_points.end(),
                                [&](const Point& p) { return m_clock - p.born < keep; });
    m_points.erase(m_points.begin(), expired);
    if (!emitting)
        return;
    const Vec3 here = transform().Position();
    if (m_points.empty() || Vec3::Distance(m_points.back().position, here) >= minVertexDistance)
        m_points.push_back({here, m_clock});
}

void TrailRenderer::AddSample(RenderContext& ctx, Vec3 world, float age) {
    m_samples.push_back({ctx.WorldToPixel(world), age});
}

void TrailRenderer::Collect(RenderContext& ctx) {
    // The age is divided by time further down, so zero must not get past here.
    if (!visible || time <= 0)
        return;
    m_samples.clear();
    // While emitting, the strip reaches the object even between kept points.
    const Vec3 here = transform().Position();
    if (emitting && (m_points.empty() || !(m_points.back().position == here)))
        AddSample(ctx, here, 0);
    for (auto it = m_points.rbegin(); it != m_points.rend(); ++it)
        AddSample(ctx, it->position, m_clock - it->born);
    if (m_samples.size() < 2)
        return;

    TextureId tex = texture;
    Rect region = uv;
    if (sprite) {
        tex = sprite->texture;
        region = sprite->uv;
    }
    const float halfPixels = 0.5f * ctx.PixelsPerUnit();
    const size_t n = m_samples.size();
    m_vertices.resize(n * 2);
    for (size_t i = 0; i < n; ++i) {
        // Across the strip: perpendicular to the spine through the neighbours.
        const Vec2 from = m_samples[i == 0 ? 0 : i - 1].pixel;
        const Vec2 to = m_samples[i + 1 < n ? i + 1 : n - 1].pixel;
        Vec2 along = to - from;
        const float len = along.Length();
        // Coinciding neighbours give no direction; a fixed one avoids dividing by zero.
        along = len > 1e-6f ? along / len : Vec2{1, 0};
        const float f = Clamp01(m_samples[i].age / time);
        // At 100 pixels per unit a width of 0.1 gives a side of 5 pixels, so the strip is 10
        // across.
        const Vec2 side = Vec2{-along.y, along.x} * (Lerp(startWidth, endWidth, f) * halfPixels);
        const Color color = Color::Lerp(startColor, endColor, f);
        const float u = region.x + region.width * f;
        const Vec2 p = m_samples[i].pixel;
        m_vertices[i * 2] = {p.x + side.x, p.y + side.y, u, region.y, color};
        m_vertices[i * 2 + 1] = {p.x - side.x, p.y - side.y, u, region.y + region.height, color};
    }
    m_indices.resize((n - 1) * 6);
    for (size_t i = 0; i + 1 < n; ++i) {
        const auto a = static_cast<uint32_t>(i * 2);
        // Two triangles join pair i to the next pair: for i = 1 they are 2, 3, 5 and 2, 5, 4.
        const uint32_t quad[6] = {a, a + 1, a + 3, a, a + 3, a + 2};
        std::copy(std::begin(quad), std::end(quad), m_indices.begin() + static_cast<ptrdiff_t>(i * 6));
    }
    const SortKey key{sortingOrder, 0, 0, here.z};
    ctx.Emit(key, tex, m_vertices.data(), m_vertices.size(), m_indices.data(), m_indices.size(), blend);
}

}  // namespace engine
