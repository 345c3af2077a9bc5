/*
 * Holds a widget's size and rect and turns its local geometry into draw calls. Collect has the
 * subclass fill m_geometry, projects the vertices to pixels and emits them batch by batch with the
 * sort key and clip of the nearest panel. The panel is looked up on each use, so moving a widget
 * under another panel takes effect without any update step.
 */
#include "engine/ui/UIWidget.h"

#include <algorithm>

#include "engine/render/PixelProjector.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIPanel.h"

namespace engine {

void UIWidget::SetSize(Vec2 size) {
    // Clamped before the comparison, so setting -5 on a size of 0 counts as no change. An
    // unchanged size returns early, which also ends the loop when a listener sets the same size
    // again.
    size = {std::max(0.0f, size.x), std::max(0.0f, size.y)};
    if (size == m_size)
        return;
    m_size = size;
    OnSizeChanged();
    // A listener may add or remove listeners: walk a copy.
    const std::vector<SizeChanged> listeners = onSizeChanged;
    for (const SizeChanged& fn : listeners)
        if (fn)
            fn(*this);
}

UIPanel* UIWidget::Panel() const {
    return UIPanel::Find(gameObject());
}

float UIWidget::FinalAlpha() const {
    const UIPanel* panel = Panel();
    return alpha * (panel ? panel->alpha : 1.0f);
}

Color UIWidget::FinalColor() const {
    Color c = color;
    c.a *= FinalAlpha();
    return c;
}

bool UIWidget::AcceptsPointerAt(Vec3 world) const {
    const UIPanel* panel = Panel();
    return !panel || panel->ClipContainsWorldPoint(world);
}

SortKey UIWidget::DrawKey() const {
    SortKey key;
    key.depth = depth;
    // Under a panel the widget's own sortingOrder is ignored; it counts only for a widget without
    // one.
    if (const UIPanel* panel = Panel()) {
        key.sortingOrder = panel->EffectiveSortingOrder();
        key.panelDepth = panel->depth;
    } else {
        key.sortingOrder = sortingOrder;
    }
    return key;
}

Rect UIWidget::LocalRect() const {
    const Vec2 f = PivotFraction(pivot);
    // The origin is the pivot point. At 100 x 100, Center gives a corner of (-50, -50), while
    // TopLeft, fraction (0, 1), gives (0, -100), so the rect hangs below the origin.
    return {-f.x * m_size.x, -f.y * m_size.y, m_size.x, m_size.y};
}

std::array<Vec3, 4> UIWidget::LocalCorners() const {
    const Rect r = LocalRect();
    return {Vec3{r.x, r.y, 0}, Vec3{r.x, r.y + r.height, 0}, Vec3{r.x + r.width, r.y + r.height, 0},
            Vec3{r.x + r.width, r.y, 0}};
}

std::array<Vec3, 4> UIWidget::WorldCorners() const {
    std::array<Vec3, 4> c = LocalCorners();
    const Mat4 m = transform().LocalToWorld();
    for (Vec3& v : c)
        v = m.MultiplyPoint(v);
    return c;
}

void UIWidget::BuildGeometry(UIGeometry& out) {
    out.Clear();
    Fill(out);
}

void UIWidget::Collect(RenderContext& ctx) {
    if (!visible || FinalAlpha() <= 0)
        return;
    BuildGeometry(m_geometry);
    if (m_geometry.Empty())
        return;
    const PixelProjector proj(transform().LocalToWorld(), ctx);
    Rect clip;
    const UIPanel* panel = Panel();
    const bool clipped = panel && panel->ClipRectInPixels(ctx, clip);
    const SortKey key = DrawKey();
    for (const UIGeometry::Batch& b : m_geometry.Batches()) {
        // Holds one batch at a time; clear keeps the capacity for the next batch and frame.
        m_pixels.clear();
        m_pixels.reserve(b.vertices.size());
        for (const UIVertex& v : b.vertices)
            m_pixels.push_back(proj.Vertex(v.position, v.uv, v.color));
        ctx.Emit(key, b.texture, m_pixels.data(), m_pixels.size(), b.indices.data(), b.indices.size(),
                 BlendMode::Alpha, clipped ? &clip : nullptr);
    }
}

}  // namespace engine
